#include "scenes.hpp"

#include <fstream>

#include "hazards/boss_effects.hpp"
#include "hazards/boss_spawner.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "hazards/tubes.hpp"
#include "menus/screen_buttons.hpp"
#include "player/player.hpp"

namespace scenes {

namespace {

// A player who has seen the tutorial and the workshop hints.
constexpr const char* kSeenTutorial = "[tutorial]\ntutorial_on = 0\nhint_workshop_on = 4\nwater_only_on = 0\n";
constexpr const char* kFinalMission = "[misc]\nmission = 50\n";
// Every gadget at its top level.
constexpr const char* kAllGadgetsTop =
    "[gadgets]\nskrotmagnet = 3\nkamikaze = 3\nrostgas = 3\nfiskenet = 3\nminor = 3\nvinge = 3\nbatteri = 3\n"
    "kulspruta = 3\ntorpeder = 3\nmullvad = 3\n";

// Heights the machine is held at in each medium, and the view stop that
// shows it.
constexpr double kAirY = 380, kWaterY = 860, kGroundY = 1400;

template <class T>
bool tap_on(rt::headless::Harness& h) {
  T* t = h.world().first<T>();
  if (!t) return false;
  h.tap(t->x, t->y - h.world().view().y);
  return true;
}

// Opens both barriers for good and removes the scheduler, so the run holds
// the world, the machine and what the scene adds, and nothing comes by chance.
void quiet_run(rt::World& w) {
  w.destroy_all<game::obsticle_spawner>();
  w.destroy_all<game::tube_start>(), w.destroy_all<game::tube1>(), w.destroy_all<game::tube2>();
  w.destroy_all<game::tube_end>(), w.destroy_all<game::tube_sub_start>(), w.destroy_all<game::tube_sub1>();
  w.destroy_all<game::tube_sub2>(), w.destroy_all<game::tube_sub_end>();
}

}  // namespace

std::string_view name(Scene s) {
  switch (s) {
    case Scene::main_menu: return "main_menu";
    case Scene::air_run: return "air_run";
    case Scene::water_run: return "water_run";
    case Scene::underground_run: return "underground_run";
    case Scene::boss_fight: return "boss_fight";
    case Scene::busiest: return "busiest";
  }
  return "?";
}

std::unique_ptr<Played> Played::make(Scene s, const std::filesystem::path& data_dir, std::string& error,
                                     rt::Size display) {
  std::unique_ptr<Played> p(new Played());
  rt::headless::HarnessConfig cfg;
  cfg.display = display;
  cfg.data_dir = data_dir;
  p->h_ = std::make_unique<rt::headless::Harness>(cfg);
  p->g_ = std::make_unique<game::Game>();
  std::string settings = kSeenTutorial;
  if (s == Scene::boss_fight || s == Scene::busiest) settings += kFinalMission;
  std::ofstream(p->h_->files().path("settings.ini"), std::ios::binary) << settings;
  if (s == Scene::busiest) std::ofstream(p->h_->files().path("gadgets.ini"), std::ios::binary) << kAllGadgetsTop;
  if (!p->h_->start(*p->g_, &error)) return nullptr;
  if (!p->play(s, error)) return nullptr;
  return p;
}

// From the main menu to the machine's lift-off: the mission's briefing,
// then play, then until the machine exists.
bool Played::take_off(std::string& error) {
  rt::headless::Harness& h = *h_;
  if (!h.world().exists<game::menu_button_play>()) {
    tap_on<game::menu_button_mission>(h);
    if (h.run_until([&] { return h.world().exists<game::menu_button_play>(); }, 100) < 0) {
      error = "no play button";
      return false;
    }
    h.run(2);
  }
  tap_on<game::menu_button_play>(h);
  if (h.run_until([&] { return h.world().exists<game::player>(); }, 400) < 0) {
    error = "no lift-off";
    return false;
  }
  return true;
}

// The finger holds the machine near height y, one frame at a time.
void Played::hold_at(double y, int frames) {
  rt::headless::Harness& h = *h_;
  for (int i = 0; i < frames; ++i) {
    game::player* p = h.world().first<game::player>();
    if (p && p->y + 8 * p->vspeed > y) {
      h.press(640, 360);
    } else {
      h.release();
    }
    h.run(1);
  }
}

void Played::advance() {
  if (hold_y_ < 0) {
    h_->run(1);
  } else {
    hold_at(hold_y_, 1);
  }
}

bool Played::play(Scene s, std::string& error) {
  rt::headless::Harness& h = *h_;
  if (h.run_until([&] { return h.world().exists<game::menu_button_scores>(); }, 200) < 0) {
    error = "no main menu";
    return false;
  }
  if (s == Scene::main_menu) {
    h.run(60);
    return true;
  }
  if (!take_off(error)) return false;
  quiet_run(h.world());
  hold_y_ = s == Scene::air_run ? kAirY : s == Scene::underground_run ? kGroundY : kWaterY;
  switch (s) {
    case Scene::air_run:
    case Scene::water_run:
    case Scene::underground_run:
      hold_at(hold_y_, 240);
      break;
    case Scene::boss_fight:
      hold_at(kWaterY, 40);
      h.world().create<game::boss_spawner>(1400, 90);
      hold_at(kWaterY, 400);
      break;
    case Scene::busiest: {
      // Inside the boss, where its blasts, cracks and scrap fill the view.
      hold_at(kWaterY, 40);
      h.world().create<game::boss_spawner>(1400, 90);
      int frames = 0;
      while (h.world().count<game::boss_crack>() < 6 && frames++ < 900) hold_at(kWaterY, 1);
      if (frames > 900) {
        error = "the machine never got inside the boss";
        return false;
      }
      break;
    }
    case Scene::main_menu:
      break;
  }
  if (!h.world().exists<game::player>()) {
    error = "the machine is gone";
    return false;
  }
  return true;
}

}  // namespace scenes
