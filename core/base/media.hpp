// The run's three media by room y: the air above the water surface, the
// water down to the ground line, the ground below it.
#pragma once

namespace game::media {

inline constexpr double surface = 640;
inline constexpr double ground = 1124;

}  // namespace game::media
