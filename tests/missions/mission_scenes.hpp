// Helpers for the mission tests: a veteran's save at a given mission, a run of
// it taken off from the main menu, and the screen-layer draws of the last
// frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/menu_button_pause.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/trackers.hpp"
#include "player/player.hpp"
#include "player/run_scenes.hpp"
#include "hazards/hazard_scenes.hpp"

namespace game::testing {

// The settings of a player past the tutorial and both workshop hints, at
// mission n.
inline std::string veteran_at(int mission) {
  return "[tutorial]\ntutorial_on = 0\nhint_workshop_on = 4\nwater_only_on = 0\n[misc]\nmission = " +
         std::to_string(mission) + "\ndisplayed_aftermath = 1\n";
}

// A run of a mission, taken off from the main menu's mission and play buttons.
struct MissionRun {
  Launch l;
  int mission;
  explicit MissionRun(int n, rt::Size display = {1280, 720}, const std::string& settings = "",
                      const std::string& language = "en")
      : l(menu_config(display, language)), mission(n) {
    l.file("settings.ini", settings.empty() ? veteran_at(n) : settings);
  }
  // Launches and takes off; false (with a failure) when no machine came.
  bool start() {
    l.start();
    if (::testing::Test::HasFatalFailure()) return false;
    return take_off(l) >= 0;
  }
  rt::World& w() { return l.w(); }
  State& s() { return l.s(); }
  player& p() { return *w().first<player>(); }
  // The room frame that runs next; the frame just run is one less.
  int next_frame() { return w().room_frame(); }
  double saved_mission() { return l.h->files().ini_real("settings.ini", "misc", "mission", -1); }
  menu_button_pause& pause_button() { return *w().first<menu_button_pause>(); }
  // A press of the pause button: the pause (or the resume) a frame later.
  void press_pause() { tap_on<menu_button_pause>(l); }
  double vw() { return w().view().w; }
  double vh() { return w().view().h; }
};

// The scripted finger: it holds or lets go at a point clear of every button
// and panel so that the machine goes into a medium and stays there. The
// barriers are opened first, as the flight tests do.
enum class band { air, water, underground };
struct Finger {
  Launch& l;
  bool held = false;
  static constexpr double kX = 40, kY = 360;
  void hold(bool on) {
    if (on && !held) l.h->press(kX, kY);
    if (!on && held) l.h->release();
    held = on;
  }
  // In the air it holds (the machine levels off at the top), underground it
  // lets go (the machine rests on the floor). In the water it brakes by where
  // the machine would stop: held, a sinking machine slows by half a pixel a
  // frame; free, a rising one slows by as much.
  void steer(band b) {
    player& p = *l.w().first<player>();
    switch (b) {
      case band::air:
        hold(true);
        break;
      case band::underground:
        hold(false);
        break;
      case band::water: {
        double v = p.vspeed, stop = v * std::abs(v) / (2 * 0.5);
        if (p.y < 640 || p.y > 1124) {
          hold(p.y > 1124);
        } else if (v > 0) {
          hold(p.y + stop > 900);
        } else {
          hold(p.y + stop > 860);
        }
        break;
      }
    }
  }
  static bool in(band b, double y) {
    switch (b) {
      case band::air: return y < 640;
      case band::water: return y > 640 && y < 1124;
      case band::underground: return y > 1124;
    }
    return false;
  }
  // One frame steered toward the band.
  void fly(band b) {
    steer(b);
    l.h->run(1);
  }
  // Flies until the machine has been in the band for 10 frames in a row.
  bool settle(band b, int max_frames = 400) {
    int inside = 0;
    for (int i = 0; i < max_frames; ++i) {
      fly(b);
      inside = in(b, l.w().first<player>()->y) ? inside + 1 : 0;
      if (inside >= 10) return true;
    }
    ADD_FAILURE() << "the machine did not settle";
    return false;
  }
};

// Holds the game paused for exactly n frames (n of at least 3): the pause
// button is asked to pause, and to resume so that the world starts again
// after n paused frames.
inline void pause_for(MissionRun& r, int n) {
  r.press_pause();
  int paused = 0;
  bool resumed = false;
  for (int guard = 0; guard < n + 20; ++guard) {
    r.l.h->run(1);
    if (r.s().pause == 1) ++paused;
    if (paused == n - 2 && !resumed) {
      r.press_pause();
      resumed = true;
    }
    if (resumed && r.s().pause == 0) break;
  }
  ASSERT_EQ(paused, n);
  ASSERT_EQ(r.s().pause, 0);
}

// How many instances of the type of that name are alive.
inline int census_of(rt::World& w, const std::string& name) {
  for (auto& [n, c] : w.census())
    if (n == name) return c;
  return 0;
}

// Runs frames until cond() holds after one; the number of frames run, or -1.
template <class F>
int frames_until(Launch& l, F&& cond, int max_frames) {
  for (int i = 1; i <= max_frames; ++i) {
    l.h->run(1);
    if (cond()) return i;
  }
  return -1;
}

// The screen-layer draws of a sprite in the last frame drawn.
inline std::vector<rt::DrawCmd> screen_draws(Launch& l, const char* sprite) {
  std::vector<rt::DrawCmd> out;
  rt::SpriteId id = l.w().assets().find_sprite(sprite);
  for (const rt::DrawCmd& c : l.h->draws().cmds)
    if (c.sprite == id && c.text < 0 && c.pass == rt::Pass::screen) out.push_back(c);
  return out;
}

// A screen-layer text of the last frame drawn, or null.
inline const rt::TextRecord* screen_text(Launch& l, const std::string& t) {
  for (const rt::TextRecord& r : l.h->draws().texts)
    if (r.utf8 == t && r.pass == rt::Pass::screen) return &r;
  return nullptr;
}

// A screen-layer text of the goal in the last frame drawn (the run score,
// right-aligned at the bottom right, is not one), or null.
inline const rt::TextRecord* goal_text(Launch& l, const std::string& t) {
  for (const rt::TextRecord& r : l.h->draws().texts)
    if (r.utf8 == t && r.pass == rt::Pass::screen && r.halign != rt::HAlign::right) return &r;
  return nullptr;
}

// Whether the draw is faint (grey at half opacity) or lit (unblended, opaque).
inline bool faint(const rt::DrawCmd& c) { return c.blend == rt::Rgb{128, 128, 128} && c.alpha == 0.5; }
inline bool lit(const rt::DrawCmd& c) { return c.blend == rt::kWhite && c.alpha == 1; }

// The box a sprite draw covers on the layer.
struct box {
  double l, t, r, b;
};
inline box box_of(const rt::DrawCmd& c) {
  double l = c.x - c.origin_x * c.xscale, t = c.y - c.origin_y * c.yscale;
  return {l, t, l + c.src_w * c.xscale, t + c.src_h * c.yscale};
}

}  // namespace game::testing
