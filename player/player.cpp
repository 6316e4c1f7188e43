#include "player/player.hpp"

#include <algorithm>

#include "player/machine_overlays.hpp"
#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/tutorial_object.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/enemies.hpp"
#include "hazards/enemy_spawners.hpp"
#include "menus/run_end_buttons.hpp"
#include "missions/trackers.hpp"
#include "player/effects.hpp"
#include "player/gadget_boost.hpp"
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

// The medium boundaries: the water surface and the ground line.
constexpr double kSurface = 640, kGround = 1124;

constexpr player::Medium kAir{0.6, -1.2, 16, 2, 2}, kWater{0.5, -1.0, 12, 2, 2},
    kUnderground{0.7, -1.4, 18, 2.5, 3};
constexpr double kWingGravity = 0.375, kWingThrust = -0.75;

template <class F>
void each_overlay(rt::World& w, F&& f) {
  w.each<machine_animation>([&](machine_animation& m) { f(static_cast<rt::Instance&>(m)); });
  w.each<machine_propeller>([&](machine_propeller& m) { f(static_cast<rt::Instance&>(m)); });
}

}  // namespace

double& player::total(int t) { return g().total[static_cast<size_t>(t)]; }

bool player::klara_bossen() const {
  const master_vars* m = run_control(world()).controller(world());
  return m && m->klara_bossen != 0;
}

void player::on_create() {
  rt::World& w = world();
  State& s = g();
  rt::Audio& a = w.audio();

  join_pause(*this, *this);

  run().create_camera(w);
  run().create_music(w);
  w.create<achievement_controller>(0, 0);

  // The workshop has been opened: the run's end reads 3 (never saved).
  if (s.visa_hint_workshop == 2) s.visa_hint_workshop = 3;

  kamikaze = s.gadget[Gadget::kamikaze] > 0 ? 1 : 0;
  throttle = 0;
  temp_gadget_batteri = s.gadget[Gadget::batteri];
  digging = dying = drilling = dive = invulnerable = 0;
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

  timers.set(5, 1);
  timers.set(8, 2);
  timers.set(4, 10);

  kills_ufos = kills_mines = kills_sharks = kills_jellyfishes = kills_drills = kills_bullets = 0;
  kills_with_gas = kills_with_torpedoes = kills_with_nets = kills_with_drills = kills_with_mines = 0;
  kills_indirectly = 0;
  pickups_nuts = pickups_spring = pickups_battery = pickups_gas = pickups_barrel = pickups_safe = 0;
  pickups_engine = 0;
  times_in_water = times_in_ground = session_underground_weapons = 0;
  times_in_air = 1;

  // Last, so that their creation may read every field above.
  if (s.visa_tutorial == 1) w.create<tutorial_object>(0, 0);
  create_mission_tracker(w, static_cast<int>(s.mission_current));
}

void player::set_form(Form f) {
  rt::World& w = world();
  sprite = spr_.machine;
  image_index = f;
  image_speed = 0;
  static constexpr const char* kAnimation[] = {"machine_animation_plane", "machine_animation_sub", nullptr};
  static constexpr const char* kPropeller[] = {"machine_propeller_on", "machine_propeller_sub",
                                               "machine_propeller_drill"};
  if (kAnimation[f]) {
    rt::SpriteId s = w.assets().find_sprite(kAnimation[f]);
    w.each<machine_animation>([&](machine_animation& m) {
      m.sprite = s;
      m.visible = true;
    });
  }
  rt::SpriteId p = w.assets().find_sprite(kPropeller[f]);
  w.each<machine_propeller>([&](machine_propeller& m) {
    m.sprite = p;
    m.visible = true;
  });
}

void player::start_transform(rt::SpriteId strip, double from, double speed) {
  sprite = strip;
  image_index = from;
  image_speed = speed;
  each_overlay(world(), [](rt::Instance& o) { o.visible = false; });
  timers.set(11, 6);
}

void player::start_drill_through(bool from_air_enemy) {
  if (drilling != 0) return;
  start_transform(from_air_enemy ? spr_.plane_to_drill : spr_.sub_to_drill, 0, 0.5);
}

// A strip played to its end rests on its last picture: frame 2 forward,
// frame 0 backward, until the transform's end swaps the sprite.
void player::on_animation_end() {
  if (sprite == spr_.machine) return;
  image_index = image_speed > 0 ? 2 : 0;
}

