/*
 * Counts the frames of the final mission and announces the boss through distance_reached, which
 * other code reads through the free function of the same name. The count stops at kDistance and
 * also stands still while paused or once the player has reached the plate state. Drawing depends
 * on the boss's state, not on the count.
 */
#include "missions/meter_final.hpp"

#include "player/player.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {
// The icon's centre above the bottom edge of the view.
constexpr double kIconAboveBottom = 60;
constexpr rt::Rgb kFaint{128, 128, 128};
constexpr double kFaintAlpha = 0.5;
}  // namespace

double distance_reached(rt::World& w) { return w.value_of<meter_final>(&meter_final::distance_reached, 0.0); }

void meter_final::on_create() { join_pause(*this, *this); }

void meter_final::on_step() {
  if (g().pause == pause_state::paused) return;
  if (world().value_of<player>(&player::dying, 0.0) < dying_state::plate && count < kDistance) count += 1;
  // The count stays at kDistance from then on, so the test for counting is what keeps a later
  // boss_fight from being set back to reached.
  if (count == kDistance && distance_reached == distance_reached_state::counting) distance_reached = distance_reached_state::reached;
}

void meter_final::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  if (g().pause == pause_state::paused || w.value_of<player>(&player::dying, 0.0) >= dying_state::plate) return;
  const master_vars* m = run().controller(w);
  double boss = m ? m->klara_bossen : boss_state::not_beaten;
  if (boss >= boss_state::beaten) return;
  bool lit = boss == boss_state::bursting;
  d.sprite(w.assets().find_sprite("boss_icon_sprite"), 0, w.view().w / 2.0, w.view().h - kIconAboveBottom, 1, 1, 0,
           lit ? rt::kWhite : kFaint, lit ? 1 : kFaintAlpha);
}

}  // namespace game
