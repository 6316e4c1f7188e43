#include "hazards/boss_spawner.hpp"

#include "hazards/boss_body_end.hpp"
#include "hazards/boss_body_front.hpp"
#include "hazards/boss_effects.hpp"
#include "hazards/boss_parts.hpp"

namespace game {

namespace {

// Pieces, wings and body segments stand 128 apart.
constexpr double kPiece = 128;
constexpr int kRunPieces = 10, kWingMiddles = 5, kPlainSegments = 27, kSecondRunPieces = 5;

template <class... Types>
void drive_at(rt::World& w, double speed) {
  (w.each<Types>([speed](Types& t) { t.hspeed = speed; }), ...);
}

}  // namespace

void boss_spawner::on_create() {
  join_pause(*this, *this);
  update_speed();
  assemble();
}

void boss_spawner::update_speed() {
  const State& s = g();
  boss_hastighet = s.pause == pause_state::paused ? 0 : 2 + s.hastighet4;
}

// In this order; pieces made later are drawn over earlier ones of the same
// depth, so each segment and pipe laps over its left neighbour.
void boss_spawner::assemble() {
  rt::World& w = world();
  const double sx = x, sy = y;
  const double px = sx + pipes_x, py = sy + pipes_y;
  w.create<boss_pipes_end>(px, py);
  w.create<boss_pipes_end>(px, py + 470);
  for (int k = 1; k <= kRunPieces; ++k) w.create<boss_pipes_straight>(px + kPiece * k, py);
  for (int k = 1; k <= kRunPieces; ++k) w.create<boss_pipes_straight>(px + kPiece * k, py + 470);
  w.create<boss_pipes_corner_up>(px + 1408, py + 18);
  w.create<boss_pipes_corner_down>(px + 1408, py + 470);
  w.create<boss_pipes_t>(px + 1426, py + 244);
  w.create<boss_pipes_straight_side>(px + 1554, py + 146);
  w.create<boss_pipes_straight_side>(px + 1554, py + 342);
  w.create<boss_pipes_straight>(px + 1554, py + 235);
  w.create<boss_pipes_start>(px + 1682, py + 235);

  w.create<boss_wing_back>(sx, sy + 384);
  for (int k = 1; k <= kWingMiddles; ++k) w.create<boss_wing_solid>(sx + kPiece * k, sy + 384);
  w.create<boss_wing_side>(sx + 768, sy + 384);

  const double bx = sx + body_x, by = sy + body_y;
  w.create<boss_body_end>(bx, by);
  for (int k = 1; k <= kPlainSegments; ++k) w.create<boss_body_straight>(bx + kPiece * k, by);
  w.create<boss_body_straight_end1>(bx + 3584, by);
  w.create<boss_body_straight_end2>(bx + 3712, by);
  w.create<boss_body_straight_end3>(bx + 3840, by);
  w.create<boss_body_front>(bx + 3968, by);

  for (int k = 0; k < kSecondRunPieces; ++k) w.create<boss_pipes_straight>(sx + 1408 + kPiece * k, sy + 526);
  w.create<boss_pipes_start>(sx + 2048, sy + 526);
}

// Runs while paused too: a speed of 0 holds the end segments, which take
// no part in the pause.
void boss_spawner::on_step() {
  update_speed();
  drive_at<boss_body_end, boss_body_front, boss_body_straight, boss_body_straight_end1, boss_body_straight_end2,
            boss_body_straight_end3, boss_pipes_corner_down, boss_pipes_corner_up, boss_pipes_end, boss_pipes_start,
            boss_pipes_straight, boss_pipes_straight_side, boss_pipes_t, boss_wing_back, boss_wing_side,
            boss_wing_solid, boss_crack>(world(), boss_hastighet);
}

}  // namespace game
