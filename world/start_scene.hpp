// The start scene of the scrolling world: the city skylines, the home base,
// the cloud, quay, water and dirt strips, the mist and the backdrop.
#pragma once

#include "world/backdrop.hpp"
#include "world/bubble.hpp"
#include "world/city_smoke.hpp"
#include "world/home_base.hpp"
#include "world/skylines.hpp"
#include "world/strips.hpp"

namespace game {

// Creates the start scene in its order, the backdrop last.
void create_start_scene(rt::World& w);

}  // namespace game
