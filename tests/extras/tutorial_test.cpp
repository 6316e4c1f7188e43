// The first-run tutorial over a real run: its three pages driven by the
// held touch, its hold of the scheduler's timers, the pause, and its end
// with the writes to "settings.ini".
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "extras/tutorial_object.hpp"
#include "game_fixture.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/run_end_buttons.hpp"
#include "menus/screen_buttons.hpp"
#include "player/player.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;

// The scheduler's three timers the tutorial holds, armed as at a tutorial
// run's start.
constexpr auto kHeld = obsticle_spawner::held_by_tutorial;
constexpr std::array<double, 3> kArmed{1100, 400, 130};

struct Tutorial : ::testing::Test {
  Launch l{menu_config()};
  bool down = false;

  void launch(const std::string& settings = "") {
    if (!settings.empty()) l.file("settings.ini", settings);
    l.start();
    testing::to_main_menu(l);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  // Mission button, play, and the take-off up to the player's creation;
  // the tutorial comes with the player (made here when the player does not
  // make it), and the scheduler's timers are armed.
  void start_run() {
    l.h->tap(vw() - 70, 138);
    l.h->run(3);
    l.h->tap(vw() - 70, 138);
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<player>(); }, 200), 0);
    ASSERT_TRUE(l.w().exists<obsticle_spawner>());
    if (!l.w().exists<tutorial_object>() && l.s().visa_tutorial == 1) l.w().create<tutorial_object>(0, 0);
    obsticle_spawner& o = *l.w().first<obsticle_spawner>();
    for (size_t i = 0; i < kHeld.size(); ++i) o.timers.set(kHeld[i], kArmed[i]);
  }
  tutorial_object* tut() { return l.w().first<tutorial_object>(); }
  std::array<double, 3> scheduler_timers() {
    std::array<double, 3> t{};
    obsticle_spawner& o = *l.w().first<obsticle_spawner>();
    for (size_t i = 0; i < kHeld.size(); ++i) t[i] = o.timers.get(kHeld[i]);
    return t;
  }
  // One frame with the touch held or free, low on the left where no button
  // of a run or of the pause menu stands.
  void frame(bool held) {
    if (held && !down) l.h->press(300, vh() - 160);
    if (!held && down) l.h->release();
    down = held;
    l.h->run(1);
  }
  // Frames held or free; returns the page after each.
  std::vector<double> frames(int n, bool held) {
    std::vector<double> pages;
    for (int i = 0; i < n; ++i) {
      frame(held);
      pages.push_back(tut() ? tut()->tutorial_flip : -1);
    }
    return pages;
  }
  double ini(const char* key, double fallback) { return l.h->files().ini_real("settings.ini", "tutorial", key, fallback); }
};

TEST_F(Tutorial, SteadyHoldThenLetGoThenTheClosingPageAndTheEnd) {
  launch();
  start_run();
  ASSERT_NE(tut(), nullptr);
  const std::array<double, 3> armed = scheduler_timers();
  EXPECT_EQ(armed, kArmed);
  auto timers_still = [&] { EXPECT_EQ(scheduler_timers(), armed); };

  // Page 0: 45 held frames are not enough, the 46th is.
  std::vector<double> pages = frames(45, true);
  EXPECT_EQ(pages.back(), 0);
  EXPECT_EQ(tut()->tutorial_step, 45);
  timers_still();
  frames(1, true);
  EXPECT_EQ(tut()->tutorial_flip, 1);
  EXPECT_EQ(tut()->tutorial_step, 90);
  // Page 1 stays while the touch is held and counts only free frames.
  frames(40, true);
  EXPECT_EQ(tut()->tutorial_flip, 1);
  EXPECT_EQ(tut()->tutorial_step, 90);
  frames(30, false);
  frames(20, true);  // holding stops the count without resetting it
  EXPECT_EQ(tut()->tutorial_step, 60);
  pages = frames(59, false);
  EXPECT_EQ(pages.back(), 1);
  frames(1, false);  // the 90th free frame
  EXPECT_EQ(tut()->tutorial_flip, 2);
  EXPECT_TRUE(tut()->timers.running(tutorial_object::timer::close));
  timers_still();

  // Page 2: 150 frames whatever the touch does, then the end.
  frames(100, true);
  frames(49, false);
  ASSERT_NE(tut(), nullptr);
  EXPECT_EQ(l.s().visa_tutorial, 1);
  EXPECT_EQ(ini("tutorial_on", -1), -1) << "nothing written before the end";
  timers_still();
  frames(1, false);
  EXPECT_EQ(l.w().count<tutorial_object>(), 0);
  EXPECT_EQ(l.s().visa_tutorial, 0);
  EXPECT_EQ(l.s().visa_hint_workshop, 1);
  EXPECT_EQ(ini("tutorial_on", -1), 0);
  EXPECT_EQ(ini("hint_workshop_on", -1), 1);

  // Released, the held timers go on from where they stood: the end's own
  // frame is the first to count.
  l.h->run(10);
  std::array<double, 3> later = scheduler_timers();
  for (size_t i = 0; i < kHeld.size(); ++i)
    EXPECT_EQ(later[i], armed[i] - 11) << "timer " << static_cast<int>(kHeld[i]);
}

