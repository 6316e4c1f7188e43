// The machine's flight after a real take-off, flown with scripted touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "player/machine_overlays.hpp"
#include "core/menu_button_pause.hpp"
#include "core/base/sounds.hpp"
#include "extras/tutorial_object.hpp"
#include "player/effects.hpp"
#include "hazards/hazard_scenes.hpp"
#include "run_scenes.hpp"
#include "hazards/enemy_scenes.hpp"

namespace game {
namespace {

using testing::InRun;

rt::SpriteId spr(rt::World& w, const char* name) { return w.assets().find_sprite(name); }

double total(InRun& r, Total t) { return r.l.s().total[static_cast<size_t>(t)]; }

// A screen point away from every button.
constexpr double kHoldX = 640, kHoldY = 420;

TEST(Flight, HoldingFromLiftOffClimbsAndLevelsOffAtTheTop) {
  InRun r;
  ASSERT_TRUE(r.start());
  r.l.h->press(kHoldX, kHoldY);
  double highest = 1e9;
  for (int i = 0; i < 150; ++i) {
    r.l.h->run(1);
    highest = std::min(highest, r.p().y);
    EXPECT_EQ(r.p().throttle, 1);
  }
  EXPECT_GE(highest, 157) << "never higher than y 157";
  EXPECT_GE(r.p().y, 159.7);
  EXPECT_LE(r.p().y, 160);
  EXPECT_EQ(r.p().vspeed, 0);
  EXPECT_EQ(r.p().image_angle, 0);
  EXPECT_TRUE(r.l.h->audio().playing(snd::sound_flying_throttle));
  EXPECT_FALSE(r.l.h->audio().playing(snd::sound_flying_diving));
}

// Down through the water into the ground and back up again, frame by frame,
// with every medium entry, transform and counter.
TEST(Flight, DownIntoTheGroundAndBackUp) {
  InRun r;
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.l.w());  // free passage between the media
  rt::World& w = r.l.w();
  player& p = r.p();
  const rt::SpriteId machine = spr(w, "machine"), p2s = spr(w, "machine_plane_to_sub"),
                     s2d = spr(w, "machine_sub_to_drill");
  machine_animation* anim = w.first<machine_animation>();
  machine_propeller* prop = w.first<machine_propeller>();
  ASSERT_TRUE(anim && prop);
  EXPECT_EQ(p.sprite, machine);
  EXPECT_EQ(p.image_index, 0);
  EXPECT_EQ(p.times_in_air, 1);

  double air = 0, water = 0, ground = 0;
  const double air0 = total(r, total_air_distance), water0 = total(r, total_water_distance),
               ground0 = total(r, total_underground_distance), transforms0 = total(r, total_transforms);
  // One frame; counts the medium the step saw and returns it.
  auto frame = [&] {
    double y = p.y;
    r.l.h->run(1);
    (y < 640 ? air : y < 1124 ? water : ground) += 1;
    return y;
  };
  auto until = [&](auto cond) {
    for (int i = 0; i < 400; ++i)
      if (cond(frame())) return true;
    return false;
  };
  auto form_after_six = [&](double frame_index) {
    for (int i = 0; i < 5; ++i) {
      frame();
      EXPECT_NE(p.sprite, machine) << "the strip still plays " << i;
    }
    frame();
    EXPECT_EQ(p.sprite, machine);
    EXPECT_EQ(p.image_index, frame_index);
    EXPECT_EQ(p.image_speed, 0);
  };

  // Let go: the plane sinks into the water and turns into a submarine.
  ASSERT_TRUE(until([](double y) { return y >= 640; }));
  EXPECT_EQ(p.dive, 1);
  EXPECT_EQ(p.times_in_water, 1);
  EXPECT_EQ(total(r, total_transforms), transforms0 + 1);
  EXPECT_EQ(p.sprite, p2s);
  EXPECT_EQ(p.image_speed, 0.5);
  EXPECT_FALSE(anim->visible);
  EXPECT_FALSE(prop->visible);
  EXPECT_LE(p.vspeed, 12) << "the kick is limited by the water";
  form_after_six(1);
  EXPECT_TRUE(anim->visible);
  EXPECT_EQ(anim->sprite, spr(w, "machine_animation_sub"));
  EXPECT_EQ(prop->sprite, spr(w, "machine_propeller_sub"));
  EXPECT_TRUE(r.l.h->audio().playing(snd::sound_bubbles));
  EXPECT_FALSE(r.l.h->audio().playing(snd::sound_flying_diving));

  // Further down into the ground: the submarine becomes a drill.
  ASSERT_TRUE(until([](double y) { return y >= 1124; }));
  EXPECT_EQ(p.digging, 1);
  EXPECT_EQ(p.drilling, 1);
  EXPECT_EQ(p.times_in_ground, 1);
  EXPECT_EQ(total(r, total_transforms), transforms0 + 2);
  EXPECT_EQ(p.sprite, s2d);
  EXPECT_TRUE(r.l.h->audio().playing(snd::sound_digging));
  EXPECT_FALSE(r.l.h->audio().playing(snd::sound_bubbles));
  form_after_six(2);
  EXPECT_FALSE(anim->visible) << "the drill has no animation overlay";
  EXPECT_TRUE(prop->visible);
  EXPECT_EQ(prop->sprite, spr(w, "machine_propeller_drill"));

