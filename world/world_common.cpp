/*
 * Keeps one random stream per world, found by the world's address and seeded with a draw from the
 * world's own generator.
 */
#include "world/world_common.hpp"

#include <unordered_map>

namespace game {

namespace {
std::unordered_map<const rt::World*, rt::Random>& streams() {
  static std::unordered_map<const rt::World*, rt::Random> s;
  return s;
}
}  // namespace

rt::Random& scenery_rng(rt::World& w) { return streams()[&w]; }

void reseed_scenery_rng(rt::World& w) {
  streams()[&w].seed(static_cast<std::uint64_t>(w.rng().irandom(2147483646)));
}

}  // namespace game
