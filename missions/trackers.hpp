// The run's mission trackers: one per mission, created by the machine for the
// run's mission. They watch the run and complete the mission when its goal is met.
//
// STAND-INS: every tracker not yet built only exists (pausable, drawing and
// completing nothing); each mission's own tracker replaces its line.
#pragma once

#include "missions/collectors.hpp"
#include "missions/counters.hpp"
#include "missions/meters.hpp"
#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "missions/meter_final.hpp"

namespace rt { class World; }

namespace game {

#define SCRAPDIVE_TRACKER_STAND_IN(type)                                        \
  class type final : public object<type> {                                     \
   public:                                                                     \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::invisible); } \
    void on_create() override { pausable = true; }                             \
  };

SCRAPDIVE_TRACKER_STAND_IN(controller_jigrod)
SCRAPDIVE_TRACKER_STAND_IN(transforming_controller)
SCRAPDIVE_TRACKER_STAND_IN(controller_ascend)
SCRAPDIVE_TRACKER_STAND_IN(controller_boots)
SCRAPDIVE_TRACKER_STAND_IN(controller_descend)
SCRAPDIVE_TRACKER_STAND_IN(controller_balloons)
SCRAPDIVE_TRACKER_STAND_IN(controller_vertical)

#undef SCRAPDIVE_TRACKER_STAND_IN

// Creates the tracker of a mission (1 to 50) at (0, 0); endless play (51) and
// anything else has none. Returns whether one was made.
bool create_mission_tracker(rt::World& w, int mission);

}  // namespace game
