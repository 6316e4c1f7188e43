// The machine's flight through the three media, its transforms and its HUD;
// its hits and dying are in player/hits.cpp, the run's end in
// player/run_end.cpp.
#include "player/player.hpp"

#include <algorithm>

#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/tutorial_object.hpp"
#include "missions/trackers.hpp"
#include "player/effects.hpp"
#include "player/machine_overlays.hpp"
#include "world/bubble.hpp"
#include "world/world_common.hpp"

namespace game {

// Per medium: gravity (the wing gadget adds its share while alive), thrust of
// a held touch, the vertical speed limit, and the tilt per unit of speed
// while sinking and while climbing.
struct player::Medium {
  double gravity, thrust, limit, tilt_sinking, tilt_climbing;
};

namespace {

// Thrust is twice gravity and opposite, so holding lifts as hard as letting go sinks: in the air
// 0.6 against 0.6 - 1.2 = -0.6. The wing values keep that ratio: at level 2 the two are 1.35 and
// -1.35.
constexpr player::Medium kAir{0.6, -1.2, 16, 2, 2}, kWater{0.5, -1.0, 12, 2, 2},
    kUnderground{0.7, -1.4, 18, 2.5, 3};
constexpr double kWingGravity = 0.375, kWingThrust = -0.75;

}  // namespace

// Returns a reference, so callers count in place; t must be one of the total_ constants.
double& player::total(int t) { return g().total[static_cast<size_t>(t)]; }

// True for any state other than not_beaten; without a controller it is false. The flight code uses
// it to hold back its own sounds.
bool player::klara_bossen() const {
  const master_vars* m = run_control(world()).controller(world());
  return m && m->klara_bossen != boss_state::not_beaten;
}

void player::on_create() {
  rt::World& w = world();
  State& s = g();
  rt::Audio& a = w.audio();

  join_pause(*this, *this);

  run().create_camera(w);
  run().create_music(w);
  w.create<achievement_controller>(0, 0);

  // The workshop has been opened: the run's end reads "a run since" (never saved).
  if (s.visa_hint_workshop == visa_hint_workshop_state::opened) s.visa_hint_workshop = visa_hint_workshop_state::second_due;

  kamikaze = run_level(s, Gadget::kamikaze) > 0 ? kamikaze_state::armed : kamikaze_state::none;
  throttle = throttle_state::released;
  // A copy for this run: hazard_hit counts it down, one charge a hit.
  temp_gadget_batteri = run_level(s, Gadget::batteri);
  digging = digging_state::above_ground;
  dying = dying_state::alive;
  drilling = drilling_state::stowed;
  dive = dive_state::in_air;
  invulnerable = invulnerable_state::no;
  fire_bullets = fire_torpedos = fire_ground_mines = 0;

  const rt::Assets& as = w.assets();
  spr_.machine = as.find_sprite("machine");
  spr_.plane_to_sub = as.find_sprite("machine_plane_to_sub");
  spr_.plane_to_drill = as.find_sprite("machine_plane_to_drill");
  spr_.sub_to_drill = as.find_sprite("machine_sub_to_drill");
  sprite = spr_.machine;
  image_index = 0;
  image_speed = 0;

  a.loop(snd::sound_flying_diving);

  timers.set(timer::exhaust_or_drop, 1);
  timers.set(timer::gas_silence, 2);
  timers.set(timer::forward_fire, 10);

  kills_ufos = kills_mines = kills_sharks = kills_jellyfishes = kills_drills = kills_bullets = 0;
  kills_with_gas = kills_with_torpedoes = kills_with_nets = kills_with_drills = kills_with_mines = 0;
  kills_indirectly = 0;
  pickups_nuts = pickups_spring = pickups_battery = pickups_gas = pickups_barrel = pickups_safe = 0;
  pickups_engine = 0;
  times_in_water = times_in_ground = session_underground_weapons = 0;
  // The run starts in the air, and air_block counts only a return from the water, so the first
  // stay is counted here.
  times_in_air = 1;

  // Last, so that their creation may read every field above.
  if (s.visa_tutorial == 1) w.create<tutorial_object>(0, 0);
  create_mission_tracker(w, static_cast<int>(s.mission_current));
}

void player::set_form(Form f) {
  rt::World& w = world();
  sprite = spr_.machine;
  // The form is the picture's index in the machine sprite and also indexes the two tables below,
  // so the order of Form, pictures and tables must agree.
  image_index = f;
  image_speed = 0;
  static constexpr const char* kAnimation[] = {"machine_animation_plane", "machine_animation_sub", nullptr};
  static constexpr const char* kPropeller[] = {"machine_propeller_on", "machine_propeller_sub",
                                               "machine_propeller_drill"};
  // The drill has no moving parts picture, so that overlay stays hidden, as start_transform left
  // it.
  if (kAnimation[f]) show_overlay<machine_animation>(w, kAnimation[f]);
  show_overlay<machine_propeller>(w, kPropeller[f]);
}

// Plays a three-picture strip, forward from 0 or backward from 2. At half a picture a step it
// takes the six frames of the timer, after which end_transform settles the form. The overlays are
// hidden meanwhile, and set_form shows them again.
void player::start_transform(rt::SpriteId strip, double from, double speed) {
  sprite = strip;
  image_index = from;
  image_speed = speed;
  set_machine_overlays_visible(world(), false);
  timers.set(timer::transform_end, 6);
}

// Acts only on a stowed drill, so callers must call it before they set drilling to out.
void player::start_drill_through(bool from_air_enemy) {
  if (drilling != drilling_state::stowed) return;
  start_transform(from_air_enemy ? spr_.plane_to_drill : spr_.sub_to_drill, 0, 0.5);
}

// A strip played to its end rests on its last picture: frame 2 forward,
// frame 0 backward, until the transform's end swaps the sprite.
void player::on_animation_end() {
  if (sprite == spr_.machine) return;
  image_index = image_speed > 0 ? 2 : 0;
}

// One medium's block runs per step, chosen by height: exactly at the surface is water, exactly at
// the ground line is underground. Each block sees a crossing by comparing its medium with the
// flags dive and digging, left from earlier steps. wreck_lift comes last because it takes back the
// gravity that the block has added.
void player::on_step() {
  if (g().pause == pause_state::paused) return;
  State& s = g();
  fire_bullets = fire_torpedos = fire_ground_mines = 0;
  // The speed creeps up to about 7, at 0.0015 a step: from 5 that takes some 1334 steps. The
  // tutorial keeps it constant.
  if (dying < dying_state::plate && s.visa_tutorial == 0 && s.hastighet < 7) s.hastighet += 0.0015;
  if (x >= 1500) return;  // a boosted wreck flies on in a straight line

  bool held = world().touch_held();
  if (y < media::surface) {
    air_block(held);
  } else if (y < media::ground) {
    water_block(held);
  } else {
    underground_block(held);
  }
  tint_by_depth();
  wreck_lift();
}

void player::air_block(bool held) {
  rt::Audio& a = world().audio();
  if (dying < dying_state::plate) total(total_air_distance) += 1;
  // The flag is cleared at once, so the kick and the counts happen once per surfacing.
  if (dive == dive_state::below_surface) {  // surfacing
    dive = dive_state::in_air;
    total(total_transforms) += 1;
    times_in_air += 1;
    // The kick overshoots on purpose of the limits below: from -5 it gives -25, which steer cuts
    // to -16, the fastest climb in the air.
    vspeed -= 20;
    a.stop(snd::sound_bubbles);
    if (!klara_bossen()) a.play(snd::sound_surface);
    timers.set(timer::exhaust_or_drop, 1);
  }
  fall(kAir);
  // shows() is true only for a form at rest, so a strip already under way isn't started again on
  // each step.
  if (drilling == drilling_state::stowed && shows(submarine)) start_transform(spr_.plane_to_sub, 2, -0.5);
  steer(kAir, held);

  // The ceiling: a climb is damped harder the higher it gets.
  if (vspeed < 0) {
    // The divisions add up: at y 165 a climb of -10 becomes -8.3, then -5.6, then -1.9. They
    // follow steer, so a held touch can't push the machine through the ceiling.
    if (y < 200) vspeed /= 1.2;
    if (y < 185) vspeed /= 1.5;
    if (y < 170) vspeed /= 3;
    if (y < 160) vspeed = 0;
  }

  // Exactly one of the two flight loops should sound, so each is started only when silent and
  // stops the other. A dying machine, or one facing the boss, leaves both alone.
  if (dying == dying_state::alive && !klara_bossen()) {
    if (throttle == throttle_state::held) {
      if (!a.playing(snd::sound_flying_throttle)) {
        a.loop(snd::sound_flying_throttle);
        a.stop(snd::sound_flying_diving);
      }
    } else if (!a.playing(snd::sound_flying_diving)) {
      a.loop(snd::sound_flying_diving);
      a.stop(snd::sound_flying_throttle);
    }
  }
  tilt(kAir);
}

void player::water_block(bool held) {
  rt::World& w = world();
  rt::Audio& a = w.audio();
  rt::Random& r = w.rng();
  if (dying < dying_state::plate) total(total_water_distance) += 1;
  if (digging == digging_state::underground) {  // up from underground
    // The drill folds one frame later in drill_return, which finds the machine in the water and
    // plays the submarine strip backward.
    timers.set(timer::drill_return, 1);
    vspeed -= 20;
    set_overlay_visible<machine_animation>(w, true);
    digging = digging_state::above_ground;
    total(total_transforms) += 1;
    times_in_water += 1;
    if (!klara_bossen()) a.loop(snd::sound_bubbles);
    a.stop(snd::sound_digging);
  }
  if (dive == dive_state::in_air) {  // in from the air
    dive = dive_state::below_surface;
    total(total_transforms) += 1;
    times_in_water += 1;
    a.stop(snd::sound_flying_throttle);
    a.stop(snd::sound_flying_diving);
    // fall caps this at the water's limit, so a plunge at 5 goes on at 12, or 11 with the touch
    // held and no wings.
    vspeed += 20;
    if (!klara_bossen() && dying < dying_state::plate) {
      a.play(snd::sound_dive);
      for (int i = 0; i < 30; ++i) {
        double bx = x + r.random(130), by = y + 40 - r.random(75);
        double speed = 9 + r.random(8), dir = 170 + r.random(40);
        w.create<bubble>(bx, by, rt::Motion{speed, dir});
      }
      if (dying == dying_state::alive) a.loop(snd::sound_bubbles);
    }
  }
  // The trail: three bubbles a frame, whatever state the machine is in.
  double v = vspeed;
  auto trail = [&](double bx, double by) {
    double speed = 9 + r.random(8), dir = 175 + r.random(10);
    w.create<bubble>(bx, by, rt::Motion{speed, dir});
  };
  {
    // The multiples of v tilt the trail with the machine: sinking at 10, the front bubbles start 0
    // to 30 below y and the rear ones 40 to 50 above it. v is read after a crossing's kick but
    // before fall limits it, so it can be larger for one frame.
    double bx = x + r.random(60), by = y + 10 + 2 * v - r.random(30);
    trail(bx, by);
  }
  {
    double bx = x - 100 + r.random(10), by = y - 10 - 3 * v - r.random(10);
    trail(bx, by);
  }
  trail(x + 4, y);

  fall(kWater);
  if (drilling == drilling_state::stowed && shows(plane)) start_transform(spr_.plane_to_sub, 0, 0.5);
  steer(kWater, held);
  tilt(kWater);
}

void player::underground_block(bool held) {
  rt::World& w = world();
  rt::Audio& a = w.audio();
  rt::Random& r = w.rng();
  if (dying < dying_state::plate) total(total_underground_distance) += 1;
  if (digging == digging_state::above_ground) {  // digging in
    digging = digging_state::underground;
    drilling = drilling_state::out;
    total(total_transforms) += 1;
    times_in_ground += 1;
    // Called directly, because drilling is already out and start_drill_through would refuse.
    start_transform(spr_.sub_to_drill, 0, 0.5);
    vspeed += 20;
    a.stop(snd::sound_bubbles);
    if (!klara_bossen() && dying == dying_state::alive) a.loop(snd::sound_digging);
  }
  double v = vspeed;
  {
    double rx = x + 25 + r.random(55), ry = y + 3 * v + 20 - r.random(60);
    double speed = 5 + r.random(10), dir = 100 + r.random(70);
    w.create<dirt_rock>(rx, ry, rt::Motion{speed, dir});
  }
  // Either branch moves the hole left by the size of v, and only the height differs: at v 10 it
  // lies at x + 30, y + 12, at v -10 at x + 30, y - 43.
  if (v > 0) {
    w.create<dirt_hole>(x + 40 - v, y - 13 + 2.5 * v);
  } else {
    w.create<dirt_hole>(x + 40 + v, y - 13 + 3 * v);
  }

  fall(kUnderground);
  if (y > 1600) vspeed /= 2;  // the floor
  // The floor is applied before steer, so a held touch can still lift the machine off it.
  if (y > 1620) vspeed = 0;
  steer(kUnderground, held);
  tilt(kUnderground);
}

// The exact comparison holds because set_form stores a whole number and stops the animation.
bool player::shows(Form f) const { return sprite == spr_.machine && image_index == static_cast<double>(f); }

void player::fall(const Medium& m) {
  // Wings weigh only while alive; wreck_lift counts on a wreck having the plain gravity of its
  // medium.
  vspeed += m.gravity + (dying == dying_state::alive ? kWingGravity * run_level(g(), Gadget::vinge) : 0);
  vspeed = std::min(vspeed, m.limit);
}

void player::steer(const Medium& m, bool held) {
  throttle = held ? throttle_state::held : throttle_state::released;
  if (held && dying == dying_state::alive) vspeed += m.thrust + kWingThrust * run_level(g(), Gadget::vinge);
  // fall caps the sinking and this caps the climb, so steer has to follow fall.
  vspeed = std::max(vspeed, -m.limit);
}

void player::tilt(const Medium& m) {
  // Sinking gives an angle just under 360, climbing one above 0: in the air a vspeed of 10 gives
  // 340 and -10 gives 20.
  image_angle = vspeed > 0 ? 360 - m.tilt_sinking * vspeed : -m.tilt_climbing * vspeed;
}

void player::tint_by_depth() {
  if (y > media::surface) {
    image_blend = depth_tint(y, media::surface);
    darkness = image_blend.g;
  } else {
    // darkness isn't touched here, so in the air it keeps its last value from below.
    image_blend = rt::kWhite;
  }
}

void player::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::drill_return:
      drill_return();
      break;
    case timer::forward_fire:
      forward_fire();
      break;
    case timer::mission_plate:
      mission_plate();
      break;
    case timer::exhaust_or_drop:
      exhaust_or_drop();
      break;
    case timer::end_of_run:
      end_run();
      break;
    case timer::invulnerable_end:
      invulnerable = invulnerable_state::no;
      break;
    case timer::boost_blast:
      boost_blast();
      break;
    case timer::gas_silence:
      world().audio().stop(snd::sound_gas);
      break;
    case timer::transform_end:
      end_transform();
      break;
  }
}

