// The run's effects, run through the real game: how long each lives, where
// none appears, how they tint, follow, tilt and scroll, and that a pause
// freezes them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/menu_button_pause.hpp"
#include "game_fixture.hpp"
#include "menus/screen_buttons.hpp"
#include "player/effects.hpp"
#include "player/player.hpp"
#include "world/world_common.hpp"

namespace game {
namespace {

using testing::Launch;

// Looks for the effect by its serial among the live instances of T. It takes no pointer, since the
// memory of an effect that is gone may not be read.
template <class T>
bool alive(rt::World& w, rt::Serial id) {
  bool found = false;
  w.each<T>([&](T& e) { found = found || e.serial() == id; });
  return found;
}

// The main menu, with the world standing still.
struct Effects : ::testing::Test {
  Launch l;
  void SetUp() override {
    // The settings have to be written before start() so that the game finds the tutorial switched
    // off when it reads them.
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
    l.start();
    // A negative result means that the menu button did not appear within 200 frames, and the rest
    // of the setup would have nothing to build on.
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 200), 0);
    l.h->run(5);
  }
  rt::World& w() { return l.w(); }
  // The menu buttons are tapped at a distance from the right edge, so their x depends on the width
  // of the view.
  double vw() { return w().view().w; }
  // Goes from the main menu into a run. The two taps hit the same spot, where the play button
  // stands once the mission button has been pressed; the frames between them let the menu change.
  // It returns one frame after the player has appeared.
  void start_run() {
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    ASSERT_TRUE(w().exists<menu_button_play>());
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    ASSERT_TRUE(w().exists<menu_button_pause>());
    ASSERT_GE(l.h->run_until([&] { return w().exists<player>(); }, 200), 0);
    l.h->run(1);
  }
  // Taps the button where it stands now. The same call pauses a run and resumes a paused one.
  void tap_pause() {
    menu_button_pause& b = *w().first<menu_button_pause>();
    l.h->tap(b.x, b.y);
  }
  rt::SpriteId sprite(const char* name) { return w().assets().find_sprite(name); }
  // Stops the world as a run's end does: the scroll factor to 0, the layer
  // speeds follow in the next frame.
  void stop_world() {
    l.s().meny_hastighet = 0;
    l.h->run(1);
    ASSERT_EQ(l.s().hastighet7, 0);
  }
};

rt::Rgb grey(double s) { return rt::Rgb{s, s, s}; }

// ---- lives

struct LifeCase {
  const char* name;
  // Creation and lookup are wrapped in functions so that one table can hold effects of different
  // types.
  std::function<rt::Serial(rt::World&)> make;
  std::function<bool(rt::World&, rt::Serial)> exists;
  int life;
};

// Builds a table row for T. The defaults put the effect in open view with a slow upward motion, so
// its age and not its place ends it.
template <class T>
LifeCase life_of(const char* name, int life, double x = 400, double y = 300, rt::Motion m = {2, 90}) {
  return LifeCase{name, [=](rt::World& w) { return w.create<T>(x, y, m).serial(); }, alive<T>, life};
}

TEST_F(Effects, EachLivesItsFramesAndThenIsGone) {
  // The machine parts drift left by 0.25 px more in each frame. Over 40 frames that is 0.25 * 820
  // = 205 px, so from x 600 they get to 395, far from the left edge that would remove them early.
  const LifeCase cases[] = {
      life_of<steam>("steam", 20),
      life_of<steam_dying>("steam_dying", 20),
      life_of<steam_large>("steam_large", 20),
      life_of<explosion_player>("explosion_player", 20),
      life_of<sparks>("sparks", 7),
      life_of<electrics>("electrics", 12),
      life_of<electrics_player>("electrics_player", 12),
      life_of<parts>("parts", 40, 600, 300, {5, 90}),
      life_of<machine_hit>("machine_hit", 40),
      life_of<dirt_rock>("dirt_rock", 30, 400, 300, {8, 90}),
  };
  // Made between frames, an effect's count starts with the next frame: it is
  // there for `life` frames and gone in the frame after.
  for (const LifeCase& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Serial id = c.make(w());
    // For sparks this means present after 7 frames and gone after the eighth. A life that is one
    // frame off in either direction fails one of the two checks.
    l.h->run(c.life);
    EXPECT_TRUE(c.exists(w(), id));
    l.h->run(1);
    EXPECT_FALSE(c.exists(w(), id));
  }
}

TEST_F(Effects, DirtHolesLastUntilTheyLeaveTheScreen) {
  // With the world standing still a hole on screen stays as long as it likes.
  stop_world();
  rt::Serial big = w().create<dirt_hole>(300, 1200).serial();
  rt::Serial small = w().create<dirt_hole_small>(300, 1200).serial();
  // 200 frames are far longer than the lives of the timed effects, so a hole with a hidden timer
  // would be gone by now.
  l.h->run(200);
  EXPECT_TRUE(alive<dirt_hole>(w(), big));
  EXPECT_TRUE(alive<dirt_hole_small>(w(), small));
  struct Edge {
    double x;
    // The limit itself still stays: -100 is kept and -100.5 is removed.
    bool stays;
  } const edges[] = {{-100, true}, {-100.5, false}, {-300, false}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.x);
    rt::Serial a = w().create<dirt_hole>(e.x, 1200).serial();
    rt::Serial b = w().create<dirt_hole_small>(e.x, 1200).serial();
    l.h->run(1);
    EXPECT_EQ(alive<dirt_hole>(w(), a), e.stays);
    EXPECT_EQ(alive<dirt_hole_small>(w(), b), e.stays);
  }
}

