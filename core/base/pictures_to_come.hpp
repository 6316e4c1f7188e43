// Sprite names the game already draws whose pictures come with the entities
// still to be built: the water and underground enemies, as the mission
// briefings show them.
// Looking one up finds nothing and is no error until its art lands; then its
// name leaves this list (a test fails on a name listed here that has an
// entry in the asset table, or that the code no longer draws).
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 5> kPicturesToCome{
    "enemy_shark_sprite",
    "enemy_jellyfish_sprite",
    "enemy_jellyfish_blob_sprite",
    "enemy_drill_sprite",
    "enemy_bullet_sprite",
};

}  // namespace game