TEST_F(Tutorial, FinishedTouchesEndPageZero) {
  // A touch of `held` frames, then `free` frames without one, `times` over.
  struct Case {
    const char* what;
    int held, free, times;
    double page_after;  // the page after the last free frames
    double clicks;
  };
  const Case cases[] = {
      {"four taps, 15 free frames after each", 1, 15, 4, 1, 4},
      {"three taps are not enough", 1, 15, 3, 0, 3},
      {"taps 14 frames apart count as one", 1, 13, 8, 0, 0},
      {"taps 14 apart, then the wait", 1, 13, 1, 0, 1},
      {"30 held, 30 free: never by holding, by the fourth touch", 30, 30, 4, 1, 4},
      {"20 held, 20 free: the counter drains each time", 20, 20, 4, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launch fresh{menu_config()};
    std::swap(l.h, fresh.h);
    std::swap(l.g, fresh.g);
    down = false;
    launch();
    start_run();
    std::array<double, 3> armed = scheduler_timers();
    double most = 0;
    for (int i = 0; i < c.times; ++i) {
      frames(c.held, true);
      most = std::max(most, tut()->tutorial_step);
      frames(c.free, false);
    }
    if (c.free == 13 && c.times == 1) {
      // The last touch of a quick run still finishes 15 frames after it.
      frames(1, false);
      EXPECT_EQ(tut()->tutorial_click, 0);
      frames(1, false);
    }
    EXPECT_LE(most, 45) << "never passed by holding";
    EXPECT_EQ(tut()->tutorial_flip, c.page_after);
    if (c.page_after == 1) {
      EXPECT_EQ(tut()->tutorial_step, 90 - (c.free - 15)) << "page 1 begins at 90 on the fourth count";
    } else {
      EXPECT_EQ(tut()->tutorial_click, c.clicks);
    }
    EXPECT_EQ(scheduler_timers(), armed);
  }
}

TEST_F(Tutorial, TheFourthCountEndsPageZeroInItsOwnFrame) {
  launch();
  start_run();
  for (int i = 0; i < 3; ++i) {
    frames(1, true);
    frames(15, false);
  }
  EXPECT_EQ(tut()->tutorial_click, 3);
  frames(1, true);
  std::vector<double> pages = frames(15, false);
  // Counted at the 15th free frame, and page 1 from that frame on.
  EXPECT_EQ(pages[13], 0);
  EXPECT_EQ(pages[14], 1);
  EXPECT_EQ(tut()->tutorial_step, 90);
}

TEST_F(Tutorial, PauseFreezesEveryPageAndHidesIt) {
  for (double page : {0.0, 1.0, 2.0}) {
    SCOPED_TRACE(page);
    Launch fresh{menu_config()};
    std::swap(l.h, fresh.h);
    std::swap(l.g, fresh.g);
    down = false;
    launch();
    start_run();
    // Bring the tutorial to the page, partway through it.
    if (page >= 1) frames(46, true);
    if (page == 2) frames(90, false);
    frames(20, page == 0);
    frames(1, false);
    ASSERT_EQ(tut()->tutorial_flip, page);

    menu_button_pause& b = *l.w().first<menu_button_pause>();
    l.h->tap(b.x, b.y - l.w().view().y);
    l.h->run(3);
    ASSERT_EQ(l.s().pause, 1);
    tutorial_object& t = *tut();
    double step = t.tutorial_step, flip = t.tutorial_flip, clicks = t.tutorial_click;
    double click_timer = t.timers.get(tutorial_object::timer::click_done),
           end_timer = t.timers.get(tutorial_object::timer::close);
    std::array<double, 3> held = scheduler_timers();
    // Holding and letting go while paused changes nothing, and nothing of
    // the tutorial is drawn.
    frames(30, true);
    frames(60, false);
    EXPECT_EQ(t.tutorial_step, step);
    EXPECT_EQ(t.tutorial_flip, flip);
    EXPECT_EQ(t.tutorial_click, clicks);
    EXPECT_EQ(t.timers.get(tutorial_object::timer::click_done), click_timer);
    EXPECT_EQ(t.timers.get(tutorial_object::timer::close), end_timer);
    EXPECT_EQ(scheduler_timers(), held);
    for (const char* key : {"text_tutorial_control1_1", "text_tutorial_control2_1", "text_tutorial_control3_1"})
      EXPECT_EQ(l.h->draws().find_text(l.s().text(key)), nullptr) << key;
    EXPECT_EQ(l.h->draws().count_sprite(l.w().assets().find_sprite("tutorial_sprite")), 0);

    // Resumed, it goes on where it stood.
    l.h->tap(b.x, b.y - l.w().view().y);
    l.h->run(3);
    ASSERT_EQ(l.s().pause, 0);
    EXPECT_EQ(t.tutorial_flip, flip);
    if (page == 2) {
      int left = static_cast<int>(t.timers.get(tutorial_object::timer::close));
      EXPECT_GT(left, 0);
      EXPECT_LE(end_timer - left, 2) << "the resume frames count, the pause does not";
      // `left` frames to go after this one: it ends in the frame after them.
      l.h->run(left);
      EXPECT_EQ(l.w().count<tutorial_object>(), 1);
      l.h->run(1);
      EXPECT_EQ(l.w().count<tutorial_object>(), 0);
    } else {
      EXPECT_NEAR(t.tutorial_step, step, 2);
    }
  }
}

TEST_F(Tutorial, TheEndArmsTheFirstHintOnlyFromStateZero) {
  struct Case {
    const char* file;     // hint_workshop_on before the launch ("" for none)
    double in_memory;     // the state when the run starts
    double state_after;
    double file_after;    // -1: no key
  };
  const Case cases[] = {
      {"", 0, 1, 1},
      {"hint_workshop_on=2\n", 2, 2, 2},
      {"hint_workshop_on=2\n", 3, 3, 2},  // a run has started: 3 is never written
      {"hint_workshop_on=4\n", 4, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in_memory);
    Launch fresh{menu_config()};
    std::swap(l.h, fresh.h);
    std::swap(l.g, fresh.g);
    down = false;
    launch(std::string("[tutorial]\ntutorial_on=1\n") + c.file);
    start_run();
    l.s().visa_hint_workshop = c.in_memory;
    frames(46, true);
    frames(90, false);
    l.h->run(150);
    ASSERT_EQ(l.w().count<tutorial_object>(), 0);
    EXPECT_EQ(l.s().visa_hint_workshop, c.state_after);
    EXPECT_EQ(ini("hint_workshop_on", -1), c.file_after);
    EXPECT_EQ(ini("tutorial_on", -1), 0);
    EXPECT_EQ(l.s().visa_tutorial, 0);
  }
}

TEST_F(Tutorial, LeavingTheRunBeforeTheEndKeepsItDue) {
  launch();
  start_run();
  frames(46, true);
  frames(1, false);
  menu_button_pause& b = *l.w().first<menu_button_pause>();
  l.h->tap(b.x, b.y - l.w().view().y);
  l.h->run(3);
  ASSERT_TRUE(l.w().exists<menu_button_exit>());
  testing::tap_on<menu_button_exit>(l);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_button_mission>(); }, 30), 0);
  EXPECT_EQ(l.w().count<tutorial_object>(), 0);
  EXPECT_EQ(l.s().visa_tutorial, 1);
  EXPECT_EQ(l.s().visa_hint_workshop, 0);
  EXPECT_EQ(ini("tutorial_on", -1), -1);
  // The next run opens with the tutorial from page 0.
  start_run();
  ASSERT_NE(tut(), nullptr);
  EXPECT_EQ(tut()->tutorial_flip, 0);
  EXPECT_EQ(tut()->tutorial_step, 0);
}