  // It comes to rest a few pixels past the floor, and the camera waits at
  // the underground stop.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_GT(p.y, 1620);
  EXPECT_LT(p.y, 1640);
  EXPECT_EQ(p.vspeed, 0);
  EXPECT_EQ(w.view().y, 1024);

  // Hold: up into the water, the drill returns a frame later and turns back
  // into the submarine.
  r.l.h->press(kHoldX, kHoldY);
  ASSERT_TRUE(until([](double y) { return y < 1124; }));
  EXPECT_EQ(p.digging, 0);
  EXPECT_EQ(p.drilling, 1) << "until the drill return in the next frame";
  EXPECT_EQ(p.times_in_water, 2);
  EXPECT_EQ(total(r, total_transforms), transforms0 + 3);
  EXPECT_FALSE(r.l.h->audio().playing(snd::sound_digging));
  frame();
  EXPECT_EQ(p.drilling, 0);
  EXPECT_EQ(total(r, total_transforms), transforms0 + 4) << "the return counts a second transform";
  EXPECT_EQ(p.sprite, s2d);
  EXPECT_EQ(p.image_speed, -0.5);
  form_after_six(1);

  // Surfacing: the submarine turns back into the plane.
  ASSERT_TRUE(until([](double y) { return y < 640; }));
  EXPECT_EQ(p.dive, 0);
  EXPECT_EQ(p.times_in_air, 2);
  EXPECT_EQ(total(r, total_transforms), transforms0 + 5);
  EXPECT_EQ(p.sprite, p2s);
  EXPECT_EQ(p.image_speed, -0.5);
  form_after_six(0);
  EXPECT_EQ(anim->sprite, spr(w, "machine_animation_plane"));
  EXPECT_EQ(prop->sprite, spr(w, "machine_propeller_on"));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(w.view().y, 0);

  // One distance a frame in the medium the step saw.
  EXPECT_EQ(total(r, total_air_distance) - air0, air);
  EXPECT_EQ(total(r, total_water_distance) - water0, water);
  EXPECT_EQ(total(r, total_underground_distance) - ground0, ground);
  EXPECT_EQ(p.times_in_ground, 1);
}

TEST(Flight, CameraRestsOnEachStop) {
  InRun r;
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.l.w());  // free passage between the media
  testing::keep_the_air_clear(r.l.w());  // and none of the air's beams or mines on the way
  rt::World& w = r.l.w();
  // One finger keeps the machine around a depth: hold below it, let go above.
  auto hover = [&](double target, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (r.p().y > target) {
        r.l.h->press(kHoldX, kHoldY);
      } else {
        r.l.h->release();
      }
      r.l.h->run(1);
    }
  };
  hover(850, 80);
  EXPECT_EQ(w.view().y, 480) << "in the water";
  hover(1400, 80);
  EXPECT_EQ(w.view().y, 1024) << "underground";
  hover(850, 80);
  EXPECT_EQ(w.view().y, 480) << "back in the water";
  hover(300, 80);
  EXPECT_EQ(w.view().y, 0) << "back in the air";
}

// The net pull of a held touch is the exact opposite of a released one, for
// every wing level and medium.
TEST(Flight, ThrustMirrorsGravityForEveryWingLevel) {
  struct Case {
    int level;
    double y, pull;  // the released pull in that medium
  };
  const Case cases[] = {{0, 400, 0.6}, {3, 400, 0.6 + 3 * 0.375}, {0, 800, 0.5}, {2, 800, 0.5 + 0.75},
                        {0, 1300, 0.7}, {1, 1300, 0.7 + 0.375},
                        // a level outside 0..3 in the save flies as no wing
                        {5, 400, 0.6}, {-2, 800, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.level) + " at " + ::testing::PrintToString(c.y));
    InRun r(testing::kNoTutorial, "[gadgets]\nvinge = " + std::to_string(c.level) + "\n");
    ASSERT_TRUE(r.start());
    player& p = r.p();
    auto pull = [&](bool held) {
      // Already in the medium (no entry kick), level, far from every limit.
      p.y = c.y;
      p.vspeed = 0;
      p.dive = c.y >= 640;
      p.digging = c.y >= 1124;
      if (held) {
        r.l.h->press(kHoldX, kHoldY);
      } else {
        r.l.h->release();
      }
      r.l.h->run(1);
      return p.vspeed;
    };
    EXPECT_NEAR(pull(false), c.pull, 1e-9);
    EXPECT_NEAR(pull(true), -c.pull, 1e-9);
  }
}