void player::dying_smoke() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  if (kamikaze > kamikaze_state::none) {
    // The boost's smoke stays where it was made, moving with the ground.
    double px = x - 90 + r.random(20), py = y - 20 + r.random(10) - 2 * vspeed;
    w.create<steam_dying>(px, py, rt::Motion{g().hastighet7, 0});
  } else {
    exhaust_puff<steam_dying>(w, x, y, kExhaustSpeed);
  }
}

void player::end_transform() {
  // Read before set_form resets the speed to 0. on_animation_end holds the picture but leaves the
  // speed, so its sign still tells the direction.
  bool forward = image_speed > 0;
  if (sprite == spr_.plane_to_sub) {
    set_form(forward ? submarine : plane);
  } else if (sprite == spr_.plane_to_drill) {
    if (forward) {
      set_form(drill);
    } else if (y < media::surface) {
      set_form(plane);
    } else {
      start_transform(spr_.plane_to_sub, 0, 0.5);
    }
  } else if (sprite == spr_.sub_to_drill) {
    if (forward) {
      set_form(drill);
    } else if (y < media::surface) {
      start_transform(spr_.plane_to_sub, 2, -0.5);
    } else if (y < media::ground) {
      set_form(submarine);
    } else {
      // Back under the ground before the fold ended: the drill comes out again.
      start_transform(spr_.sub_to_drill, 0, 0.5);
    }
  }
}

