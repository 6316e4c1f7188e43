// The machine's contacts with the tube barriers and the laser gates.
#include "player/player.hpp"

namespace game {

void player::declare_medium_contacts(rt::TypeDecl<player>&) {}

}  // namespace game
