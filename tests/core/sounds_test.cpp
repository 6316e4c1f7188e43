// The sound table: the named numbers, what loops, and that every sound loads.
#include <gtest/gtest.h>

#include <set>

#include "core/game.hpp"
#include "core/sounds.hpp"
#include "game_fixture.hpp"

namespace game {
namespace {

TEST(Sounds, NamedNumbers) {
  struct Case {
    int number;
    std::string_view name;
  } cases[] = {{0, "sound_bubbles"},         {2, "music_1"},           {8, "music_7"},
               {9, "music_end"},             {10, "sound_boss_crumbling"}, {11, "sound_boss_engine"},
               {12, "sound_boss_exploding"}, {15, "sound_flying_throttle"}, {16, "sound_flying_diving"},
               {17, "sound_drilling_metal1"}, {20, "sound_digging"},    {25, "sound_saucer_charge"},
               {28, "sound_enemy_bullet"},   {30, "sound_base"},        {32, "sound_base_fade_in"},
               {34, "sound_menu_click"},     {58, "sound_mine_drop1"},  {60, "sound_mine_drop3"},
               {64, "sound_gas"},            {65, "sound_drone"},       {67, "sound_boost"}};
  for (const Case& c : cases) EXPECT_EQ(kSoundTable[static_cast<size_t>(c.number)].name, c.name);
  std::set<std::string_view> names;
  for (const SoundEntry& e : kSoundTable) names.insert(e.name);
  EXPECT_EQ(names.size(), 69u) << "every name once";
  for (std::string_view menu : {"sound_menu_back", "sound_menu_plate", "sound_menu_start"}) {
    int n = -1;
    for (const SoundEntry& e : kSoundTable)
      if (e.name == menu) n = e.number;
    EXPECT_TRUE(n >= 35 && n <= 37) << menu;
  }
}

TEST(Sounds, OnlyTheNamedSoundsLoop) {
  std::set<std::string_view> looped = {"sound_bubbles", "sound_flying_throttle", "sound_flying_diving",
                                       "sound_digging", "sound_base",            "sound_gas",
                                       "sound_drone",   "sound_boost",           "sound_boss_engine",
                                       "sound_boss_crumbling", "music_end"};
  for (const SoundEntry& e : kSoundTable) EXPECT_EQ(e.looped, looped.count(e.name) == 1) << e.name;
}

TEST(Sounds, EverySoundDecodesWithALength) {
  testing::Launch l;
  l.start();
  for (const rt::SoundInfo& s : l.w().assets().sounds()) {
    SCOPED_TRACE(s.name);
    EXPECT_GT(s.length_frames, 0);
  }
  EXPECT_EQ(l.w().assets().sounds().size(), 69u);
}

}  // namespace
}  // namespace game
