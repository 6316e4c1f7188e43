// Pictures of the goals of each tracker family in a run and of two reward
// panels, at 1280x720 and on a 4:3 display (a 1067x800 view), in English and
// Swedish, for a look. They are written where SCRAPDIVE_SHOTS points, or to
// the temporary directory. With SCRAPDIVE_PLACEHOLDERS set, the pictures the
// game does not have yet stand as outlined boxes of their size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "missions/menu_mission_reward.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

using testing::band;
using testing::Finger;
using testing::Launch;
using testing::MissionRun;

// Called for each picture; create_directories accepts a directory that is already there, so
// repeated calls do no harm.
std::filesystem::path shot_dir() {
  const char* env = std::getenv("SCRAPDIVE_SHOTS");
  std::filesystem::path p = env ? env : std::filesystem::temp_directory_path() / "scrapdive_goals";
  std::filesystem::create_directories(p);
  return p;
}

// Gives every frameless sprite an outlined box for each of its frames.
void outline_missing_art(rt::Assets& a) {
  // Changes the sprites in place. Those that have frames, are not drawable or have no width are
  // left as they are.
  for (size_t id = 0; id < a.sprite_count(); ++id) {
    rt::Sprite& s = a.sprite_mut(static_cast<rt::SpriteId>(id));
    if (!s.frames.empty() || !s.drawable || s.w <= 0) continue;
    rt::Image img;
    img.w = s.w, img.h = s.h;
    // Four bytes a pixel, all zero at first. The cast comes before the multiplication so that the
    // product is worked out in size_t and not in int.
    img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        // A border three pixels wide is opaque and the inside partly transparent, so whatever lies
        // behind the box can still be seen.
        bool edge = x < 3 || y < 3 || x >= img.w - 3 || y >= img.h - 3;
        std::uint8_t* px = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
        px[0] = 255, px[1] = 60, px[2] = 200, px[3] = edge ? 255 : 90;
      }
    // Every frame gets the same box, so any frame number below frame_count finds a picture.
    s.frames.assign(static_cast<size_t>(s.frame_count), img);
  }
}

// One picture to take. The name goes into the file name and the trace; set runs once the mission
// has started and brings its goal to a state worth looking at.
struct Scene {
  const char* name;
  int mission;
  std::function<void(MissionRun&)> set;
};

// The DISABLED_ prefix makes GoogleTest skip this unless disabled tests are asked for. It asserts
// only that the scenes start and the pictures are written; judging them is left to the eye.
TEST(GoalScreens, DISABLED_EachFamilyAndTwoRewardPanels) {
  const bool boxes = std::getenv("SCRAPDIVE_PLACEHOLDERS") != nullptr;
  const Scene scenes[] = {
      {"counter_gas", 22, [](MissionRun& r) { r.p().kills_with_gas = 3; }},
      {"counter_ufohunt", 1, [](MissionRun& r) { r.p().kills_ufos = 2; }},
      {"counter_sensitivity", 34, [](MissionRun& r) { r.p().kills_indirectly = 12; }},
      {"counter_soilwar", 46, [](MissionRun& r) { r.p().session_underground_weapons = 117; }},
      {"collector_supply", 37,
       [](MissionRun& r) { r.p().pickups_spring = 1, r.p().pickups_battery = 2, r.p().pickups_safe = 1; }},
      {"collector_showdown", 20, [](MissionRun& r) { r.p().kills_ufos = 5, r.p().kills_sharks = 3; }},
      {"meter_tunneling", 4,
       [](MissionRun& r) {
         // The barriers are cleared first, so that the finger can take the machine down into the
         // ground.
         testing::clear_barriers(r.w());
         Finger{r.l}.settle(band::underground);
         r.w().first<meter_tunneling>()->underground_distance = 321;
       }},
      {"meter_fuel", 27, [](MissionRun& r) { r.w().first<meter_fuel>()->distance = 2718; }},
      {"timer", 10, [](MissionRun& r) { r.l.h->run(95); }},
      {"controller_vertical", 39,
       [](MissionRun& r) {
         testing::clear_barriers(r.w());
         Finger{r.l}.settle(band::water);
         r.p().times_in_air = 3;
       }},
      {"controller_ascend", 25, [](MissionRun& r) { r.p().times_in_air = 3; }},
      {"controller_boots", 28, [](MissionRun& r) { r.w().first<controller_boots>()->boot_left_picked = item_picked_state::taken; }},
  };
  // Two displays, two languages, and twelve scenes with two panels in each: 56 pictures. The tag
  // carries size and language, so none overwrites another.
  for (rt::Size display : {rt::Size{1280, 720}, rt::Size{2048, 1536}}) {
    for (const char* lang : {"en", "sv"}) {
      std::string tag = std::to_string(display.w) + "x" + std::to_string(display.h) + "_" + lang;
      for (const Scene& sc : scenes) {
        SCOPED_TRACE(sc.name);
        MissionRun r(sc.mission, display, "", lang);
        ASSERT_TRUE(r.start());
        if (boxes) outline_missing_art(r.w().assets());
        r.s().score = 4321;
        sc.set(r);
        // Frames must run after set, or the picture would still show the goal as it was before.
        r.l.h->run(2);
        ASSERT_TRUE(r.l.h->screenshot(shot_dir() / (std::string(sc.name) + "_" + tag + ".png")));
      }
      for (int mission : {7, 49}) {
        Launch l(testing::menu_config(display, lang));
        // The saved mission is one past the one rewarded, as after a completed run: 8 for the
        // panel of mission 7.
        l.file("settings.ini", testing::veteran_at(mission + 1));
        l.start();
        testing::to_main_menu(l);
        // Set back to the finished mission only once the main menu is reached, and before the
        // restart, because the panel is made at the room start from this state.
        l.s().mission_current = mission;
        l.w().restart_room();
        l.h->run(20);
        ASSERT_TRUE(l.w().exists<menu_mission_reward>());
        ASSERT_TRUE(l.h->screenshot(shot_dir() / ("reward_" + std::to_string(mission) + "_" + tag + ".png")));
      }
    }
  }
}

}  // namespace
}  // namespace game