void player::on_step() {
  if (g().pause == 1) return;
  State& s = g();
  fire_bullets = fire_torpedos = fire_ground_mines = 0;
  if (dying < 2 && s.visa_tutorial == 0 && s.hastighet < 7) s.hastighet += 0.0015;
  if (x >= 1500) return;  // a boosted wreck flies on in a straight line

  bool held = world().touch_held();
  if (y < kSurface) {
    air_block(held);
  } else if (y < kGround) {
    water_block(held);
  } else {
    underground_block(held);
  }
  tint_by_depth();
  wreck_lift();
}

void player::air_block(bool held) {
  rt::Audio& a = world().audio();
  if (dying < 2) total(total_air_distance) += 1;
  if (dive == 1) {  // surfacing
    dive = 0;
    total(total_transforms) += 1;
    times_in_air += 1;
    vspeed -= 20;
    a.stop(snd::sound_bubbles);
    if (!klara_bossen()) a.play(snd::sound_surface);
    timers.set(5, 1);
  }
  fall(kAir);
  if (drilling == 0 && shows(submarine)) start_transform(spr_.plane_to_sub, 2, -0.5);
  steer(kAir, held);

  // The ceiling: a climb is damped harder the higher it gets.
  if (vspeed < 0) {
    if (y < 200) vspeed /= 1.2;
    if (y < 185) vspeed /= 1.5;
    if (y < 170) vspeed /= 3;
    if (y < 160) vspeed = 0;
  }

  if (dying == 0 && !klara_bossen()) {
    if (throttle == 1) {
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
  if (dying < 2) total(total_water_distance) += 1;
  if (digging == 1) {  // up from underground
    timers.set(1, 1);
    vspeed -= 20;
    w.each<machine_animation>([](machine_animation& m) { m.visible = true; });
    digging = 0;
    total(total_transforms) += 1;
    times_in_water += 1;
    if (!klara_bossen()) a.loop(snd::sound_bubbles);
    a.stop(snd::sound_digging);
  }
  if (dive == 0) {  // in from the air
    dive = 1;
    total(total_transforms) += 1;
    times_in_water += 1;
    a.stop(snd::sound_flying_throttle);
    a.stop(snd::sound_flying_diving);
    vspeed += 20;
    if (!klara_bossen() && dying < 2) {
      a.play(snd::sound_dive);
      for (int i = 0; i < 30; ++i) {
        double bx = x + r.random(130), by = y + 40 - r.random(75);
        double speed = 9 + r.random(8), dir = 170 + r.random(40);
        w.create<bubble>(bx, by, rt::Motion{speed, dir});
      }
      if (dying == 0) a.loop(snd::sound_bubbles);
    }
  }
  // The trail: three bubbles a frame, whatever state the machine is in.
  double v = vspeed;
  auto trail = [&](double bx, double by) {
    double speed = 9 + r.random(8), dir = 175 + r.random(10);
    w.create<bubble>(bx, by, rt::Motion{speed, dir});
  };
  {
    double bx = x + r.random(60), by = y + 10 + 2 * v - r.random(30);
    trail(bx, by);
  }
  {
    double bx = x - 100 + r.random(10), by = y - 10 - 3 * v - r.random(10);
    trail(bx, by);
  }
  trail(x + 4, y);

  fall(kWater);
  if (drilling == 0 && shows(plane)) start_transform(spr_.plane_to_sub, 0, 0.5);
  steer(kWater, held);
  tilt(kWater);
}

void player::underground_block(bool held) {
  rt::World& w = world();
  rt::Audio& a = w.audio();
  rt::Random& r = w.rng();
  if (dying < 2) total(total_underground_distance) += 1;
  if (digging == 0) {  // digging in
    digging = drilling = 1;
    total(total_transforms) += 1;
    times_in_ground += 1;
    start_transform(spr_.sub_to_drill, 0, 0.5);
    vspeed += 20;
    a.stop(snd::sound_bubbles);
    if (!klara_bossen() && dying == 0) a.loop(snd::sound_digging);
  }
  double v = vspeed;
  {
    double rx = x + 25 + r.random(55), ry = y + 3 * v + 20 - r.random(60);
    double speed = 5 + r.random(10), dir = 100 + r.random(70);
    w.create<dirt_rock>(rx, ry, rt::Motion{speed, dir});
  }
  if (v > 0) {
    w.create<dirt_hole>(x + 40 - v, y - 13 + 2.5 * v);
  } else {
    w.create<dirt_hole>(x + 40 + v, y - 13 + 3 * v);
  }

  fall(kUnderground);
  if (y > 1600) vspeed /= 2;  // the floor
  if (y > 1620) vspeed = 0;
  steer(kUnderground, held);
  tilt(kUnderground);
}

bool player::shows(Form f) const { return sprite == spr_.machine && image_index == static_cast<double>(f); }

void player::fall(const Medium& m) {
  vspeed += m.gravity + (dying == 0 ? kWingGravity * g().gadget[Gadget::vinge] : 0);
  vspeed = std::min(vspeed, m.limit);
}

void player::steer(const Medium& m, bool held) {
  throttle = held ? 1 : 0;
  if (held && dying == 0) vspeed += m.thrust + kWingThrust * g().gadget[Gadget::vinge];
  vspeed = std::max(vspeed, -m.limit);
}

void player::tilt(const Medium& m) {
  image_angle = vspeed > 0 ? 360 - m.tilt_sinking * vspeed : -m.tilt_climbing * vspeed;
}

void player::tint_by_depth() {
  if (y > kSurface) {
    image_blend = depth_tint(y, kSurface);
    darkness = image_blend.g;
  } else {
    image_blend = rt::kWhite;
  }
}

// A boosting machine, or a boost-armed wreck, glides level to a halt.
void player::wreck_lift() {
  if (dying <= 0 || kamikaze <= 0) return;
  if (y > kGround) {
    vspeed -= 0.7;
  } else if (y > kSurface) {
    vspeed -= 0.5;
  } else {
    vspeed -= 0.6;
  }
  vspeed *= 0.9;
  if (y < 160) vspeed = 0;
  if (y > 1620) vspeed = 0;
}

void player::on_timer(int k) {
  switch (k) {
    case 1:
      drill_return();
      break;
    case 4:
      timers.set(4, 12);
      break;
    case 3:
      mission_plate();
      break;
    case 5:
      timers.set(5, 2);
      if (dying == 0 && y < kSurface) exhaust_puff<steam>();
      if (dying > 0) dying_smoke();
      break;
    case 6:
      end_run();
      break;
    case 7:
      invulnerable = 0;
      break;
    case 9: {  // the boost's blast
      rt::Audio& a = world().audio();
      a.stop(snd::sound_boost);
      a.play(snd::sound_boost_fade_out);
      world().destroy_all<gadget_boost>();
      explosion_sound(y > kSurface && y < kGround);
      explosion_burst(true);
      kamikaze = 0;
      timers.set(3, 70);
      break;
    }
    case 8:
      world().audio().stop(snd::sound_gas);
      break;
    case 11:
      end_transform();
      break;
    default:
      break;
  }
}

// A puff from the exhaust, blown back behind the machine.
template <class Puff>
void player::exhaust_puff() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  double px = x + 4 + r.random(4), py = y - 2 + r.random(4);
  double speed = 9 + r.random(8), dir = 175 + r.random(10);
  w.create<Puff>(px, py, rt::Motion{speed, dir});
}

void player::dying_smoke() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  if (kamikaze > 0) {
    // The boost's smoke stays where it was made, moving with the ground.
    double px = x - 90 + r.random(20), py = y - 20 + r.random(10) - 2 * vspeed;
    w.create<steam_dying>(px, py, rt::Motion{g().hastighet7, 0});
  } else {
    exhaust_puff<steam_dying>();
  }
}

