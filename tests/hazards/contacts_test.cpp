// The machine's contacts with the laser gates and the tube barriers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hazards/hazard_scenes.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/tubes.hpp"
#include "rt/collision.hpp"

namespace game {
namespace {

using testing::run_scene;

struct contact {
  bool touched;
  double dying, vspeed;
};

// A run with the machine in flight.
struct contact_scene : run_scene {
  contact_scene() {
    park = false;
    take_off();
    EXPECT_GE(l.h->run_until([&] { return w().exists<player>(); }, 300), 0);
    l.h->run(5);
  }
  player& machine() { return *w().first<player>(); }

  // Holds the machine at y with the given dying state, makes the part dy
  // from it (ahead by the part's first scroll, so they meet after the
  // motion) and runs one frame. Reports the machine right after the frame.
  template <class Part>
  contact touch(double y, double dy, double dying) {
    player& p = machine();
    p.y = y;
    p.vspeed = 0;
    p.dying = dying;
    Part& part = w().create<Part>(p.x - s().hastighet7, y + dy);
    step();
    contact c{rt::touches(p, part, w().assets()), p.dying, p.vspeed};
    w().destroy_all<Part>();
    step();
    return c;
  }
};

TEST(MachineContacts, ASparkOrABeamKillsAtOnceABallDoesNot) {
  using fn = contact (contact_scene::*)(double, double, double);
  struct Case {
    const char* part;
    fn make;
    double dy;  // the part's anchor from the machine's middle
    bool kills;
  };
  const Case cases[] = {
      // a spark's crackle hangs 34 below its ball (above, for the lower one)
      {"up spark", &contact_scene::touch<laserball_up_spark>, -34, true},
      {"down spark", &contact_scene::touch<laserball_down_spark>, 34, true},
      {"air beam", &contact_scene::touch<laserball_laser_long>, 0, true},
      {"water beam", &contact_scene::touch<laserball_laser_medium>, 0, true},
      {"underground beam", &contact_scene::touch<laserball_laser>, 0, true},
      {"upper ball", &contact_scene::touch<laserball_up>, 0, false},
      {"lower ball", &contact_scene::touch<laserball_down>, 0, false},
  };
  contact_scene c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.part);
    contact got = (c.*k.make)(300, k.dy, 0);
    EXPECT_TRUE(got.touched) << "the machine and the part overlap";
    EXPECT_EQ(got.dying, k.kills ? 1 : 0) << "in the frame of the contact";
  }
}

TEST(MachineContacts, AGateLeavesAWreckAsItIsAndDoesNothingWhilePaused) {
  contact_scene c;
  contact got = c.touch<laserball_laser_long>(300, 0, 2);
  EXPECT_TRUE(got.touched);
  EXPECT_EQ(got.dying, 2);
  c.machine().dying = dying_state::alive;
  c.toggle_pause();
  player& p = c.machine();
  laserball_laser_long& beam = c.w().create<laserball_laser_long>(p.x, p.y);
  c.step();
  EXPECT_TRUE(rt::touches(p, beam, c.w().assets()));
  EXPECT_EQ(p.dying, 0) << "no hit while paused";
}

TEST(MachineContacts, ABarrierPushesTheMachineBackIntoItsMedium) {
  using fn = contact (contact_scene::*)(double, double, double);
  struct Piece {
    const char* name;
    fn make;
    bool ground;
  };
  const Piece pieces[] = {
      {"tube_start", &contact_scene::touch<tube_start>, false},
      {"tube1", &contact_scene::touch<tube1>, false},
      {"tube2", &contact_scene::touch<tube2>, false},
      {"tube_end", &contact_scene::touch<tube_end>, false},
      {"tube_sub_start", &contact_scene::touch<tube_sub_start>, true},
      {"tube_sub1", &contact_scene::touch<tube_sub1>, true},
      {"tube_sub2", &contact_scene::touch<tube_sub2>, true},
      {"tube_sub_end", &contact_scene::touch<tube_sub_end>, true},
  };
  contact_scene c;
  for (const Piece& k : pieces) {
    for (double dying : {0.0, 1.0}) {
      for (double side : {-20.0, 20.0}) {
        SCOPED_TRACE(::testing::Message() << k.name << " dying " << dying << " at " << side);
        double line = k.ground ? 1124 : 640;
        // the piece stands on its line, `side` from the machine's middle
        contact got = (c.*k.make)(line + side, -side, dying);
        EXPECT_TRUE(got.touched);
        EXPECT_EQ(got.vspeed, side < 0 ? -3 : 3) << "back to its own side of the line";
        EXPECT_EQ(got.dying, dying);
      }
    }
  }
}

TEST(MachineContacts, AMachineSinkingOntoTheSurfaceBarrierStaysInTheAir) {
  contact_scene c;
  rt::World& w = c.w();
  player& p = c.machine();
  for (double x = -200; x < 1400; x += 132) w.create<tube2>(x, 640);
  p.y = 560;
  p.vspeed = 6;
  double lowest = 0;
  for (int i = 0; i < 60; ++i) {
    c.step();
    lowest = std::max(lowest, p.y);
  }
  EXPECT_LT(lowest, 640) << "the machine never sinks through";
}

}  // namespace
}  // namespace game