TEST_F(Effects, PartsLeaveAtTheLeftEdge) {
  struct Edge {
    double x;
    // -40 is the last position that stays. The motion of 0 keeps the launch from changing x before
    // the check.
    bool stays;
  } const edges[] = {{-39, true}, {-40, true}, {-41, false}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.x);
    rt::Serial id = w().create<parts>(e.x, 300, rt::Motion{0, 0}).serial();
    l.h->run(1);  // one step: checked before its own pull to the left moves it
    EXPECT_EQ(alive<parts>(w(), id), e.stays);
  }
  // Pulled left a little more every frame, one from x -39 is gone by its
  // fourth step (-39, -39.25, -39.75, -40.5).
  rt::Serial id = w().create<parts>(-39, 300, rt::Motion{0, 0}).serial();
  // Three steps see -39, -39.25 and -39.75, all inside the limit. The fourth sees -40.5 and
  // removes the part.
  l.h->run(3);
  EXPECT_TRUE(alive<parts>(w(), id));
  l.h->run(1);
  EXPECT_FALSE(alive<parts>(w(), id));
}

// A bubble lives until its animation has played through, from frame 0 or,
// for the propeller's first burst, from a frame that depends on its x.
TEST_F(Effects, BubblesLiveForTheirAnimation) {
  struct Case {
    const char* name;
    bool start_burst;
    // The starts of the bursts follow 4 - x / 24: 4 at x 0, 1.5 at x 60 and -1 at x 120. A
    // negative start makes the animation take longer than from frame 0.
    double x, start;
  } const cases[] = {
      {"bubble", false, 300, 0},
      {"burst at x 0", true, 0, 4},
      {"burst at x 60", true, 60, 1.5},
      {"burst at x 120 starts before frame 0", true, 120, -1},
  };
  const double frames = w().assets().sprite(sprite("bubbles_sprite")).frame_count;
  ASSERT_GT(frames, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast gives both branches of the conditional the same pointer type.
    rt::Instance* b = c.start_burst ? static_cast<rt::Instance*>(&w().create<bubble_base_start>(c.x, 700))
                                    : &w().create<bubble>(c.x, 700);
    rt::Serial id = b->serial();
    EXPECT_DOUBLE_EQ(b->image_index, c.start);
    // The speed differs from bubble to bubble, so the expected life is worked out from this
    // bubble's own value.
    double speed = b->image_speed;
    EXPECT_GE(speed, 0.2);
    EXPECT_LT(speed, 0.4);
    // The animation passes its last frame on the frame its index reaches
    // the frame count.
    int n = 0;
    // Repeats the additions one by one instead of dividing, so that rounding falls the same way as
    // in the animation. With 10 frames, a start of 4 and a speed of 0.25, for instance, n would be
    // 24.
    double index = c.start;
    while (index < frames) {
      index += speed;
      ++n;
    }
    auto exists = [&] { return c.start_burst ? alive<bubble_base_start>(w(), id) : alive<bubble>(w(), id); };
    // After n - 1 frames the index is still below the frame count; the next addition reaches it
    // and ends the bubble.
    l.h->run(n - 1);
    EXPECT_TRUE(exists());
    l.h->run(1);
    EXPECT_FALSE(exists());
  }
}

// ---- where none appears