void player::end_transform() {
  bool forward = image_speed > 0;
  if (sprite == spr_.plane_to_sub) {
    set_form(forward ? submarine : plane);
  } else if (sprite == spr_.plane_to_drill) {
    if (forward) {
      set_form(drill);
    } else if (y < kSurface) {
      set_form(plane);
    } else {
      start_transform(spr_.plane_to_sub, 0, 0.5);
    }
  } else if (sprite == spr_.sub_to_drill) {
    if (forward) {
      set_form(drill);
    } else if (y < kSurface) {
      start_transform(spr_.plane_to_sub, 2, -0.5);
    } else if (y < kGround) {
      set_form(submarine);
    } else {
      start_transform(spr_.sub_to_drill, 0, 0.5);
    }
  }
}

void player::drill_return() {
  rt::Audio& a = world().audio();
  total(total_transforms) += 1;
  each_overlay(world(), [](rt::Instance& o) { o.visible = false; });
  if (a.playing(snd::sound_digging)) a.stop(snd::sound_digging);
  if (y < kSurface) {
    start_transform(spr_.plane_to_drill, 2, -0.5);
  } else if (y < kGround) {
    start_transform(spr_.sub_to_drill, 2, -0.5);
  }
  drilling = 0;
}

// ---- hits and dying ----

