/*
 * Runs the machine from the quay to the hand-over to the player. on_create resets the run and
 * picks the first screen; on_step moves the machine according to start, and on_timer advances
 * start and the sounds. The driving and lifting flags each pass through a one-step starting state
 * in which on_step arms the next timers, so the sequence is a chain: drive, lift off, level out,
 * hand over. The scroll factor meny_hastighet feeds both the layer speeds and the home base's
 * speed.
 */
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

// At m = 1 the speeds are -3, -4, -5, -7, -9 and -12. At m = 0.2 they are -0.6, -1, -1, -1, -2 and
// -2: the first is not rounded, so it keeps its fraction while the rest move in whole steps.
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

// The factors grow from 16 to 18, so the parts drift apart as they leave: at m = 0.21 base_0 gets
// -3.36 and base_5 -3.78. It is called on each driving step because m rises; after lift-off
// nothing here updates the speeds again.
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
  timers.set(timer::base_sounds, 21);
  sprite = w.assets().find_sprite("machine");
  image_index = 0;
  image_speed = 0;
  create_machine_overlays(w, x, y);
  hide_pause = 0;
  // Whatever the last run left sounding.
  for (int n : {snd::sound_gas, snd::sound_drone, snd::sound_drone_fade_out, snd::sound_boost,
                snd::sound_boost_fade_out, snd::sound_bubbles, snd::sound_flying_throttle, snd::sound_flying_diving,
                snd::sound_dying, snd::sound_digging, snd::sound_saucer_charge, snd::sound_enemy_drill,
                snd::sound_saucer_vaporize, snd::sound_boss_crumbling, snd::sound_boss_engine})
    a.stop(n);
  klara_bossen = boss_state::not_beaten;
  result_screen_active = 1;
  s.hastighet = 1;
  // The scroll factor at the quay, from which the drive builds up.
  s.meny_hastighet = s.mission < mission_final ? 0.2 : 0.4;
  s.pause = pause_state::running;
  start = takeoff_state::idle;
  driving = driving_state::before;
  lifting = lifting_state::before;
  prev_city = prev_city_bg = 0;
  image_angle = 10.55;
  snurr = snurr_state::sinking;
  vspeed = -0.475;
  // Starts the bob's cycle: bob_rise and bob_sink arm each other from here on, 55 ticks sinking
  // and 56 rising. At 0.475 a step, one sinking phase covers about 26 units.
  timers.set(timer::bob_rise, 55);
  create_start_scene(w);
  // A mission above mission_current was reached since the last start, so its screen comes before
  // the menu.
  if (s.mission > s.mission_current) {
    if (s.mission == mission_eternity) {
      w.create<master_aftermathspawner>(0, 0);
      // Marks the aftermath as displayed; first_main_menu tests the same field before showing it.
      save_setting(s, &State::displayed_aftermath, "misc", "displayed_aftermath", 1);
    } else {
      w.create<master_rewardspawner>(0, 0);
    }
  } else {
    on_user_event(static_cast<int>(event::build_main_menu));
  }
}

void master::on_user_event(int n) {
  if (static_cast<event>(n) == event::build_main_menu) world().create<master_menuspawner>(0, 0);
}

