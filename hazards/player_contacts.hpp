// The machine's contacts with the medium's barriers and the laser gates.
#pragma once

namespace game {

class player;

// A fatal hit: the machine is wrecked (dying 1).
void kill_machine(player& p);

}  // namespace game
