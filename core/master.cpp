#include "core/master.hpp"

#include <cmath>

#include "player/machine_overlays.hpp"
#include "core/menu_builders.hpp"
#include "core/menu_button_pause.hpp"
#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/logo_credits.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_button.hpp"
#include "menus/menu_button_upgrade.hpp"
#include "player/player.hpp"
#include "player/steam.hpp"
#include "world/start_scene.hpp"

namespace game {

void set_layer_speeds(State& s) {
  double m = s.meny_hastighet;
  s.hastighet2 = -(3 * m);
  s.hastighet3 = -std::round(4 * m);
  s.hastighet4 = -std::round(5 * m);
  s.hastighet5 = -std::round(7 * m);
  s.hastighet6 = -std::round(9 * m);
  s.hastighet7 = -std::round(12 * m);
  // No "-0": a standing world reads 0.
  for (double* v : {&s.hastighet2, &s.hastighet3, &s.hastighet4, &s.hastighet5, &s.hastighet6, &s.hastighet7})
    if (*v == 0) *v = 0;
}

namespace {

// The home base is driven off the quay, each part at its own pace.
template <class Part>
void push_part(rt::World& w, double speed) {
  w.each<Part>([speed](Part& p) { p.hspeed = speed; });
}

void push_home_base(rt::World& w, double m) {
  push_part<base_0>(w, -(m * 16));
  push_part<base_1>(w, -(m * 16));
  push_part<base_2>(w, -(m * 16.5));
  push_part<base_3>(w, -(m * 17));
  push_part<base_magnet>(w, -(m * 17));
  push_part<base_4>(w, -(m * 17.5));
  push_part<base_5>(w, -(m * 18));
  push_part<base_propeller>(w, -(m * 18));
}

void remove_home_base(rt::World& w) {
  w.destroy_all<base_0>();
  w.destroy_all<base_1>();
  w.destroy_all<base_2>();
  w.destroy_all<base_3>();
  w.destroy_all<base_magnet>();
  w.destroy_all<base_4>();
  w.destroy_all<base_5>();
  w.destroy_all<base_propeller>();
}

}  // namespace

void master::on_create() {
  State& s = g();
  rt::World& w = world();
  rt::Audio& a = w.audio();
  join_pause(*this, *this);
  // (The room has no backdrop layers to hide.)
  if (s.new_game == 0 && !a.playing(snd::sound_base_fade_in)) a.play(snd::sound_base_fade_in);
  timers.set(8, 21);
  sprite = w.assets().find_sprite("machine");
  image_index = 0;
  image_speed = 0;
  w.create<machine_animation>(x, y);
  w.create<machine_propeller>(x, y);
  hide_pause = 0;
  for (int n : {64, 65, 66, 67, 68, 0, 15, 16, 13, 20, 25, 26, 27, 10, 11}) a.stop(n);
  klara_bossen = 0;
  result_screen_active = 1;
  s.hastighet = 1;
  s.meny_hastighet = s.mission < 50 ? 0.2 : 0.4;
  s.pause = 0;
  start = driving = lifting = prev_city = prev_city_bg = 0;
  image_angle = 10.55;
  snurr = 0;
  vspeed = -0.475;
  timers.set(6, 55);
  create_start_scene(w);
  if (s.mission > s.mission_current) {
    if (s.mission == mission_eternity) {
      w.create<master_aftermathspawner>(0, 0);
      save_setting(s, &State::displayed_aftermath, "misc", "displayed_aftermath", 1);
    } else {
      w.create<master_rewardspawner>(0, 0);
    }
  } else {
    on_user_event(0);
  }
}

void master::on_user_event(int n) {
  if (n == 0) world().create<master_menuspawner>(0, 0);
}

void master::on_step() {
  State& s = g();
  if (s.pause == 1) return;
  rt::World& w = world();
  set_layer_speeds(s);
  if (start < 2) {
    // The idle bob, also while driving along the quay.
    if (snurr == 0) {
      image_angle -= 0.02;
      vspeed = 0.475;
    } else {
      image_angle += 0.02;
      vspeed = -0.475;
    }
  }
  if (start == 1) {
    s.meny_hastighet += 0.01;
    push_home_base(w, s.meny_hastighet);
    if (driving == 0) driving = 1;
  }
  if (driving == 1) {
    w.each<machine_propeller>([&](machine_propeller& p) {
      p.sprite = w.assets().find_sprite("machine_propeller_on");
      p.image_index = 0;
      p.image_speed = 0.5;
    });
    timers.set(0, 50);
    timers.set(9, 20);
    driving = 2;
  }
  if (start == 2) {
    vspeed -= 0.4;
    image_angle += 1;
  }
  if (lifting == 1) {
    w.each<machine_animation>([&](machine_animation& m) {
      m.sprite = w.assets().find_sprite("machine_animation_start");
      m.image_index = 1;
      m.image_speed = 0.15;
    });
    timers.set(1, 8);
    timers.set(2, 30);
    timers.set(11, 45);
    lifting = 2;
  }
  if (start == 3) {
    image_angle = (3 * image_angle - vspeed) / 4;
    vspeed *= 0.9;
  }
}

void master::on_timer(int k) {
  State& s = g();
  rt::World& w = world();
  rt::Audio& a = w.audio();
  switch (k) {
    case 0:  // lift-off
      s.meny_hastighet = 1;
      start = 2;
      lifting = 1;
      a.stop(snd::sound_flying_diving);
      a.loop(snd::sound_flying_throttle);
      break;
    case 1:
      w.each<machine_animation>([&](machine_animation& m) {
        m.sprite = w.assets().find_sprite("machine_animation_plane");
        m.image_index = 0;
        m.image_speed = 0.5;
      });
      break;
    case 2:
      start = 3;
      timers.set(3, 25);
      a.stop(snd::sound_base);
      a.play(snd::sound_base_fade_out);
      break;
    case 3: {
      w.create<player>(x, y);
      w.each<machine_animation>([](machine_animation& m) { m.follow = 1; });
      w.each<machine_propeller>([](machine_propeller& p) { p.follow = 1; });
      visible = false;
      a.stop(snd::sound_flying_throttle);
      break;
    }
    case 4:  // the replay's take-off
      start = 1;
      a.play(snd::sound_flying_start);
      w.create<obsticle_spawner>(0, 0);
      s.autostart = 0;
      w.create<menu_button_pause>(vw(w) - 70, vy(w) + 100);
      break;
    case 5: {  // exhaust
      rt::Random& r = w.rng();
      double px = x + 4 + r.random(4), py = y - 2 + r.random(4);
      double speed = 7 + s.hastighet + r.random(8), dir = 175 + r.random(10);
      w.create<steam>(px, py, rt::Motion{speed, dir});
      if (visible) timers.set(5, start >= 2 ? 2 : 4);
      break;
    }
    case 6:
      snurr = 1;
      timers.set(7, 56);
      break;
    case 7:
      snurr = 0;
      timers.set(6, 55);
      break;
    case 8:
      if (s.new_game == 1) w.create<logo_screen>(0, 0);
      a.play(snd::sound_boss_engine);
      a.set_volume(snd::sound_boss_engine, 0);
      a.stop(snd::sound_boss_engine);
      a.play(snd::sound_boss_crumbling);
      a.set_volume(snd::sound_boss_crumbling, 0);
      a.stop(snd::sound_boss_crumbling);
      if (!a.playing(snd::sound_base)) a.loop(snd::sound_base);
      break;
    case 9:
      a.loop(snd::sound_flying_diving);
      break;
    case 10: {  // the first main menu of a launch
      w.destroy_all<logo_screen>();
      if (s.mission == mission_eternity && s.displayed_aftermath == 0) {
        w.create<master_aftermathspawner>(0, 0);
        s.new_game = 0;
        save_setting(s, &State::displayed_aftermath, "misc", "displayed_aftermath", 1);
        break;
      }
      create_main_menu(w);
      w.create<menu_button_upgrade>(vw(w) - 1, vh(w) - 70);
      a.play(snd::sound_menu_back);
      s.new_game = 0;
      break;
    }
    case 11:
      remove_home_base(w);
      break;
    default:
      break;
  }
}

}  // namespace game