void master::on_step() {
  State& s = g();
  // Returning here keeps the pause from advancing the scroll factor, the tilt and the flags.
  if (s.pause == pause_state::paused) return;
  rt::World& w = world();
  set_layer_speeds(s);
  if (start < takeoff_state::lifting) {
    // The idle bob, also while driving along the quay.
    if (snurr == snurr_state::sinking) {
      image_angle -= 0.02;
      vspeed = 0.475;
    } else {
      image_angle += 0.02;
      vspeed = -0.475;
    }
  }
  if (start == takeoff_state::driving) {
    // The layer speeds were set at the top of the step, so they follow this rise one step later.
    // From 0.2, the roughly 50 steps of the drive bring the factor to about 0.7, and lift_off then
    // sets it to 1.
    s.meny_hastighet += 0.01;
    push_home_base(w, s.meny_hastighet);
    if (driving == driving_state::before) driving = driving_state::starting;
  }
  // Entered in the same step that set the flag, and only once, as it moves straight on to
  // under_way. Arming the timers on every step would keep pushing lift_off back.
  if (driving == driving_state::starting) {
    play_overlay<machine_propeller>(w, "machine_propeller_on", 0, 0.5);
    timers.set(timer::lift_off, 50);
    timers.set(timer::engine_sound, 20);
    driving = driving_state::under_way;
  }
  if (start == takeoff_state::lifting) {
    // Over the 30 ticks until level_out this builds vspeed to about -12 and turns the nose up by
    // about 30.
    vspeed -= 0.4;
    image_angle += 1;
  }
  // lift_off set this flag. Counted from here, the base goes after 45 ticks and the hand-over
  // comes after 55, that is 30 to level out and 25 more.
  if (lifting == lifting_state::starting) {
    play_overlay<machine_animation>(w, "machine_animation_start", 1, 0.15);
    timers.set(timer::plane_animation, 8);
    timers.set(timer::level_out, 30);
    timers.set(timer::home_base_gone, 45);
    lifting = lifting_state::under_way;
  }
  if (start == takeoff_state::flying) {
    // Eases the angle a quarter of the way towards -vspeed: from 40 with vspeed -12 it becomes
    // (120 + 12) / 4 = 33. As vspeed then shrinks by a tenth a step, the machine settles towards
    // level flight.
    image_angle = (3 * image_angle - vspeed) / 4;
    vspeed *= 0.9;
  }
}

void master::on_timer(int k) {
  State& s = g();
  rt::World& w = world();
  rt::Audio& a = w.audio();
  switch (static_cast<timer>(k)) {
    case timer::lift_off:
      s.meny_hastighet = 1;
      start = takeoff_state::lifting;
      lifting = lifting_state::starting;
      a.stop(snd::sound_flying_diving);
      a.loop(snd::sound_flying_throttle);
      break;
    case timer::plane_animation:
      play_overlay<machine_animation>(w, "machine_animation_plane", 0, 0.5);
      break;
    case timer::level_out:
      start = takeoff_state::flying;
      timers.set(timer::hand_over, 25);
      a.stop(snd::sound_base);
      a.play(snd::sound_base_fade_out);
      break;
    case timer::hand_over:
      // The player takes over at the machine's exact position and the overlays switch to following
      // it. The master is only hidden, not destroyed, because its on_step still derives the layer
      // speeds.
      w.create<player>(x, y);
      machine_overlays_follow(w, follow_state::player);
      visible = false;
      a.stop(snd::sound_flying_throttle);
      break;
    case timer::replay_takeoff:
      // Setting start is enough to begin the drive; the next on_step sees it and arms the
      // remaining timers.
      start = takeoff_state::driving;
      a.play(snd::sound_flying_start);
      w.create<obsticle_spawner>(0, 0);
      s.autostart = 0;
      w.create<menu_button_pause>(vw(w) - 70, vy(w) + 100);
      break;
    case timer::exhaust:
      exhaust_puff<steam>(w, x, y, 7 + s.hastighet);
      // Puffs come twice as often once off the quay, and hiding the master at the hand-over ends
      // the chain.
      if (visible) timers.set(timer::exhaust, start >= takeoff_state::lifting ? 2 : 4);
      break;
    case timer::bob_rise:
      snurr = snurr_state::rising;
      timers.set(timer::bob_sink, 56);
      break;
    case timer::bob_sink:
      snurr = snurr_state::sinking;
      timers.set(timer::bob_rise, 55);
      break;
    case timer::base_sounds:
      if (s.new_game == 1) w.create<logo_screen>(0, 0);
      // Both boss loops end up stopped and at volume 0.
      a.play(snd::sound_boss_engine);
      a.set_volume(snd::sound_boss_engine, 0);
      a.stop(snd::sound_boss_engine);
      a.play(snd::sound_boss_crumbling);
      a.set_volume(snd::sound_boss_crumbling, 0);
      a.stop(snd::sound_boss_crumbling);
      // The test keeps a loop that is already sounding from being started a second time.
      if (!a.playing(snd::sound_base)) a.loop(snd::sound_base);
      break;
    case timer::engine_sound:
      a.loop(snd::sound_flying_diving);
      break;
    case timer::first_main_menu: {
      w.destroy_all<logo_screen>();
      // The aftermath takes the place of the menu here, so this branch clears new_game itself
      // before leaving. With new_game at 0, the next on_create plays the base's fade-in.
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
    case timer::home_base_gone:
      remove_home_base(w);
      break;
  }
}

}  // namespace game