TEST_F(Tutorial, EachPageDrawsItsLinesPictureAndSilhouette) {
  launch();
  start_run();
  const rt::Assets& a = l.w().assets();
  const State& s = l.s();
  double cx = vw() / 2, cy = vh() / 2;
  auto draws_of = [&](const char* name) {
    std::vector<rt::DrawCmd> out;
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      if (c.sprite == a.find_sprite(name) && c.pass == rt::Pass::screen) out.push_back(c);
    return out;
  };
  auto lines_drawn = [&](std::vector<const char*> keys) {
    std::vector<double> ys;
    for (const char* k : keys) {
      const rt::TextRecord* t = l.h->draws().find_text(s.text(k));
      EXPECT_NE(t, nullptr) << k;
      if (!t) continue;
      EXPECT_EQ(t->x, cx) << k;
      EXPECT_EQ(t->halign, rt::HAlign::center) << k;
      EXPECT_EQ(t->font, s.font_text) << k;
      ys.push_back(t->y);
    }
    return ys;
  };

  frames(1, false);
  std::vector<double> ys = lines_drawn({"text_tutorial_control1_1", "text_tutorial_control1_2"});
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_LT(ys[0], ys[1]);
  EXPECT_LT(ys[1], cy) << "above the centre";
  std::vector<rt::DrawCmd> pic = draws_of("tutorial_sprite");
  ASSERT_EQ(pic.size(), 1u);
  EXPECT_EQ(pic[0].frame, 0);
  EXPECT_GT(pic[0].y, cy);
  for (const char* part : {"machine", "machine_propeller_on", "machine_animation_plane"}) {
    std::vector<rt::DrawCmd> m = draws_of(part);
    ASSERT_EQ(m.size(), 1u) << part;
    EXPECT_EQ(m[0].frame, 0);
    EXPECT_EQ(m[0].angle, 20) << "nose up";
    EXPECT_EQ(m[0].xscale, 0.75);
    EXPECT_EQ(m[0].blend, rt::kBlack);
    EXPECT_LT(m[0].x, cx - 200) << "well left of the centre";
    EXPECT_EQ(m[0].y, cy);
  }
  std::vector<rt::DrawCmd> arrow = draws_of("tutorial_arrow_sprite");
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_EQ(arrow[0].angle, 0);
  EXPECT_EQ(arrow[0].blend, rt::kBlack);
  EXPECT_LT(arrow[0].y, cy) << "above the machine";
  EXPECT_EQ(l.h->draws().find_text(s.text("text_tutorial_control2_1")), nullptr);

  frames(46, true);
  ys = lines_drawn({"text_tutorial_control2_1"});
  ASSERT_EQ(ys.size(), 1u);
  EXPECT_LT(ys[0], cy);
  EXPECT_EQ(l.h->draws().find_text(s.text("text_tutorial_control1_1")), nullptr);
  pic = draws_of("tutorial_sprite");
  ASSERT_EQ(pic.size(), 1u);
  EXPECT_EQ(pic[0].frame, 1);
  std::vector<rt::DrawCmd> m = draws_of("machine");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].angle, -20) << "nose down";
  EXPECT_GT(m[0].y, cy) << "lower than on page 0";
  arrow = draws_of("tutorial_arrow_sprite");
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_EQ(arrow[0].angle, 180);
  EXPECT_GT(arrow[0].y, m[0].y) << "below the machine";

  frames(90, false);
  ys = lines_drawn({"text_tutorial_control3_1", "text_tutorial_control3_2", "text_tutorial_control3_3"});
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_LT(ys[0], cy);
  EXPECT_EQ(ys[1], cy);
  EXPECT_GT(ys[2], cy);
  EXPECT_TRUE(draws_of("machine").empty());
  pic = draws_of("tutorial_sprite");
  ASSERT_EQ(pic.size(), 1u);
  EXPECT_EQ(pic[0].frame, 0);
  EXPECT_EQ(pic[0].xscale, -1) << "mirrored";
  EXPECT_EQ(pic[0].blend, rt::kWhite);
  EXPECT_LT(pic[0].x, cx / 2);
  EXPECT_GT(pic[0].y, cy + cy / 2) << "in the bottom-left corner";
}

// Renders each page to PNG for a look: SCRAPDIVE_SHOTS=DIR to keep them.
TEST_F(Tutorial, DISABLED_Screenshots) {
  const char* dir = std::getenv("SCRAPDIVE_SHOTS");
  std::string out = dir ? dir : "/tmp";
  launch();
  start_run();
  frames(20, true);
  frames(1, false);
  EXPECT_TRUE(l.h->screenshot(out + "/tutorial_page0.png"));
  frames(30, true);
  frames(20, false);
  EXPECT_TRUE(l.h->screenshot(out + "/tutorial_page1.png"));
  frames(75, false);
  EXPECT_TRUE(l.h->screenshot(out + "/tutorial_page2.png"));
}

}  // namespace
}  // namespace game
