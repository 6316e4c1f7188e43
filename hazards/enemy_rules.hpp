// The rules every enemy of a run shares.
//
// STAND-IN: only the auto-fire rule so far; the death protocol, the pace
// rule and the spawn-overlap rule join it with the enemies themselves.
#pragma once

#include "rt/world.hpp"

namespace game {

// The machine's three auto-fire flags, one per medium.
enum class fire_flag { bullets, torpedos, ground_mines };

// The auto-fire rule: every step of an enemy that is not skipped for the
// pause raises its medium's flag of `player` (saucers and mines the bullets,
// jellyfish and sharks the torpedoes, enemy drills the ground mines). The
// machine clears the flags at the start of its own step, which runs first,
// so a flag stands while at least one enemy of its kind is about.
void raise_fire_flag(rt::World& w, fire_flag f);

}  // namespace game
