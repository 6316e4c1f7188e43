#include "hazards/shark.hpp"

#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "hazards/enemy_debris.hpp"
#include "player/drops.hpp"
#include "player/effects.hpp"
#include "player/shots.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

// The sway keeps within about a degree of level.
constexpr double kLevel = 1, kSpin = 0.2;
constexpr double kBubbleSpread = 30, kBubbleLag = 4, kBubbleTilt = 3;

// 10 to 40 frames.
double ten_to_forty(rt::Random& r) { return 10 + static_cast<double>(r.irandom(30)); }

}  // namespace

void enemy_shark::declare(rt::TypeDecl<enemy_shark>& d) {
  d.name("enemy_shark").z(depth::enemy);
  d.on_collision<net>(&enemy_shark::touch_net);
  d.on_collision<torped>(&enemy_shark::touch_torpedo);
  d.on_collision<player>(&enemy_shark::touch_machine);
  d.on_collision<enemy_torpedo>(&enemy_shark::touch_own_torpedo);
}

void enemy_shark::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("enemy_shark_sprite");
  image_index = 0;
  image_speed = 0;
  liv = kLives;
  dying = enemy_dying_state::alive;
  egenhastighet = 1 + r.random(0.5);
  prev_hastighet7 = -g().hastighet7;
  random_spin = r.random(kSpin) - kSpin / 2;
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  timers.set(timer::torpedo, ten_to_forty(r));
  timers.set(timer::sway, ten_to_forty(r));
  join_pause(*this, *this);
}

void enemy_shark::on_step() {
  if (paused()) return;
  if (x < left_bound) {
    destroy();
    return;
  }
  rt::World& w = world();
  rt::Random& r = w.rng();
  raise_fire_flag(w, fire_flag::torpedos);
  hspeed = paced_hspeed(g(), egenhastighet, prev_hastighet7);
  image_angle += random_spin;
  // A bubble from the tail every frame, trailing a little slower than the shark.
  double by = y - kBubbleSpread / 2 + r.random(kBubbleSpread) - kBubbleTilt * image_angle;
  w.create<bubble>(x + kTailX, by, rt::Motion{-hspeed - kBubbleLag, 175 + r.random(10)});
}

void enemy_shark::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::torpedo:
      launch_torpedo();
      break;
    case timer::sway:
      sway();
      break;
    case timer::death:
      die();
      break;
  }
}

// Past a degree either way it turns back; near level it drifts either way.
void enemy_shark::sway() {
  rt::Random& r = world().rng();
  if (image_angle > kLevel) {
    random_spin = -r.random(kSpin);
  } else if (image_angle < -kLevel) {
    random_spin = r.random(kSpin);
  } else {
    random_spin = r.random(kSpin) - kSpin / 2;
  }
  timers.set(timer::sway, ten_to_forty(r));
}

// Only while the machine is alive; the shark's own state is not asked, so a
// dying one still hangs its torpedo, and takes it along at once.
void enemy_shark::launch_torpedo() {
  rt::World& w = world();
  if (w.value_of<player>(&player::dying, dying_state::alive) != dying_state::alive) return;
  w.create<enemy_torpedo>(x + kTorpedoX, y + kTorpedoY, horizontal_motion(hspeed));
  w.audio().play(snd::sound_saucer_charge);
}

// A net that has caught nothing yet takes as many lives as its level and is
// spent on this shark.
void enemy_shark::touch_net(net& n) {
  if (liv <= 0 || dying != enemy_dying_state::alive || n.leathal != leathal_state::armed) return;
  liv -= run_level(g(), Gadget::fiskenet);
  n.leathal = leathal_state::used;
  if (liv <= 0) start_death(kill_cause::net, 2);
}

// A torpedo takes a life, dying or not; the last life starts the death.
void enemy_shark::touch_torpedo(torped&) { lose_life(kill_cause::torpedo, 2); }

// The machine drills through: a live machine ends the shark whatever its
// lives, and so does the boost.
void enemy_shark::touch_machine(player& p) {
  if (!paused()) drilled_through(p);
}

// A dying shark takes its torpedo along while the torpedo hangs under it; a
// fired one flies on.
void enemy_shark::touch_own_torpedo(enemy_torpedo& t) {
  if (paused() || dying != enemy_dying_state::dying) return;
  if (t.shot == shot_state::growing) t.destroy();
}

void enemy_shark::death_effects() {
  rt::World& w = world();
  scatter<sparks>(w, 10, x, y, 20, 20, 4, 20);
  scatter<enemy_shark_scrap>(w, 15, x, y, 100, 40, 2, 10);
  plume<bubble>(w, 30, x, y, 6 + g().hastighet, 4);  // faster with the pace
}

// ---- the torpedo

void enemy_torpedo::on_create() {
  sprite = world().assets().find_sprite("enemy_torpedo_sprite");
  image_index = 0;
  image_speed = 0;
  image_xscale = 0.1;
  image_yscale = 0.3;
  image_angle = 0;
  shot = shot_state::growing;
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  timers.set(timer::fire, kGrowing);
  join_pause(*this, *this);
}

void enemy_torpedo::on_step() {
  if (g().pause == pause_state::paused) return;
  if (x < left_bound) {
    destroy();
    return;
  }
  if (shot == shot_state::growing) {
    image_xscale += 0.01666;
    image_yscale += 0.0333;
  } else if (shot == shot_state::stretching) {
    image_xscale += 0.1;
    image_yscale -= 0.1;
  } else if (shot == shot_state::settling) {
    image_xscale -= 0.05;
    image_yscale += 0.05;
  }
}

void enemy_torpedo::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::fire:
      shot = shot_state::stretching;
      hspeed -= kKick;
      world().audio().play(snd::sound_saucer_fire);
      timers.set(timer::settle, kStage);
      break;
    case timer::settle:
      shot = shot_state::settling;
      timers.set(timer::settled, kStage);
      break;
    case timer::settled:
      shot = shot_state::settled;
      break;
  }
}

}  // namespace game
