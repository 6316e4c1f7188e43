// The machine's colour schemes: four skin strips per scheme replace the
// machine's four sprites.
#pragma once

#include <array>
#include <string_view>

#include "rt/world.hpp"

namespace game {

inline constexpr std::array<std::string_view, 8> kSchemeStems{
    "machine_yellow", "machine_usa",    "machine_shark",  "machine_camo",
    "machine_flames", "machine_flower", "machine_rocket", "machine_seafury"};
// The machine's sprites in the order their skin files replace them.
inline constexpr std::array<std::string_view, 4> kMachineSprites{"machine", "machine_plane_to_drill",
                                                                 "machine_plane_to_sub", "machine_sub_to_drill"};
inline constexpr std::array<std::string_view, 4> kSkinSuffixes{".png", "_plane_to_drill.png", "_plane_to_sub.png",
                                                               "_sub_to_drill.png"};

// Replaces the four machine sprites with scheme `scheme` (a whole 0..7).
// Every image is loaded first; if any is missing or unreadable nothing is
// replaced. Returns whether the sprites were replaced.
bool apply_color_scheme(rt::World& w, double scheme);
// The machine's collision shape: one pixel mask over all frames, limited to
// the box (12, 12) to (196, 71).
void set_machine_masks(rt::World& w);

}  // namespace game