void player::declare_enemy_contacts(rt::TypeDecl<player>& d) {
  d.on_collision<laser>(&player::on_laser);
  d.on_collision<mine>(&player::on_mine);
  d.on_collision<enemy_bullet>(&player::on_enemy_bullet);
  d.on_collision<enemy_jellyfish>(&player::on_jellyfish);
  d.on_collision<enemy_torpedo>(&player::on_torpedo);
  d.on_collision<saucer>(&player::on_saucer);
  d.on_collision<enemy_shark>(&player::on_shark);
  d.on_collision<boss_body_straight, boss_body_straight_end1, boss_body_straight_end2, boss_body_straight_end3>(
      &player::on_boss_body);
}

void player::on_laser(rt::Instance&) {
  if (g().pause != 1) hazard_hit(Cause::laser);
}
void player::on_mine(rt::Instance&) {
  if (g().pause != 1) hazard_hit(Cause::mine);
}
void player::on_enemy_bullet(rt::Instance&) {
  if (g().pause != 1) hazard_hit(Cause::enemy_bullet);
}
void player::on_jellyfish(rt::Instance&) {
  if (g().pause != 1) hazard_hit(Cause::jellyfish);
}
void player::on_torpedo(rt::Instance& t) {
  if (g().pause != 1 && static_cast<enemy_torpedo&>(t).shot > 0) hazard_hit(Cause::torpedo);
}
void player::on_saucer(rt::Instance&) {
  if (g().pause != 1) drill_through(true);
}
void player::on_shark(rt::Instance&) {
  if (g().pause != 1) drill_through(false);
}
void player::on_boss_body(rt::Instance&) {
  if (g().pause != 1) drill_through_boss();
}

namespace {

// The sounds a fatal hit silences, by cause.
void stop_for_cause(rt::Audio& a, player::Cause c) {
  using C = player::Cause;
  switch (c) {
    case C::gate:
      for (int n : {snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_bubbles, snd::sound_digging})
        a.stop(n);
      break;
    case C::laser:
      for (int n : {snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_bubbles, snd::sound_gas})
        a.stop(n);
      break;
    case C::mine:
      for (int n : {snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_gas}) a.stop(n);
      break;
    case C::enemy_bullet:
      a.stop(snd::sound_digging);
      break;
    case C::jellyfish:
    case C::torpedo:
      a.stop(snd::sound_bubbles);
      break;
  }
}

}  // namespace

void player::explosion_sound(bool water) {
  rt::Audio& a = world().audio();
  rt::Random& r = world().rng();
  if (water) {
    a.play(r.chance(2) ? snd::sound_explosion_water1 : snd::sound_explosion_water2);
  } else if (r.chance(3)) {
    a.play(snd::sound_explosion_air1);
  } else {
    a.play(r.chance(2) ? snd::sound_explosion_air2 : snd::sound_explosion_air3);
  }
}

// Sparks, smoke balls and machine parts thrown in every direction; the
// boost's blast throws the parts first.
void player::explosion_burst(bool blast_order) {
  rt::World& w = world();
  rt::Random& r = w.rng();
  auto at = [&](auto make, double speed_base, double speed_range) {
    double px = x + 30 - r.random(60), py = y + 6 - r.random(40);
    double speed = speed_base + r.random(speed_range), dir = r.random(360);
    make(px, py, rt::Motion{speed, dir});
  };
  auto sparks_ = [&] {
    for (int i = 0; i < 10; ++i) at([&](double a, double b, rt::Motion m) { w.create<sparks>(a, b, m); }, 4, 8);
  };
  auto smoke = [&] {
    for (int i = 0; i < 5; ++i)
      at([&](double a, double b, rt::Motion m) { w.create<explosion_player>(a, b, m); }, 6, 3);
  };
  auto parts_ = [&] {
    for (int i = 0; i < 10; ++i) at([&](double a, double b, rt::Motion m) { w.create<parts>(a, b, m); }, 2, 10);
  };
  if (blast_order) {
    parts_();
    sparks_();
    smoke();
  } else {
    sparks_();
    smoke();
    parts_();
  }
}

void player::instant_death() {
  if (dying != 0) return;
  rt::World& w = world();
  rt::Audio& a = w.audio();
  dying = 1;
  run().cancel_pause_request(w);
  explosion_burst(false);
  w.create<machine_hit>(x, y);
  hspeed = g().hastighet7;
  run().stop_music(w);
  stop_for_cause(a, Cause::gate);
  a.play(snd::sound_dying);
  explosion_sound(y > kSurface && y < kGround);
  timers.set(3, 70);
}