void player::drill_return() {
  rt::Audio& a = world().audio();
  total(total_transforms) += 1;
  set_machine_overlays_visible(world(), false);
  if (a.playing(snd::sound_digging)) a.stop(snd::sound_digging);
  // The medium at this moment decides what the drill folds back into, whichever form it came out
  // of. Both strips run backward from their last picture, and end_transform finishes the change.
  if (y < media::surface) {
    start_transform(spr_.plane_to_drill, 2, -0.5);
  } else if (y < media::ground) {
    start_transform(spr_.sub_to_drill, 2, -0.5);
  }
  drilling = drilling_state::stowed;
}

// ---- the HUD

void player::on_draw_screen(rt::Draw& d) {
  State& s = g();
  if (s.pause != pause_state::running) return;
  rt::World& w = world();
  double vw = w.view().w, vh = w.view().h;
  const master_vars* m = run().controller(w);
  // Without a controller the boss counts as not beaten, so the score still shows.
  double boss = m ? m->klara_bossen : boss_state::not_beaten;
  if (dying < dying_state::plate && s.visa_tutorial == 0 && boss < boss_state::beaten)
    d.number(s.font_numbers, s.score, vw - 33, vh - 86, rt::HAlign::right, rt::VAlign::top);
  if (dying == dying_state::plate && s.mission_current != mission_eternity) {
    d.sprite(w.assets().find_sprite("menu_plate_row1_sprite"), 0, vw / 2, vh / 2 - 35);
    // An unchanged mission means failure: with mission_current 4, a mission still at 4 reads as
    // failed and any other value as completed.
    const char* key = s.mission == s.mission_current ? "text_mission_failed" : "text_mission_completed";
    d.text(s.font_text, s.text(key), vw / 2, vh / 2 - 20, rt::HAlign::center, rt::VAlign::top);
  }
}

}  // namespace game