TEST_F(Effects, NoSparkRightOfX1150) {
  struct Case {
    double x;
    bool made;
  } const cases[] = {{1000, true}, {1150, true}, {1150.5, false}, {1400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Sparks from earlier cases may still be alive, so the counts are compared with those just
    // before the creation.
    int before[3] = {w().count<sparks>(), w().count<electrics>(), w().count<electrics_player>()};
    w().create<sparks>(c.x, 300, rt::Motion{10, 180});
    w().create<electrics>(c.x, 300, rt::Motion{10, 180});
    w().create<electrics_player>(c.x, 300, rt::Motion{10, 180});
    int made = c.made ? 1 : 0;
    // Counted with no frame in between: a spark too far to the right has to be gone as soon as
    // create() returns.
    EXPECT_EQ(w().count<sparks>(), before[0] + made);
    EXPECT_EQ(w().count<electrics>(), before[1] + made);
    EXPECT_EQ(w().count<electrics_player>(), before[2] + made);
    // Launched back into view, a removed one still never shows.
    l.h->run(1);
    if (!c.made) {
      // The picture may be drawn as many times as there are live sparks. One more would mean that
      // the removed spark still showed.
      EXPECT_EQ(l.h->draws().count_sprite(sprite("spark_sprite")), w().count<sparks>());
    }
  }
}

TEST_F(Effects, NoBubbleAboveY500) {
  struct Case {
    double y;
    // The limit itself is allowed: a bubble at 500 is made, one at 499 is not.
    bool made;
  } const cases[] = {{300, false}, {499, false}, {500, true}, {700, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    int before = w().count<bubble>();
    // The upward launch does not matter to the check, which goes by the place of creation.
    w().create<bubble>(200, c.y, rt::Motion{3, 90});
    EXPECT_EQ(w().count<bubble>(), before + (c.made ? 1 : 0));
  }
  // The propeller's first burst has no such limit.
  int before = w().count<bubble_base_start>();
  // The same y of 300 that stops an ordinary bubble above is accepted here.
  w().create<bubble_base_start>(60, 300);
  EXPECT_EQ(w().count<bubble_base_start>(), before + 1);
}

// ---- colours

TEST_F(Effects, BubblesTakeTheDepthTintFromY540) {
  struct Case {
    double y;
    // Below 540 the shade is 255 * (1 - (y - 540) / 2000), with red at nine tenths of it. At 600
    // that is 255 * 0.97 = 247.35. At 2000 it would be 68.85, so the floor of 180 applies.
    rt::Rgb blend;
  } const cases[] = {
      {520, rt::kWhite},
      {540, rt::kWhite},
      {600, rt::Rgb{0.9 * 247.35, 247.35, 247.35}},
      {640, rt::Rgb{0.9 * 242.25, 242.25, 242.25}},
      {2000, rt::Rgb{0.9 * 180, 180, 180}},  // the deep floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // The colour is read before a frame has run, so the tint must be set during creation.
    bubble& b = w().create<bubble>(200, c.y);
    EXPECT_NEAR(b.image_blend.r, c.blend.r, 1e-9);
    EXPECT_NEAR(b.image_blend.g, c.blend.g, 1e-9);
    EXPECT_NEAR(b.image_blend.b, c.blend.b, 1e-9);
  }
}

TEST_F(Effects, SparksAreTintedBelowTheSurfaceAndGreyUnderground) {
  // Expected colour under water, counted from the surface at 640. At 641 it is 254.8725 for green
  // and blue and nine tenths of that for red, so red drops at once when the surface is crossed.
  auto water = [](double y) {
    double d = 255 * (1 - (y - 640) / 2000);
    return rt::Rgb{0.9 * d, d, d};
  };
  struct Case {
    double y;
    // The pairs 640/641 and 1123/1124 pin the two borders: 640 still belongs to the air, and 1124
    // is already ground. From there on the colour no longer depends on depth.
    rt::Rgb blend;
  } const cases[] = {
      {100, rt::kWhite},   {640, rt::kWhite},    {641, water(641)}, {900, water(900)},
      {1123, water(1123)}, {1124, grey(220)},    {1600, grey(220)}, {3000, grey(220)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    std::vector<rt::Instance*> made = {&w().create<sparks>(500, c.y, rt::Motion{5, 30}),
                                       &w().create<electrics>(500, c.y, rt::Motion{5, 30}),
                                       &w().create<electrics_player>(500, c.y, rt::Motion{5, 30})};
    // The three kinds share one rule; the type name in the message tells which of them broke it.
    for (rt::Instance* s : made) {
      EXPECT_NEAR(s->image_blend.r, c.blend.r, 1e-9) << s->type_name();
      EXPECT_NEAR(s->image_blend.g, c.blend.g, 1e-9) << s->type_name();
      EXPECT_NEAR(s->image_blend.b, c.blend.b, 1e-9) << s->type_name();
    }
  }
}

TEST(EffectTint, WaterAndGroundTintKeepsTheAirColourAndStaysInRange) {
  // Three different channels, so a result that swaps or mixes them would not pass for the colour
  // handed in.
  const rt::Rgb mine{10, 20, 30};
  EXPECT_EQ(water_and_ground_tint(-500, mine), mine);
  EXPECT_EQ(water_and_ground_tint(640, mine), mine);
  EXPECT_EQ(water_and_ground_tint(1124, mine), grey(220));
  // Covers 641 to 1117 in steps of 7, all under water.
  for (double y = 641; y < 1124; y += 7) {
    rt::Rgb c = water_and_ground_tint(y, mine);
    // Red is the smallest channel and green equals blue, so checking red from below and green from
    // above covers all three.
    EXPECT_GE(c.r, 0);
    EXPECT_LE(c.g, 255);
    EXPECT_DOUBLE_EQ(c.r, 0.9 * c.g);
    EXPECT_EQ(c.g, c.b);
  }
}

TEST_F(Effects, SmokeIsGreyOrKeepsThePicturesColours) {
  struct Case {
    const char* name;
    std::function<rt::Instance&(rt::World&)> make;
    double lo, hi;  // shade range; lo < 0: no blend
    double alpha;
  } const cases[] = {
      {"steam", [](rt::World& w) -> rt::Instance& { return w.create<steam>(300, 300); }, 100, 150, 0.5},
      {"steam_dying", [](rt::World& w) -> rt::Instance& { return w.create<steam_dying>(300, 300); }, 0, 50, 0.5},
      {"steam_large", [](rt::World& w) -> rt::Instance& { return w.create<steam_large>(300, 300); }, -1, -1, 0.75},
      {"explosion_player", [](rt::World& w) -> rt::Instance& { return w.create<explosion_player>(300, 300); }, 0,
       50, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The shades are random, so one puff would say little about the range. The many puffs are all
    // made without running a frame, which keeps their starting alpha unchanged.
    for (int i = 0; i < 60; ++i) {
      rt::Instance& p = c.make(w());
      EXPECT_EQ(p.image_alpha, c.alpha);
      if (c.lo < 0) {
        EXPECT_EQ(p.image_blend, rt::kWhite);
      } else {
        double s = p.image_blend.r;
        // Rebuilding the grey from red alone shows that green and blue are equal to it.
        EXPECT_EQ(p.image_blend, grey(s));
        EXPECT_EQ(s, std::floor(s)) << "a whole grey level";
        EXPECT_GE(s, c.lo);
        EXPECT_LE(s, c.hi);
      }
    }
  }
}

// ---- growing, fading, shrinking

TEST_F(Effects, SmokeGrowsAndFadesToNothingOverItsLife) {
  struct Case {
    const char* name;
    std::function<rt::Instance&(rt::World&)> make;
    // The starting size is random within its range, while growth and fade are fixed amounts per
    // frame. Twenty fades use up the starting alpha exactly: 20 * 0.025 = 0.5 and 20 * 0.0375 =
    // 0.75.
    double size_lo, size_hi, growth, fade;
  } const cases[] = {
      {"steam", [](rt::World& w) -> rt::Instance& { return w.create<steam>(300, 300, rt::Motion{3, 0}); }, 0.05,
       0.3, 0.05, 0.025},
      {"steam_dying", [](rt::World& w) -> rt::Instance& { return w.create<steam_dying>(300, 300, rt::Motion{3, 0}); },
       0.05, 0.3, 0.05, 0.025},
      {"steam_large", [](rt::World& w) -> rt::Instance& { return w.create<steam_large>(300, 300, rt::Motion{3, 0}); },
       0.2, 0.6, 0.075, 0.0375},
      {"explosion_player",
       [](rt::World& w) -> rt::Instance& { return w.create<explosion_player>(300, 300, rt::Motion{3, 0}); }, 0.2,
       0.6, 0.075, 0.0375},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Instance& p = c.make(w());
    // The random starting values are kept, as the later checks measure the change from them.
    double size = p.image_xscale, alpha = p.image_alpha, x = p.x;
    EXPECT_EQ(p.image_yscale, size);
    EXPECT_GE(size, c.size_lo);
    EXPECT_LT(size, c.size_hi);
    l.h->run(19);  // its last frame
    EXPECT_NEAR(p.image_xscale, size + 19 * c.growth, 1e-9);
    EXPECT_NEAR(p.image_yscale, size + 19 * c.growth, 1e-9);
    // For steam this is 0.5 - 19 * 0.025 = 0.025, which is one step short of invisible.
    EXPECT_NEAR(p.image_alpha, alpha - 19 * c.fade, 1e-9);
    EXPECT_LE(p.image_alpha, c.fade + 1e-9) << "faded all but one step's worth";
    // At 3 px a frame to the right the puff has moved 57 px, so growing and fading do not disturb
    // its flight.
    EXPECT_NEAR(p.x, x + 19 * 3, 1e-9) << "keeps its launch motion";
    l.h->run(1);
  }
}

TEST_F(Effects, SparksShrinkSpeedUpLeftAndAreDrawnUnrotated) {
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // The three kinds must behave alike. The casts give the conditional one common type to refer
    // to.
    rt::Instance& s = k == 0   ? static_cast<rt::Instance&>(w().create<sparks>(500, 300, rt::Motion{8, 90}))
                      : k == 1 ? static_cast<rt::Instance&>(w().create<electrics>(500, 300, rt::Motion{8, 90}))
                               : static_cast<rt::Instance&>(w().create<electrics_player>(500, 300, rt::Motion{8, 90}));
    double xs = s.image_xscale, ys = s.image_yscale, vs = s.vspeed;
    l.h->run(1);
    // Sparks are given a random turn when made, and the first step sets it back to 0 before they
    // are drawn.
    EXPECT_DOUBLE_EQ(s.image_angle, 0);
    EXPECT_DOUBLE_EQ(s.hspeed, -0.25);
    EXPECT_DOUBLE_EQ(s.image_xscale, xs * 0.9);
    EXPECT_DOUBLE_EQ(s.image_yscale, ys * 0.9);
    l.h->run(4);
    EXPECT_DOUBLE_EQ(s.hspeed, -1.25);
    // The pull is added before the motion of the same frame, so the first frame already moves 0.25
    // px. After five frames that is 0.25 * 15 = 3.75 px, leaving x at 496.25.
    EXPECT_DOUBLE_EQ(s.x, 500 - 0.25 * (1 + 2 + 3 + 4 + 5));
    EXPECT_DOUBLE_EQ(s.vspeed, vs) << "no gravity";
    // Five shrinks by a tenth leave about 0.59 of the size. The tolerance allows for the order in
    // which the factors are multiplied.
    EXPECT_NEAR(s.image_xscale, xs * 0.9 * 0.9 * 0.9 * 0.9 * 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(s.image_angle, 0);
  }
}

// The draws of each picture stay within its frames, sizes and turns.
TEST_F(Effects, PicturesFramesAndSizesAreDrawnFromTheirRanges) {
  struct Case {
    const char* name;
    const char* picture;
    std::function<rt::Instance&(rt::World&)> make;
    int frames;
    double scale_lo, scale_hi;
    bool turned;  // a random turn at creation
  } const cases[] = {
      {"steam", "steam_sprite", [](rt::World& w) -> rt::Instance& { return w.create<steam>(300, 300); }, 3, 0.05,
       0.3, true},
      {"sparks", "spark_sprite", [](rt::World& w) -> rt::Instance& { return w.create<sparks>(300, 300); }, 3, 1.5, 2,
       true},
      {"electrics", "electrics_sprite", [](rt::World& w) -> rt::Instance& { return w.create<electrics>(300, 300); },
       4, 1.5, 2, true},
      {"parts", "parts_sprite", [](rt::World& w) -> rt::Instance& { return w.create<parts>(300, 300); }, 5, 1.25,
       1.75, false},
      {"dirt_hole", "dirt_hole_sprite", [](rt::World& w) -> rt::Instance& { return w.create<dirt_hole>(300, 1300); },
       1, 1, 1.5, true},
      {"dirt_hole_small", "dirt_hole_small_sprite",
       [](rt::World& w) -> rt::Instance& { return w.create<dirt_hole_small>(300, 1300); }, 1, 1, 1.25, true},
      {"dirt_rock", "dirt_rock_sprite", [](rt::World& w) -> rt::Instance& { return w.create<dirt_rock>(300, 1300); },
       4, 1, 1.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::SpriteId id = sprite(c.picture);
    ASSERT_NE(id, rt::kNoSprite);
    EXPECT_EQ(w().assets().sprite(id).frame_count, c.frames);
    // Counts how often each picture frame is drawn, to show at the end that none is left out.
    std::vector<int> seen(static_cast<size_t>(c.frames), 0);
    bool xy_differ = false;
    double max_angle = 0;
    // 300 draws make it practically certain that each of at most five frames turns up and that
    // some turn exceeds 300 degrees.
    for (int i = 0; i < 300; ++i) {
      rt::Instance& e = c.make(w());
      EXPECT_EQ(e.sprite, id);
      EXPECT_EQ(e.image_speed, 0);
      double f = e.image_index;
      // These three checks have to stop the test on failure, because f is used as an index into
      // seen just below.
      ASSERT_EQ(f, std::floor(f));
      ASSERT_GE(f, 0);
      ASSERT_LT(f, c.frames);
      ++seen[static_cast<size_t>(f)];
      // Sizes are compared without their sign, since a mirrored part has a negative scale.
      EXPECT_GE(std::abs(e.image_xscale), c.scale_lo);
      EXPECT_LT(std::abs(e.image_xscale), c.scale_hi);
      EXPECT_GE(std::abs(e.image_yscale), c.scale_lo);
      EXPECT_LT(std::abs(e.image_yscale), c.scale_hi);
      xy_differ = xy_differ || std::abs(e.image_xscale) != std::abs(e.image_yscale);
      EXPECT_GE(e.image_angle, 0);
      EXPECT_LT(e.image_angle, 360);
      max_angle = std::max(max_angle, e.image_angle);
      // Destroyed at once so that hundreds of effects do not pile up. No frame runs in this loop,
      // so what is checked is the state straight after creation.
      e.destroy();
    }
    for (int n : seen) EXPECT_GT(n, 0) << "every frame is drawn";
    // The name is wrapped in a std::string because comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(xy_differ, std::string(c.name) != "steam") << "width and height drawn apart, the puffs' shared";
    if (c.turned)
      EXPECT_GT(max_angle, 300);
    else
      EXPECT_EQ(max_angle, 0);
  }
}

// ---- machine parts

TEST_F(Effects, PartsKeepTheirTiltMirrorAndFall) {
  int mirrored = 0, flipped = 0;
  std::vector<rt::Serial> ids;
  for (int i = 0; i < 40; ++i) {
    parts& p = w().create<parts>(700, 300, rt::Motion{6, 70});
    EXPECT_EQ(p.gravity, 0.75);
    EXPECT_EQ(p.image_angle, 0);
    EXPECT_GE(p.rotation, -10);
    EXPECT_LT(p.rotation, 10);
    // Mirroring shows as a negative scale. Both directions are random, so only a loose count is
    // checked: more than 5 and fewer than 35 of 40.
    mirrored += p.image_xscale < 0;
    flipped += p.image_yscale < 0;
    ids.push_back(p.serial());
  }
  EXPECT_GT(mirrored, 5);
  EXPECT_LT(mirrored, 35);
  EXPECT_GT(flipped, 5);
  EXPECT_LT(flipped, 35);
  struct Seen {
    double rotation, xs, ys, hs, vs;
  };
  std::vector<Seen> start;
  // Takes down the starting values in the order of the walk, which is creation order. The second
  // walk can then match part and record by position, as long as none has died.
  w().each<parts>([&](parts& p) { start.push_back({p.rotation, p.image_xscale, p.image_yscale, p.hspeed, p.vspeed}); });
  ASSERT_EQ(start.size(), ids.size());
  // 30 frames stay below the life of 40, so all the parts are still there to be compared.
  l.h->run(30);
  size_t i = 0;
  w().each<parts>([&](parts& p) {
    const Seen& s = start[i++];
    EXPECT_EQ(p.rotation, s.rotation);
    // The angle was 0 at creation and equals the rotation after 30 frames, so the rotation is set
    // as an angle and not added up frame by frame.
    EXPECT_EQ(p.image_angle, s.rotation) << "the tilt it was given";
    // Multiplying by 0.98 keeps the sign, so a mirrored part stays mirrored while it shrinks to
    // about 0.55 of its size.
    EXPECT_NEAR(p.image_xscale, s.xs * std::pow(0.98, 30), 1e-9) << "shrinks, mirrored stays mirrored";
    EXPECT_NEAR(p.image_yscale, s.ys * std::pow(0.98, 30), 1e-9);
    // Over 30 frames the pull takes 7.5 off hspeed and gravity adds 22.5 to vspeed.
    EXPECT_NEAR(p.hspeed, s.hs - 30 * 0.25, 1e-9);
    EXPECT_NEAR(p.vspeed, s.vs + 30 * 0.75, 1e-9);
  });
  // Guards against a walk that visits fewer parts than were recorded, in which case the checks
  // inside it would be skipped unnoticed.
  EXPECT_EQ(i, start.size());
}

// ---- the hit overlay

struct HitOverlay : Effects {
  player* p = nullptr;
  void SetUp() override {
    // The base setup has to come first, as the player can be created only once the game and its
    // world are running.
    Effects::SetUp();
    p = &w().create<player>(300, 200);
  }
  // The overlay takes the machine's place in its step, and the machine moves
  // on after it: where the machine stood before this frame's motion.
  double machine_x() { return p->x - p->hspeed; }
  // Gravity is added after the motion, so it is taken off again to get the speed that was used.
  // With vspeed 3 and gravity 1 now, the frame moved the machine by 2.
  double machine_y() { return p->y - (p->vspeed - p->gravity); }
};

TEST_F(HitOverlay, FollowsTheMachineAndTakesItsDepthTint) {
  machine_hit& h = w().create<machine_hit>(p->x, p->y);
  EXPECT_EQ(h.sprite, sprite("machine_hit_sprite"));
  EXPECT_NE(h.sprite, rt::kNoSprite);
  EXPECT_DOUBLE_EQ(h.image_speed, 0.2666666666666);
  auto water = [](double y) {
    double d = 255 * (1 - (y - 640) / 2000);
    return rt::Rgb{0.9 * d, d, d};
  };
  // The order of the rows matters, since the machine leaves the water in the fourth row and must
  // show the colour left over from the third.
  struct Step {
    double x, y;
    rt::Rgb blend;
  } const steps[] = {
      {320, 300, rt::kWhite},   // in the air: its own colours
      {340, 900, water(900)},   // under water
      {360, 1000, water(1000)},
      {380, 300, water(1000)},  // back in the air: as last set
      {400, 1124, grey(220)},   // the ground line
      {420, 1500, grey(220)},
      {440, 700, water(700)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.y);
    // The machine is put in place by hand between frames, and the single frame after it lets the
    // overlay follow.
    p->x = s.x;
    p->y = s.y;
    l.h->run(1);
    EXPECT_NEAR(h.x, machine_x(), 1e-9);
    EXPECT_NEAR(h.y, machine_y(), 1e-9);
    // At 300 the overlay keeps its colour, so the row's own value is expected. The other rows lie
    // below the surface, where the tint depends on the depth alone and the colour handed in plays
    // no part.
    rt::Rgb want = s.y == 300 ? s.blend : water_and_ground_tint(machine_y(), s.blend);
    EXPECT_NEAR(h.image_blend.r, want.r, 1e-9);
    EXPECT_NEAR(h.image_blend.g, want.g, 1e-9);
    EXPECT_NEAR(h.image_blend.b, want.b, 1e-9);
  }
  // What is drawn: the shock over the machine, in its tint.
  const rt::DrawCmd* drawn = nullptr;
  for (const rt::DrawCmd& c : l.h->draws().cmds)
    if (c.sprite == sprite("machine_hit_sprite")) drawn = &c;
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->blend, h.image_blend);
  // Drawing positions are relative to the view, so the view's x is added to get back to world
  // coordinates.
  EXPECT_NEAR(drawn->x + w().view().x, h.x, 1e-9);
}

TEST_F(HitOverlay, StaysPutWithoutAMachine) {
  machine_hit& h = w().create<machine_hit>(500, 900);
  // All players go, including the one made in the setup, so p may not be used after this line.
  w().each<player>([](player& q) { q.destroy(); });
  l.h->run(3);
  EXPECT_EQ(h.x, 500);
  EXPECT_EQ(h.y, 900);
  // Without a machine the tint goes by the overlay's own y: at 900 green and blue are 255 * 0.87 =
  // 221.85.
  EXPECT_EQ(h.image_blend, water_and_ground_tint(900, rt::kWhite));
}

TEST_F(HitOverlay, ChangesSizeEveryEightFramesAndThrowsSparks) {
  machine_hit& h = w().create<machine_hit>(p->x, p->y);
  rt::Serial id = h.serial();
  std::vector<double> scale;
  std::vector<rt::Serial> known;
  // Sparks that exist before the first frame are listed as known, so they are not counted as
  // thrown by this overlay.
  w().each<electrics_player>([&](electrics_player& e) { known.push_back(e.serial()); });
  int thrown = 0;
  for (int f = 1; f <= 39; ++f) {
    double hx = h.x, hy = h.y;  // where the sparks of this frame's timer start
    l.h->run(1);
    scale.push_back(h.image_xscale);
    EXPECT_EQ(h.image_yscale, h.image_xscale);
    EXPECT_EQ(h.image_angle, 0);
    w().each<electrics_player>([&](electrics_player& e) {
      // A spark lives for several frames and would be seen again in each of them. Skipping known
      // serials counts it once and checks its place while it is one frame old.
      if (std::find(known.begin(), known.end(), e.serial()) != known.end()) return;
      known.push_back(e.serial());
      ++thrown;
      // From (x -30..30, y -34..6), then one frame of up to 20 px of flight
      // and its first pull to the left.
      EXPECT_GE(e.x, hx - 30 - 20.25 - 1e-9);
      EXPECT_LE(e.x, hx + 30 + 20);
      EXPECT_GE(e.y, hy - 34 - 20);
      EXPECT_LE(e.y, hy + 6 + 20);
      // Adding the 0.25 back undoes that pull and gives the launch speed, which lies from 4 up to
      // just under 20.
      double v = std::hypot(e.hspeed + 0.25, e.vspeed);
      EXPECT_GE(v, 4 - 1e-9);
      EXPECT_LT(v, 20);
    });
  }
  // Made between frames: scale 1 for 8 frames, then a new size held for 8
  // frames at a time.
  for (int f = 1; f <= 8; ++f) EXPECT_EQ(scale[static_cast<size_t>(f - 1)], 1) << f;
  int changes = 0;
  for (int f = 9; f <= 39; ++f) {
    double s = scale[static_cast<size_t>(f - 1)];
    EXPECT_GE(s, 0.75) << f;
    EXPECT_LT(s, 1.5) << f;
    // New sizes come in frames 9, 17, 25 and 33. In the frames between them the size has to equal
    // that of the frame before.
    if ((f - 9) % 8 != 0) {
      EXPECT_EQ(s, scale[static_cast<size_t>(f - 2)]) << f;
    } else {
      // There are four such frames, and two draws in a row might happen to agree, so three visible
      // changes are enough below.
      changes += s != scale[static_cast<size_t>(f - 2)];
    }
  }
  EXPECT_GE(changes, 3) << "a fresh draw every 8 frames";
  EXPECT_EQ(h.random_scale, h.image_xscale);
  // One every 1 to 4 frames over 39 frames.
  EXPECT_GE(thrown, 39 / 4);
  EXPECT_LE(thrown, 39);
  // This is frame 40, the last of the overlay's life; the frame after it must find the overlay
  // gone.
  l.h->run(1);
  EXPECT_TRUE(alive<machine_hit>(w(), id));
  l.h->run(1);
  EXPECT_FALSE(alive<machine_hit>(w(), id));
}

// ---- ground marks

TEST_F(Effects, DirtHolesScrollWithTheGroundAndStopWithIt) {
  // At the menu's slow drift, at the run's full ground speed, and standing
  // still once the world stops.
  auto follow = [&](dirt_hole& a, dirt_hole_small& b, int frames) {
    for (int f = 0; f < frames; ++f) {
      double ax = a.x, bx = b.x;
      l.h->run(1);
      // Read after the frame, so it is the speed the holes took over in that same frame and also
      // the distance they have just moved.
      double g = l.s().hastighet7;
      EXPECT_EQ(a.hspeed, g);
      EXPECT_EQ(b.hspeed, g);
      EXPECT_DOUBLE_EQ(a.x, ax + g);
      EXPECT_DOUBLE_EQ(b.x, bx + g);
      EXPECT_EQ(a.vspeed, 0);
    }
  };
  ASSERT_LT(l.s().hastighet7, 0) << "the menu's world drifts";
  {
    dirt_hole& a = w().create<dirt_hole>(900, 1300);
    dirt_hole_small& b = w().create<dirt_hole_small>(900, 1350);
    // The hole has no speed of its own until the first frame hands it the ground's.
    EXPECT_EQ(a.hspeed, 0) << "made without motion";
    follow(a, b, 5);
  }
  start_run();
  // The run needs some frames to get up to speed; the line below makes sure that it has.
  l.h->run(60);
  ASSERT_EQ(l.s().hastighet7, -12) << "the run's ground speed";
  dirt_hole& a = w().create<dirt_hole>(1200, 1300);
  dirt_hole_small& b = w().create<dirt_hole_small>(1200, 1350);
  follow(a, b, 10);
  EXPECT_DOUBLE_EQ(a.x, 1200 - 10 * 12);
  stop_world();
  // Taken after stop_world(), which itself runs a frame, so that the holes' last movement is not
  // counted.
  double ax = a.x, bx = b.x;
  follow(a, b, 20);
  EXPECT_EQ(a.x, ax) << "the holes stop with the world";
  EXPECT_EQ(b.x, bx);
}

TEST_F(Effects, RockChipsFlyOnTheirLaunchUnderGravity) {
  dirt_rock& r = w().create<dirt_rock>(400, 1300, rt::Motion{10, 90});
  EXPECT_EQ(r.gravity, 1);
  double angle = r.image_angle, xs = r.image_xscale;
  l.h->run(5);
  EXPECT_DOUBLE_EQ(r.vspeed, -10 + 5);
  // Each frame moves by the speed it began with, and gravity is added afterwards: 10 + 9 + 8 + 7 +
  // 6 = 40 px up, from 1300 to 1260.
  EXPECT_DOUBLE_EQ(r.y, 1300 - 10 * 5 + (0 + 1 + 2 + 3 + 4));
  EXPECT_EQ(r.image_angle, angle) << "no step: neither turns nor shrinks";
  EXPECT_EQ(r.image_xscale, xs);
}

// ---- the pause

struct Look {
  // Holds place, size, look, animation index and the counts of timers 0 to 2. A timer that went on
  // running during the pause would show here even if nothing visible changed.
  double x, y, xs, ys, alpha, angle, index, t0, t1, t2;
  rt::Rgb blend;
  // Compares all fields, and exactly: a frozen effect may not change even by a rounding error.
  bool operator==(const Look&) const = default;
};
Look look(const rt::Instance& i) {
  return Look{i.x,           i.y,           i.image_xscale,    i.image_yscale,    i.image_alpha,
              i.image_angle, i.image_index, i.timers.get(0), i.timers.get(1), i.timers.get(2),
              i.image_blend};
}

// One effect of the pause test; the pointer is read only while it lives.
struct Made {
  rt::Instance* i;
  rt::Serial id;
  std::string name;
  int life;  // -1: outlives the test
  std::function<bool(rt::World&, rt::Serial)> exists;
};
// Stores the address of the effect together with its serial and alive<T>, so a later check can ask
// whether it lives before using the pointer.
template <class T>
Made made_of(T& e, int life) {
  return Made{&e, e.serial(), e.type_name(), life, alive<T>};
}

TEST_F(Effects, APauseFreezesEveryEffect) {
  start_run();
  player& pl = *w().first<player>();
  tap_pause();
  l.h->run(2);  // the press, then the pause menu; the freeze comes next frame
  // The pause has been asked for but is not in force yet. The effects are made in this gap, so
  // that the very next frame is the one that freezes them.
  ASSERT_EQ(l.s().pause, 0);
  rt::World& wr = w();
  std::vector<Made> made = {
      made_of(wr.create<steam>(400, 300, rt::Motion{3, 180}), 20),
      made_of(wr.create<steam_dying>(400, 320, rt::Motion{3, 180}), 20),
      made_of(wr.create<steam_large>(400, 340, rt::Motion{3, 90}), 20),
      made_of(wr.create<explosion_player>(400, 360, rt::Motion{3, 90}), 20),
      made_of(wr.create<sparks>(500, 300, rt::Motion{9, 45}), 7),
      made_of(wr.create<electrics>(500, 320, rt::Motion{9, 45}), 12),
      made_of(wr.create<electrics_player>(500, 340, rt::Motion{9, 45}), 12),
      made_of(wr.create<parts>(600, 300, rt::Motion{9, 80}), 40),
      made_of(wr.create<machine_hit>(pl.x, pl.y), 40),
      made_of(wr.create<dirt_hole>(700, 1300), -1),
      made_of(wr.create<dirt_hole_small>(700, 1320), -1),
      made_of(wr.create<dirt_rock>(700, 1300, rt::Motion{8, 100}), 30),
      made_of(wr.create<bubble>(800, 700, rt::Motion{3, 90}), -1),
      made_of(wr.create<bubble_base_start>(60, 700, rt::Motion{3, 90}), -1),
  };
  l.h->run(1);
  ASSERT_EQ(l.s().pause, 1);
  std::vector<Look> frozen;
  // The picture is taken after the frame that set the pause and compared after 60 further paused
  // frames.
  for (const Made& m : made) frozen.push_back(look(*m.i));
  // Includes the spark made above. The overlay throws new ones of the same type when it runs, so a
  // higher count later would mean that its timer went on.
  int shocks = wr.count<electrics_player>();
  pl.x += 50;  // the machine moved: a frozen overlay does not follow
  pl.y += 400;
  l.h->run(60);
  ASSERT_EQ(l.s().pause, 1);
  for (size_t k = 0; k < made.size(); ++k) {
    SCOPED_TRACE(made[k].name);
    // Has to stop the test on failure, because the next line reads through the pointer.
    ASSERT_TRUE(made[k].exists(wr, made[k].id));
    EXPECT_EQ(look(*made[k].i), frozen[k]);
  }
  EXPECT_EQ(wr.count<electrics_player>(), shocks) << "no sparks thrown while paused";
  // Resumed, each lives out its whole life: made between frames and frozen
  // in the next, its count starts with the resume frame.
  tap_pause();
  l.h->run(2);
  // Two frames after the tap the pause still holds; the third frame lifts it and is already the
  // first frame in which the effects live on.
  ASSERT_EQ(l.s().pause, 1);
  l.h->run(1);
  ASSERT_EQ(l.s().pause, 0);
  int ran = 1;
  // The lives are in rising order because time only runs forward. After the check for 7, ran is 8,
  // so 4 more frames lead to 12.
  for (int life : {7, 12, 20, 30, 40}) {
    l.h->run(life - ran);
    ran = life;
    for (size_t k = 0; k < made.size(); ++k)
      if (made[k].life == life) {
        EXPECT_TRUE(made[k].exists(wr, made[k].id)) << made[k].name;
      }
    // One frame past its life each effect of this group must be gone. Those marked -1 match none
    // of the values and are not checked here.
    l.h->run(1);
    ++ran;
    for (size_t k = 0; k < made.size(); ++k)
      if (made[k].life == life) {
        EXPECT_FALSE(made[k].exists(wr, made[k].id)) << made[k].name;
      }
  }
}

}  // namespace
}  // namespace game
