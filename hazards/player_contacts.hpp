// The machine's contacts with the medium's barriers and the laser gates.
#pragma once

namespace game {

class player;

// The laser gate's fatal hit: the machine is wrecked at once (dying 1),
// whatever its charges.
void kill_machine(player& p);

}  // namespace game
