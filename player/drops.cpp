/*
 * Runs the gas, the net and the ground mine from creation to end. For each, on_create sets the
 * looks and starts the timers, on_step changes them a little unless the game is paused, and
 * on_timer brings the next stage, the next tunnel hole or the end. Net and mine are also destroyed
 * once they pass left_bound, and a collision breaks them up. Their random numbers come from the
 * world's own stream, so an added or reordered draw changes what later draws get.
 */
#include "player/drops.hpp"

#include <algorithm>

#include "core/base/media.hpp"
#include "core/base/sounds.hpp"
#include "hazards/enemies.hpp"
#include "player/shots.hpp"
#include "world/world_common.hpp"

namespace game {

// ---- the gas

void erosive_gase::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("steam_sprite");
  image_index = static_cast<double>(r.irandom(2));
  image_speed = 0;
  random_size = 0.15 + r.random(0.25);
  image_xscale = image_yscale = random_size;
  image_angle = r.random(360);
  image_alpha = 1;
  shade = static_cast<double>(100 + r.irandom(20));
  image_blend = rt::Rgb{shade, 1.7 * shade, shade};
  lethal = lethal_state::lethal;
  timers.set(timer::life_end, kLife);
  timers.set(timer::harmless, kLethal);
  join_pause(*this, *this);
}

void erosive_gase::on_step() {
  if (g().pause == pause_state::paused) return;
  // Fifty of these steps, the length of kLife, add 2 to the scale and take the alpha from 1 to 0;
  // the floor at zero absorbs rounding.
  image_xscale += 0.04;
  image_yscale += 0.04;
  image_alpha = std::max(0.0, image_alpha - 0.02);
}

void erosive_gase::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::life_end:
      destroy();
      break;
    case timer::harmless:
      lethal = lethal_state::spent;
      break;
  }
}

// ---- the net

void net::declare(rt::TypeDecl<net>& d) {
  d.name("net").z(depth::net);
  d.on_collision<enemy_shark>(&net::catch_shark);
  d.on_collision<enemy_jellyfish>(&net::catch_jellyfish);
}

void net::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("net_sprite");
  image_index = 0;
  image_speed = 0;
  image_xscale = 0.4;
  image_yscale = 0.2;
  image_angle = 0;
  random_spin = w.rng().random(0.2) - 0.1;
  leathal = leathal_state::armed;
  dying = net_dying_state::empty;
  unfold = unfold_state::growing_tall;
  // Made above the machine, it may start above the surface: the tint is
  // taken as it comes, held within the colour's range.
  image_blend = depth_tint(y, media::surface);
  darkness = image_blend.g;
  timers.set(timer::unfold, 10);
  join_pause(*this, *this);
}

void net::on_step() {
  if (g().pause == pause_state::paused) return;
  if (x < left_bound) {
    destroy();
    return;
  }
  y = std::clamp(y, kTop, kBottom);
  image_angle += random_spin;
  // Ten steps take the height from 0.2 to 1.1, then five take the width from 0.4 to 1 and the
  // height back to 1, so these amounts and the timer values 10 and 5 belong together.
  if (unfold == unfold_state::growing_tall) {
    image_yscale += 0.09;
  } else if (unfold == unfold_state::spreading) {
    image_xscale += 0.12;
    image_yscale -= 0.02;
  }
  // Five steps, as after a shark, shrink an unfolded net from 1 to 0; the three after a jellyfish
  // leave it at 0.4.
  if (dying == net_dying_state::caught) {
    image_xscale -= 0.2;
    image_yscale -= 0.2;
  }
}

void net::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::unfold:
      if (unfold == unfold_state::growing_tall) {
        unfold = unfold_state::spreading;
        timers.set(timer::unfold, 5);
      } else {
        unfold = unfold_state::unfolded;
      }
      break;
    case timer::break_up: {
      rt::World& w = world();
      rt::Random& r = w.rng();
      for (int i = 0; i < 5; ++i) {
        double px = x - 30 + r.random(30), py = y - 40 + r.random(80);
        // The braces fix the order of the two draws, speed before direction; as plain function
        // arguments their order would be open.
        w.create<bullet_scrap>(px, py, rt::Motion{2 + r.random(10), r.random(360)});
      }
      destroy();
      break;
    }
  }
}

// Only the first catch counts on the net's side; whatever it touches after
// changes nothing.
void net::first_catch(double break_after) {
  // Later touches must not set break_up again, or a lasting contact would keep putting the end
  // off.
  if (dying != net_dying_state::empty) return;
  dying = net_dying_state::caught;
  rt::World& w = world();
  rt::Random& r = w.rng();
  if (r.chance(3)) {
    w.audio().play(snd::sound_net_hit1);
  } else {
    w.audio().play(r.chance(2) ? snd::sound_net_hit2 : snd::sound_net_hit3);
  }
  timers.set(timer::break_up, break_after);
}

void net::catch_shark(rt::Instance&) { first_catch(5); }
void net::catch_jellyfish(rt::Instance&) { first_catch(3); }

// ---- the ground mine

void ground_mine::declare(rt::TypeDecl<ground_mine>& d) {
  d.name("ground_mine").z(depth::ground_mine);
  d.on_collision<enemy_drill, enemy_bullet>(&ground_mine::hit_enemy);
}

void ground_mine::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("ground_mine_sprite");
  image_index = 0;
  image_speed = 0;
  init_hspeed = 2;
  image_angle = w.rng().random(90) - 45;
  timers.set(timer::hole, 5);
  join_pause(*this, *this);
}

void ground_mine::on_timer(int k) {
  if (static_cast<timer>(k) != timer::hole) return;
  world().create<enemy_drill_hole>(x, y);
  timers.set(timer::hole, 5);
}

void ground_mine::on_step() {
  if (g().pause == pause_state::paused) return;
  if (x < left_bound) {
    destroy();
    return;
  }
  image_angle += 5;
  // Set anew in each unpaused step so that the mine follows changes of the scroll: with hastighet7
  // at -5 it moves at -3, gaining 2 on the ground marks.
  hspeed = g().hastighet7 + init_hspeed;
  // Only the sinking or rising stops; y is not pulled back, so the mine runs on just past the line
  // it crossed.
  if (y > kBottom) vspeed = 0;
  if (y < kTop) vspeed = 0;
}

void ground_mine::hit_enemy(rt::Instance&) {
  impact_puff(world(), x, y);
  destroy();
}

}  // namespace game