void player::hazard_hit(Cause c) {
  if (dying != 0 || invulnerable != 0) return;
  rt::World& w = world();
  rt::Audio& a = w.audio();
  if (temp_gadget_batteri > 0) {
    w.create<machine_hit>(x, y);
    temp_gadget_batteri -= 1;
    a.play(snd::sound_dying);
    invulnerable = 1;
    timers.set(7, 30);
    return;
  }
  dying = 1;
  run().cancel_pause_request(w);
  w.create<machine_hit>(x, y);
  run().stop_music(w);
  stop_for_cause(a, c);
  a.play(snd::sound_dying);
  if (kamikaze == 1) {
    double level = std::clamp(g().gadget[Gadget::kamikaze], 1.0, 3.0);
    hspeed = 9 / level;
    timers.set(9, 71 * level);
    a.loop(snd::sound_boost);
    w.create<gadget_boost>(x, y);
    kamikaze = 2;
    return;
  }
  explosion_burst(false);
  explosion_sound(c == Cause::jellyfish || c == Cause::torpedo);
  hspeed = g().hastighet4;
  timers.set(3, 70);
}

void player::drill_through(bool saucer_contact) {
  if (dying != 0) return;
  rt::World& w = world();
  rt::Audio& a = w.audio();
  rt::Random& r = w.rng();
  if (drilling == 0) {
    start_drill_through(saucer_contact);
    total(total_transforms) += 1;
  }
  drilling = 1;
  if (!a.playing(snd::sound_drilling_metal1) && !a.playing(snd::sound_drilling_metal2) &&
      !a.playing(snd::sound_drilling_metal3)) {
    if (r.chance(3)) {
      a.play(snd::sound_drilling_metal1);
    } else {
      a.play(r.chance(2) ? snd::sound_drilling_metal2 : snd::sound_drilling_metal3);
    }
  }
  timers.set(1, 15);
  double px = x + 60 + r.random(20), py = y - r.random(20);
  rt::Motion m{2 + r.random(10), r.random(360)};
  if (saucer_contact) {
    w.create<saucer_scrap>(px, py, m);
  } else {
    w.create<enemy_shark_scrap>(px, py, m);
  }
}

void player::drill_through_boss() {
  if (y > 1000) y -= 6;
  if (y < 740) y += 6;
  y = std::clamp(y, 710.0, 1030.0);
  if (dying != 0) return;
  rt::Audio& a = world().audio();
  if (drilling == 0) {
    start_drill_through(false);
    total(total_transforms) += 1;
  }
  drilling = 1;
  if (!a.playing(snd::sound_digging)) a.loop(snd::sound_digging);
  timers.set(1, 15);
}

// Timer 3: the wreck has fallen; the mission plate shows.
void player::mission_plate() {
  State& s = g();
  dying = 2;
  world().audio().play(snd::sound_menu_plate);
  timers.set(6, s.mission_current == mission_eternity ? 1 : 90);
}

void player::on_draw_screen(rt::Draw& d) {
  State& s = g();
  if (s.pause != 0) return;
  rt::World& w = world();
  double vw = w.view().w, vh = w.view().h;
  const master_vars* m = run().controller(w);
  double boss = m ? m->klara_bossen : 0;
  if (dying < 2 && s.visa_tutorial == 0 && boss < 2)
    d.number(s.font_numbers, s.score, vw - 33, vh - 86, rt::HAlign::right, rt::VAlign::top);
  if (dying == 2 && s.mission_current != mission_eternity) {
    d.sprite(w.assets().find_sprite("menu_plate_row1_sprite"), 0, vw / 2, vh / 2 - 35);
    const char* key = s.mission == s.mission_current ? "text_mission_failed" : "text_mission_completed";
    d.text(s.font_text, s.text(key), vw / 2, vh / 2 - 20, rt::HAlign::center, rt::VAlign::top);
  }
}

// ---- the end of the run ----

void player::end_run() {
  rt::World& w = world();
  State& s = g();
  dying = 3;
  s.meny_hastighet = 0;
  w.destroy_all<machine_hit>();
  w.destroy_all<enemy_air_spawner>();
  w.destroy_all<enemy_water_spawner>();
  w.destroy_all<enemy_drill_spawner>();
  run().remove_pause_button(w);

  post_score_and_sync(w);
  settle_run_scores(s);

  // Replay and exit, or a due workshop hint over the results; the workshop
  // plate and the result plate.
  create_run_end_set(w);
}

}  // namespace game
