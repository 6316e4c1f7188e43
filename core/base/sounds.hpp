// The game's sound table: every sound by number, with its name and whether it
// loops. This is the one place that ties names to numbers; handlers, the
// volume presets and the stop lists name a sound through the constants in
// game::snd.
#pragma once

#include <array>
#include <string_view>

namespace game {

// X(number, name, looped)
#define SCRAPDIVE_SOUNDS(X) \
  X(0, sound_bubbles, true) \
  X(1, sound_dive, false) \
  X(2, music_1, false) \
  X(3, music_2, false) \
  X(4, music_3, false) \
  X(5, music_4, false) \
  X(6, music_5, false) \
  X(7, music_6, false) \
  X(8, music_7, false) \
  X(9, music_end, true) \
  X(10, sound_boss_crumbling, true) \
  X(11, sound_boss_engine, true) \
  X(12, sound_boss_exploding, false) \
  X(13, sound_dying, false) \
  X(14, sound_flying_start, false) \
  X(15, sound_flying_throttle, true) \
  X(16, sound_flying_diving, true) \
  X(17, sound_drilling_metal1, false) \
  X(18, sound_drilling_metal2, false) \
  X(19, sound_drilling_metal3, false) \
  X(20, sound_digging, true) \
  X(21, sound_surface, false) \
  X(22, sound_explosion_air1, false) \
  X(23, sound_explosion_air2, false) \
  X(24, sound_explosion_air3, false) \
  X(25, sound_saucer_charge, false) \
  X(26, sound_enemy_drill, false) \
  X(27, sound_saucer_vaporize, false) \
  X(28, sound_enemy_bullet, false) \
  X(29, sound_saucer_fire, false) \
  X(30, sound_base, true) \
  X(31, sound_base_fade_out, false) \
  X(32, sound_base_fade_in, false) \
  X(33, sound_pickup, false) \
  X(34, sound_menu_click, false) \
  X(35, sound_menu_back, false) \
  X(36, sound_menu_plate, false) \
  X(37, sound_menu_start, false) \
  X(38, sound_explosion_water1, false) \
  X(39, sound_explosion_water2, false) \
  X(40, sound_explosion_water3, false) \
  X(41, sound_explosion_water4, false) \
  X(42, sound_pickup_scrap1, false) \
  X(43, sound_pickup_scrap2, false) \
  X(44, sound_pickup_scrap3, false) \
  X(45, sound_pickup_scrap4, false) \
  X(46, sound_torpedo1, false) \
  X(47, sound_torpedo2, false) \
  X(48, sound_torpedo3, false) \
  X(49, sound_bullet1, false) \
  X(50, sound_bullet2, false) \
  X(51, sound_bullet3, false) \
  X(52, sound_net_drop1, false) \
  X(53, sound_net_drop2, false) \
  X(54, sound_net_drop3, false) \
  X(55, sound_bullet_hit1, false) \
  X(56, sound_bullet_hit2, false) \
  X(57, sound_bullet_hit3, false) \
  X(58, sound_mine_drop1, false) \
  X(59, sound_mine_drop2, false) \
  X(60, sound_mine_drop3, false) \
  X(61, sound_net_hit1, false) \
  X(62, sound_net_hit2, false) \
  X(63, sound_net_hit3, false) \
  X(64, sound_gas, true) \
  X(65, sound_drone, true) \
  X(66, sound_drone_fade_out, false) \
  X(67, sound_boost, true) \
  X(68, sound_boost_fade_out, false)

// One row of the table below. The name is a view of a string literal made by the preprocessor, so
// it lives as long as the program and needs no owner.
struct SoundEntry {
  int number;
  std::string_view name;
  bool looped;
};

// Turns one X line into one row: #name makes the identifier itself the string, so X(64, sound_gas,
// true) becomes {64, "sound_gas", true}. The comma at its end separates the rows, and the one left
// after the last row is allowed in a braced list.
#define SCRAPDIVE_SOUND_ENTRY(n, name, looped) SoundEntry{n, #name, looped},
// The size is written out, so a new sound needs it raised as well: a row too many does not
// compile, while a row too few leaves a zeroed last entry, which the order check below catches.
inline constexpr std::array<SoundEntry, 69> kSoundTable{{SCRAPDIVE_SOUNDS(SCRAPDIVE_SOUND_ENTRY)}};
#undef SCRAPDIVE_SOUND_ENTRY

// Sound numbers by name: snd::sound_gas is 64.
namespace snd {
// The second expansion of the same list makes each name a compile-time int, so a constant and its
// table row cannot drift apart. A name used twice would be defined twice here and stop the build.
#define SCRAPDIVE_SOUND_NUMBER(n, name, looped) inline constexpr int name = n;
SCRAPDIVE_SOUNDS(SCRAPDIVE_SOUND_NUMBER)
#undef SCRAPDIVE_SOUND_NUMBER
}  // namespace snd

// Tests that each row's number equals its index, which lets kSoundTable be indexed directly by a
// snd constant. Were the line for 5 removed, index 5 would hold number 6 and the result would be
// false; a repeated 5 would put 5 at index 6 and fail too.
constexpr bool sound_table_in_order() {
  for (size_t i = 0; i < kSoundTable.size(); ++i)
    if (kSoundTable[i].number != static_cast<int>(i)) return false;
  return true;
}
// Checked while compiling, so a misnumbered list never reaches a running game.
static_assert(sound_table_in_order(), "the sound table lists every number once, in order");

}  // namespace game