TEST(Flight, MediumBoundariesAndDepthTint) {
  InRun r;
  ASSERT_TRUE(r.start());
  player& p = r.p();
  // y 640 is water for the step, but takes no tint.
  p.y = 640;
  p.vspeed = 0;
  r.l.h->run(1);
  EXPECT_EQ(p.dive, 1);
  EXPECT_EQ(p.image_blend, rt::kWhite);
  // Deeper down the blend darkens, never below 180.
  p.y = 840;
  r.l.h->run(1);
  EXPECT_NEAR(p.image_blend.g, 255 * 0.9, 1e-9);
  EXPECT_NEAR(p.image_blend.r, 0.9 * 255 * 0.9, 1e-9);
  // y 1124 is the ground.
  p.y = 1124;
  p.vspeed = 0;
  r.l.h->run(1);
  EXPECT_EQ(p.digging, 1);
  // The tint stops darkening at 180.
  p.y = 1300;
  r.l.h->run(1);
  EXPECT_EQ(p.image_blend, (rt::Rgb{0.9 * 180, 180, 180}));
  EXPECT_EQ(p.darkness, 180);
}

TEST(Flight, PastX1500TheMachineFliesStraightOn) {
  InRun r;
  ASSERT_TRUE(r.start());
  player& p = r.p();
  p.x = 1500;
  p.hspeed = 0;
  p.vspeed = 3;
  r.l.h->run(1);
  double air = total(r, total_air_distance), y = p.y;
  r.l.h->run(10);
  EXPECT_EQ(p.vspeed, 3) << "no gravity";
  EXPECT_EQ(p.y, y + 30);
  EXPECT_EQ(total(r, total_air_distance), air) << "no distance";
}

TEST(Flight, PaceRisesByFifteenTenThousandthsAFrameToSeven) {
  InRun r;
  ASSERT_TRUE(r.start());
  State& s = r.l.s();
  double h0 = s.hastighet;
  r.l.h->run(100);
  EXPECT_NEAR(s.hastighet, h0 + 100 * 0.0015, 1e-9);
  s.hastighet = 6.9995;
  r.l.h->run(1);
  EXPECT_NEAR(s.hastighet, 7.001, 1e-9);
  r.l.h->run(10);
  EXPECT_NEAR(s.hastighet, 7.001, 1e-9) << "no rise from 7 on";
  // From the mission plate on it no longer rises.
  s.hastighet = 3;
  r.p().dying = 2;
  r.l.h->run(10);
  EXPECT_EQ(s.hastighet, 3);
}

TEST(Flight, NoPaceWhileTheTutorialIsShown) {
  InRun r("");  // a new player: the tutorial runs
  ASSERT_TRUE(r.start());
  ASSERT_EQ(r.l.w().count<tutorial_object>(), 1);
  r.l.h->run(100);
  EXPECT_EQ(r.l.s().hastighet, 1);
  // The tutorial's pages end on a hold and a let-go.
  r.l.h->press(kHoldX, kHoldY);
  r.l.h->run(46);
  r.l.h->release();
  EXPECT_EQ(r.l.s().hastighet, 1);
  ASSERT_GE(r.l.h->run_until([&] { return !r.l.w().exists<tutorial_object>(); }, 2000), 0);
  double h = r.l.s().hastighet;
  r.l.h->run(10);
  EXPECT_NEAR(r.l.s().hastighet, h + 10 * 0.0015, 1e-9);
}

TEST(Flight, ExhaustEveryTwoFramesInTheAirOnly) {
  InRun r;
  ASSERT_TRUE(r.start());
  testing::clear_barriers(r.l.w());  // free passage between the media
  rt::World& w = r.l.w();
  rt::Serial newest = 0;
  auto made = [&] {
    bool m = false;
    w.each<steam>([&](steam& s) {
      if (s.serial() > newest) {
        newest = s.serial();
        m = true;
      }
    });
    return m;
  };
  r.l.h->press(kHoldX, kHoldY);  // stay in the air
  r.l.h->run(20);
  made();
  std::string pattern;
  for (int i = 0; i < 10; ++i) {
    r.l.h->run(1);
    pattern += made() ? 'x' : '.';
  }
  EXPECT_TRUE(pattern == "x.x.x.x.x." || pattern == ".x.x.x.x.x") << pattern;
  r.l.h->release();
  ASSERT_GE(r.l.h->run_until([&] { return r.p().y > 700; }, 200), 0);
  made();
  r.l.h->run(20);
  EXPECT_FALSE(made()) << "no exhaust under water";
}

TEST(Flight, PauseHoldsTheMachineStill) {
  InRun r;
  ASSERT_TRUE(r.start());
  r.l.h->run(10);
  ASSERT_GE(testing::tap_on<menu_button_pause>(r.l), 0);
  r.l.h->run(5);
  ASSERT_EQ(r.l.s().pause, 1);
  player& p = r.p();
  double y = p.y, h = r.l.s().hastighet, air = total(r, total_air_distance);
  r.l.h->run(100);
  EXPECT_EQ(p.y, y);
  EXPECT_EQ(r.l.s().hastighet, h);
  EXPECT_EQ(total(r, total_air_distance), air);
}

}  // namespace
}  // namespace game
