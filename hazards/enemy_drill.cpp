#include "hazards/enemy_drill.hpp"

#include "core/base/sounds.hpp"
#include "hazards/arrow_signs.hpp"
#include "hazards/enemy_bullet.hpp"
#include "hazards/enemy_debris.hpp"
#include "player/drops.hpp"
#include "player/shots.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

// Where a digging drill throws its rocks from, about its middle.
constexpr double kRockLeft = -30, kRockRight = 20, kRockTop = -40, kRockBottom = 10;

}  // namespace

void throw_rock(rt::World& w, double left, double right, double top, double bottom) {
  rt::Random& r = w.rng();
  double px = r.random_range(left, right), py = r.random_range(top, bottom);
  w.create<enemy_drill_rock>(px, py, rt::Motion{4 + r.random(8), r.random(360)});
}

// ---- the drill

void enemy_drill::declare(rt::TypeDecl<enemy_drill>& d) {
  d.name("enemy_drill").z(depth::enemy);
  d.on_collision<arrow_up, enemy_drill>(&enemy_drill::touch_fresh_overlap);
  d.on_collision<ground_mine>(&enemy_drill::touch_ground_mine);
  d.on_collision<gadget_drill>(&enemy_drill::touch_mole_drill);
  d.on_collision<player>(&enemy_drill::touch_machine);
}

void enemy_drill::on_create() {
  sprite = world().assets().find_sprite("enemy_drill_sprite");
  image_index = kDiggingFrame;
  image_speed = 0;
  liv = 1;
  dying = enemy_dying_state::alive;
  digging = drill_digging_state::idle;
  visible = false;
  timers.set(timer::appear, kHidden);
  join_pause(*this, *this);
}

void enemy_drill::on_step() {
  if (!scroll_with_layer(*this, left_bound, g().hastighet7)) return;  // it stays put in the ground
  raise_fire_flag(world(), fire_flag::ground_mines);
  if (digging == drill_digging_state::digging) dig();
}

void enemy_drill::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::appear:
      appear();
      break;
    case timer::launch:
      launch();
      break;
    case timer::death:
      die();
      break;
  }
}

void enemy_drill::appear() {
  rt::World& w = world();
  image_angle = w.rng().random(360);
  image_xscale = image_yscale = kFirstScale;
  digging = drill_digging_state::digging;
  visible = true;
  w.audio().play(snd::sound_enemy_drill);
  timers.set(timer::launch, kDigFrames);
}

// One frame of digging in: a rock thrown, a hole where it will stand next,
// and the drill a little larger and further turned; the holes it touches
// take their size from it, so the crater grows with it.
void enemy_drill::dig() {
  rt::World& w = world();
  throw_rock(w, x + kRockLeft, x + kRockRight, y + kRockTop, y + kRockBottom);
  w.create<enemy_drill_hole>(x + hspeed, y);
  image_xscale += kGrowth;
  image_yscale += kGrowth;
  image_angle += kTurn;
}

// Its one shot goes only at a live machine; a drill that finds the machine
// hit stays closed.
void enemy_drill::launch() {
  rt::World& w = world();
  if (w.value_of<player>(&player::dying, dying_state::alive) == dying_state::alive) {
    w.create<enemy_bullet>(x, y);
    image_index = kLaunchFrame;
    image_speed = kLaunchSpeed;
  }
  digging = drill_digging_state::idle;
}

void enemy_drill::on_animation_end() {
  image_index = kRestFrame;
  image_speed = 0;
}

// The spawn-overlap rule: still hidden, it clears off an up arrow or
// another drill.
void enemy_drill::touch_fresh_overlap(rt::Instance&) {
  if (!paused() && !visible) destroy();
}

void enemy_drill::touch_ground_mine(ground_mine&) { start_death(kill_cause::ground_mine, 2); }

void enemy_drill::touch_mole_drill(gadget_drill&) { lose_life(kill_cause::gadget_drill, 2); }

// The machine is not hurt: it destroys a drill it touches. The boost's
// touch ends it the next frame, every frame of contact, dying or not.
void enemy_drill::touch_machine(player& p) {
  if (paused()) return;
  if (p.dying == dying_state::alive) start_death(kill_cause::machine, 5);
  if (p.kamikaze == kamikaze_state::boosting) {
    dying = enemy_dying_state::dying;
    timers.set(timer::death, 1);
  }
}

void enemy_drill::death_effects() {
  rt::World& w = world();
  scatter<sparks>(w, 7, x, y, 20, 20, 4, 20);
  scatter<enemy_drill_scrap>(w, 10, x, y, 50, 50, 2, 10);
  w.create<enemy_drill_black_hole>(x, y);
}

// ---- the crater's holes

void enemy_drill_hole::declare(rt::TypeDecl<enemy_drill_hole>& d) {
  d.name("enemy_drill_hole").z(depth::enemy_drill_hole);
  d.on_collision<enemy_drill>(&enemy_drill_hole::touch_drill);
}

void enemy_drill_hole::on_create() {
  sprite = world().assets().find_sprite("dirt_hole_sprite");
  image_index = 0;
  image_speed = 0;
  image_angle = world().rng().random(360);
  sized = sized_state::as_made;
  join_pause(*this, *this);
}

void enemy_drill_hole::on_step() {
  // It lies in the ground: it scrolls with it and goes left of its bound.
  scroll_with_layer(*this, left_bound, g().hastighet7);
}

void enemy_drill_hole::touch_drill(enemy_drill& d) {
  if (g().pause == pause_state::paused || sized == sized_state::sized) return;
  rt::Random& r = world().rng();
  image_xscale = d.image_xscale * (kLeast + r.random(kSpread));
  image_yscale = d.image_yscale * (kLeast + r.random(kSpread));
  sized = sized_state::sized;
}

// ---- the dark hole

void enemy_drill_black_hole::on_create() {
  rt::Random& r = world().rng();
  sprite = world().assets().find_sprite("dirt_hole_sprite");
  image_index = 0;
  image_speed = 0;
  image_xscale = r.random_range(1.75, 2.0);
  image_yscale = r.random_range(1.75, 2.0);
  image_angle = r.random(360);
  image_blend = rt::Rgb{kShade, kShade, kShade};
  join_pause(*this, *this);
}

void enemy_drill_black_hole::on_step() {
  // It lies in the ground: it scrolls with it and goes left of its bound.
  scroll_with_layer(*this, left_bound, g().hastighet7);
}

}  // namespace game
