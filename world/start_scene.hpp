// The start scene of the scrolling world: the city skylines, the home base,
// the cloud, quay, water and dirt strips and the mist.
//
// STAND-INS: each type exists where the run controller places it; the home
// base parts are moved by the take-off and removed by it. Their pictures,
// bobbing and scrolling come with the scrolling world.
#pragma once

#include "core/depth.hpp"
#include "core/object.hpp"

namespace game {

#define SCRAPDIVE_SCENE_TYPE(type)                                          \
  class type final : public object<type> {                                  \
   public:                                                                  \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::type); } \
    void on_create() override { pausable = true; }                          \
  };

SCRAPDIVE_SCENE_TYPE(city_start_generator)
SCRAPDIVE_SCENE_TYPE(city_bg_start_generator)
SCRAPDIVE_SCENE_TYPE(base_propeller)
SCRAPDIVE_SCENE_TYPE(base_5)
SCRAPDIVE_SCENE_TYPE(base_4)
SCRAPDIVE_SCENE_TYPE(base_magnet)
SCRAPDIVE_SCENE_TYPE(base_3)
SCRAPDIVE_SCENE_TYPE(base_2)
SCRAPDIVE_SCENE_TYPE(base_1)
SCRAPDIVE_SCENE_TYPE(base_0)
SCRAPDIVE_SCENE_TYPE(cloud1)
SCRAPDIVE_SCENE_TYPE(cloud2)
SCRAPDIVE_SCENE_TYPE(cloud3)
SCRAPDIVE_SCENE_TYPE(kajkant)
SCRAPDIVE_SCENE_TYPE(water_1)
SCRAPDIVE_SCENE_TYPE(water_2)
SCRAPDIVE_SCENE_TYPE(water_3)
SCRAPDIVE_SCENE_TYPE(water_4)
SCRAPDIVE_SCENE_TYPE(mist)
SCRAPDIVE_SCENE_TYPE(bg_generator)
SCRAPDIVE_SCENE_TYPE(dirt1)
SCRAPDIVE_SCENE_TYPE(dirt2)
SCRAPDIVE_SCENE_TYPE(dirt3)
SCRAPDIVE_SCENE_TYPE(dirt4)
SCRAPDIVE_SCENE_TYPE(dirt_tile)
// The endless skylines that the camera hides underground.
SCRAPDIVE_SCENE_TYPE(city_generator)
SCRAPDIVE_SCENE_TYPE(city_bg_generator)

#undef SCRAPDIVE_SCENE_TYPE

// Creates the start scene in its order.
void create_start_scene(rt::World& w);

}  // namespace game
