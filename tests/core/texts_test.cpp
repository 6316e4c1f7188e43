// The two language files: every key the game reads, only characters the text
// font can draw, and every line short enough for the plate it is drawn on.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rt/assets.hpp"
#include "rt/draw.hpp"
#include "rt/engine.hpp"
#include "sdl/image_io.hpp"
#include "rt/ini.hpp"

namespace {

namespace fs = std::filesystem;

// Every text the game reads, in the order the language files list them.
constexpr std::array<std::string_view, 410> kKeys = {
    "text_score_head", "text_score_this", "text_score_last", "text_score_best", "text_score_gamecenter",
    "test_score_new_best", "text_leaderboard", "text_tutorial_control1_1", "text_tutorial_control1_2",
    "text_tutorial_control2_1", "text_tutorial_control3_1", "text_tutorial_control3_2",
    "text_tutorial_control3_3", "text_tutorial_workshop1_1", "text_tutorial_workshop1_2",
    "text_tutorial_workshop1_3", "text_tutorial_workshop2_1", "text_tutorial_workshop2_2",
    "text_tutorial_workshop2_3", "text_credits_head1", "text_credits_head2", "text_credits_body1",
    "text_credits_body2", "text_credits_body3", "text_credits_body4", "text_credits_body5",
    "text_credits_body6", "text_reset_head", "text_reset_body1", "text_reset_body2", "text_exit",
    "text_exit_body", "text_ok", "text_cancel", "text_mission_completed", "text_mission_failed",
    "text_mission_continue", "text_mission_return", "text_mission_ufohunt_head", "text_mission_ufohunt_body1",
    "text_mission_ufohunt_body2", "text_mission_ufohunt_foot", "text_mission_stockpile_head",
    "text_mission_stockpile_body1", "text_mission_stockpile_body2", "text_mission_stockpile_foot",
    "text_mission_sharkattack_head", "text_mission_sharkattack_body1", "text_mission_sharkattack_body2",
    "text_mission_sharkattack_foot", "text_mission_fishingrod_head", "text_mission_fishingrod_body1",
    "text_mission_fishingrod_body2", "text_mission_fishingrod_foot", "text_mission_airwaves_head",
    "text_mission_airwaves_body1", "text_mission_airwaves_body2", "text_mission_airwaves_foot",
    "text_mission_maintenance_head", "text_mission_maintenance_body1", "text_mission_maintenance_body2",
    "text_mission_maintenance_foot", "text_mission_festivity_head", "text_mission_festivity_body1",
    "text_mission_festivity_body2", "text_mission_festivity_foot", "text_mission_mole_head",
    "text_mission_mole_body1", "text_mission_mole_body2", "text_mission_mole_foot", "text_mission_engine_head",
    "text_mission_engine_body1", "text_mission_engine_body2", "text_mission_engine_foot",
    "text_mission_tunneling_head", "text_mission_tunneling_body1", "text_mission_tunneling_body2",
    "text_mission_tunneling_foot", "text_mission_drone_head", "text_mission_drone_body1",
    "text_mission_drone_body2", "text_mission_drone_foot", "text_mission_surveillance_head",
    "text_mission_surveillance_body1", "text_mission_surveillance_body2", "text_mission_surveillance_foot",
    "text_mission_detonate_head", "text_mission_detonate_body1", "text_mission_detonate_body2",
    "text_mission_detonate_foot", "text_mission_submarine_head", "text_mission_submarine_body1",
    "text_mission_submarine_body2", "text_mission_submarine_foot", "text_mission_catching_head",
    "text_mission_catching_body1", "text_mission_catching_body2", "text_mission_catching_foot",
    "text_mission_drill_head", "text_mission_drill_body1", "text_mission_drill_body2",
    "text_mission_drill_foot", "text_mission_propeller_head", "text_mission_propeller_body1",
    "text_mission_propeller_body2", "text_mission_propeller_foot", "text_mission_secret_head",
    "text_mission_secret_body1", "text_mission_secret_body2", "text_mission_secret_foot",
    "text_mission_transforming_head", "text_mission_transforming_body1", "text_mission_transforming_body2",
    "text_mission_transforming_foot", "text_mission_final_head", "text_mission_final_body1",
    "text_mission_final_body2", "text_mission_final_foot", "text_mission_aftermath_head",
    "text_mission_aftermath_body1", "text_mission_aftermath_body2", "text_mission_aftermath_foot",
    "text_mission_lotsofbolts_head", "text_mission_lotsofbolts_body1", "text_mission_lotsofbolts_body2",
    "text_mission_lotsofbolts_foot", "text_mission_robot_head", "text_mission_robot_body1",
    "text_mission_robot_body2", "text_mission_robot_foot", "text_mission_battery_head",
    "text_mission_battery_body1", "text_mission_battery_body2", "text_mission_battery_foot",
    "text_mission_digger_head", "text_mission_digger_body1", "text_mission_digger_body2",
    "text_mission_digger_foot", "text_mission_dog_head", "text_mission_dog_body1", "text_mission_dog_body2",
    "text_mission_dog_foot", "text_mission_gas_head", "text_mission_gas_body1", "text_mission_gas_body2",
    "text_mission_gas_foot", "text_mission_torpedoes_head", "text_mission_torpedoes_body1",
    "text_mission_torpedoes_body2", "text_mission_torpedoes_foot", "text_mission_attackdrills_head",
    "text_mission_attackdrills_body1", "text_mission_attackdrills_body2", "text_mission_attackdrills_foot",
    "text_mission_sensitivity_head", "text_mission_sensitivity_body1", "text_mission_sensitivity_body2",
    "text_mission_sensitivity_foot", "text_mission_nets_head", "text_mission_nets_body1",
    "text_mission_nets_body2", "text_mission_nets_foot", "text_mission_mines_head", "text_mission_mines_body1",
    "text_mission_mines_body2", "text_mission_mines_foot", "text_mission_descend_head",
    "text_mission_descend_body1", "text_mission_descend_body2", "text_mission_descend_foot",
    "text_mission_ascend_head", "text_mission_ascend_body1", "text_mission_ascend_body2",
    "text_mission_ascend_foot", "text_mission_airshow_head", "text_mission_airshow_body1",
    "text_mission_airshow_body2", "text_mission_airshow_foot", "text_mission_underground_head",
    "text_mission_underground_body1", "text_mission_underground_body2", "text_mission_underground_foot",
    "text_mission_nemo_head", "text_mission_nemo_body1", "text_mission_nemo_body2", "text_mission_nemo_foot",
    "text_mission_vertical_head", "text_mission_vertical_body1", "text_mission_vertical_body2",
    "text_mission_vertical_foot", "text_mission_showdown_head", "text_mission_showdown_body1",
    "text_mission_showdown_body2", "text_mission_showdown_foot", "text_mission_balloons_head",
    "text_mission_balloons_body1", "text_mission_balloons_body2", "text_mission_balloons_foot",
    "text_mission_boots_head", "text_mission_boots_body1", "text_mission_boots_body2",
    "text_mission_boots_foot", "text_mission_gasstorage_head", "text_mission_gasstorage_body1",
    "text_mission_gasstorage_body2", "text_mission_gasstorage_foot", "text_mission_fuel_head",
    "text_mission_fuel_body1", "text_mission_fuel_body2", "text_mission_fuel_foot", "text_mission_pigeon_head",
    "text_mission_pigeon_body1", "text_mission_pigeon_body2", "text_mission_pigeon_foot",
    "text_mission_dolphin_head", "text_mission_dolphin_body1", "text_mission_dolphin_body2",
    "text_mission_dolphin_foot", "text_mission_soilwar_head", "text_mission_soilwar_body1",
    "text_mission_soilwar_body2", "text_mission_soilwar_foot", "text_mission_worm_head",
    "text_mission_worm_body1", "text_mission_worm_body2", "text_mission_worm_foot", "text_mission_supply_head",
    "text_mission_supply_body1", "text_mission_supply_body2", "text_mission_supply_foot",
    "text_mission_newengine_head", "text_mission_newengine_body1", "text_mission_newengine_body2",
    "text_mission_newengine_foot", "text_mission_apples_head", "text_mission_apples_body1",
    "text_mission_apples_body2", "text_mission_apples_foot", "text_mission_reverb_head",
    "text_mission_reverb_body1", "text_mission_reverb_body2", "text_mission_reverb_foot",
    "text_reward_successful", "text_reward_bonus", "text_reward_ufohunt1", "text_reward_ufohunt2",
    "text_reward_stockpile1", "text_reward_stockpile2", "text_reward_sharkattack1", "text_reward_sharkattack2",
    "text_reward_jigrod1", "text_reward_jigrod2", "text_reward_airwaves1", "text_reward_airwaves2",
    "text_reward_maintenance1", "text_reward_maintenance2", "text_reward_festivity1", "text_reward_festivity2",
    "text_reward_mole1", "text_reward_mole2", "text_reward_engine1", "text_reward_engine2",
    "text_reward_tunneling1", "text_reward_tunneling2", "text_reward_catching1", "text_reward_catching2",
    "text_reward_drill1", "text_reward_drill2", "text_reward_propeller1", "text_reward_propeller2",
    "text_reward_secret1", "text_reward_secret2", "text_reward_transforming1", "text_reward_transforming2",
    "text_reward_drone1", "text_reward_drone2", "text_reward_surveillance1", "text_reward_surveillance2",
    "text_reward_detonate1", "text_reward_detonate2", "text_reward_submarine1", "text_reward_submarine2",
    "text_reward_final1", "text_reward_final2", "text_reward_lotsofbolts1", "text_reward_lotsofbolts2",
    "text_reward_robot1", "text_reward_robot2", "text_reward_battery1", "text_reward_battery2",
    "text_reward_digger1", "text_reward_digger2", "text_reward_dog1", "text_reward_dog2", "text_reward_gas1",
    "text_reward_gas2", "text_reward_torpedoes1", "text_reward_torpedoes2", "text_reward_attackdrills1",
    "text_reward_attackdrills2", "text_reward_sensitivity1", "text_reward_sensitivity2", "text_reward_nets1",
    "text_reward_nets2", "text_reward_mines1", "text_reward_mines2", "text_reward_descend1",
    "text_reward_descend2", "text_reward_ascend1", "text_reward_ascend2", "text_reward_airshow1",
    "text_reward_airshow2", "text_reward_underground1", "text_reward_underground2", "text_reward_nemo1",
    "text_reward_nemo2", "text_reward_vertical1", "text_reward_vertical2", "text_reward_showdown1",
    "text_reward_showdown2", "text_reward_balloons1", "text_reward_balloons2", "text_reward_boots1",
    "text_reward_boots2", "text_reward_gasstorage1", "text_reward_gasstorage2", "text_reward_fuel1",
    "text_reward_fuel2", "text_reward_pigeon1", "text_reward_pigeon2", "text_reward_dolphin1",
    "text_reward_dolphin2", "text_reward_soilwar1", "text_reward_soilwar2", "text_reward_worm1",
    "text_reward_worm2", "text_reward_supply1", "text_reward_supply2", "text_reward_newengine1",
    "text_reward_newengine2", "text_reward_apples1", "text_reward_apples2", "text_reward_reverb1",
    "text_reward_reverb2", "text_reward_final_head", "text_workshop_head", "text_workshop_foot", "text_scrap",
    "text_workshop_price", "text_workshop_build", "text_workshop_built", "text_workshop_scrapmagnet_head",
    "text_workshop_scrapmagnet_body1", "text_workshop_scrapmagnet_body2", "text_workshop_boost_head",
    "text_workshop_boost_body1", "text_workshop_boost_body2", "text_workshop_gas_head",
    "text_workshop_gas_body1", "text_workshop_gas_body2", "text_workshop_net_head", "text_workshop_net_body1",
    "text_workshop_net_body2", "text_workshop_mines_head", "text_workshop_mines_body1",
    "text_workshop_mines_body2", "text_workshop_flaps_head", "text_workshop_flaps_body1",
    "text_workshop_flaps_body2", "text_workshop_battery_head", "text_workshop_battery_body1",
    "text_workshop_battery_body2", "text_workshop_bullets_head", "text_workshop_bullets_body1",
    "text_workshop_bullets_body2", "text_workshop_torpedoes_head", "text_workshop_torpedoes_body1",
    "text_workshop_torpedoes_body2", "text_workshop_drills_head", "text_workshop_drills_body1",
    "text_workshop_drills_body2", "text_achievement", "text_achievements", "text_achievement_ufo_hunter",
    "text_achievement_ufo_hunter_desc", "text_achievement_airborne", "text_achievement_airborne_desc",
    "text_achievement_aquatic", "text_achievement_aquatic_desc", "text_achievement_drill_driller",
    "text_achievement_drill_driller_desc", "text_achievement_fisherman", "text_achievement_fisherman_desc",
    "text_achievement_minesweeper", "text_achievement_minesweeper_desc", "text_achievement_scrap_collection",
    "text_achievement_scrap_collection_desc", "text_achievement_subterranean",
    "text_achievement_subterranean_desc", "text_achievement_transformer", "text_achievement_transformer_desc",
    "text_achievement_tune_in", "text_achievement_tune_in_desc", "text_achievement_tunnel_fight",
    "text_achievement_tunnel_fight_desc", "text_achievement_water_treatment",
    "text_achievement_water_treatment_desc", "text_paintshop", "text_paintshop_body1",
    "text_paintshop_body2_all_unlocked",
};

const std::array<std::string_view, 2> kLanguageFiles = {"english.ini", "swedish.ini"};

fs::path language_file(std::string_view name) { return fs::path(SCRAPDIVE_SOURCE_DATA_DIR) / std::string(name); }

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string encode_utf8(const std::u32string& cps) {
  std::string out;
  for (char32_t c : cps) {
    rt::append_utf8(out, c);
  }
  return out;
}

// The texts of one file as the game reads them (one pair of quotes stripped).
std::map<std::string, std::string> read_texts(std::string_view file) {
  rt::IniFile ini(language_file(file), rt::IniFile::Quotes::strip);
  std::map<std::string, std::string> texts;
  for (std::string_view key : kKeys)
    if (ini.has_key("text", key)) texts[std::string(key)] = ini.read_string("text", key, "A");
  return texts;
}

struct Fonts {
  rt::SdlImageCodec codec;
  rt::Assets assets;
  rt::FontId text = rt::kNoFont;
  std::string error;
  bool ok = false;
  Fonts() {
    assets.set_image_codec(&codec);
    ok = rt::load_asset_table(SCRAPDIVE_SOURCE_DATA_DIR, assets, error);
    if (ok) text = assets.make_font(assets.find_sprite("font_text"), 63, true, 1);
    ok = ok && assets.valid_font(text);
  }
};

// The widest a text may be, in view pixels, at the scale its screen draws it.
// A key is checked against every rule whose pattern matches all of it.
struct WidthRule {
  const char* pattern;
  double scale;
  double max_width;
};

// Plates are 512 wide; a centred or left-aligned line keeps 24 px clear of
// each edge, which leaves 464. The narrowest view is 1024 wide.
const WidthRule kWidthRules[] = {
    // Result and highscore plates: the head, centred at full size.
    {"text_score_head", 1.0, 464},
    // Score rows: label at 0.75 on the left, a five-digit score at full size
    // in the number font (212 px) right-aligned on the same row.
    {"text_score_(this|last|best)", 0.75, 220},
    // Leaderboard row: label at 0.75 between the row icon on the left and
    // the arrow on the right. The online-scores text is drawn nowhere and is
    // held to the same row.
    {"text_leaderboard|text_score_gamecenter", 0.75, 330},
    // New-best banner, centred in the bottom piece; it pulses up to 0.55.
    {"test_score_new_best", 0.55, 464},
    // Controls tutorial and workshop hints: full-size lines centred on the
    // view; on a 1024 view they end left of the button column at the right.
    {"text_tutorial_.*", 1.0, 620},
    // Credits plate: the head at 0.75, the title row at full size, the body
    // lines at half size from the left margin.
    {"text_credits_head1", 0.75, 464},
    {"text_credits_head2", 1.0, 464},
    {"text_credits_body[1-6]", 0.5, 464},
    // Quit and delete warnings: titles centred in the head at full size.
    {"text_exit|text_reset_head", 1.0, 464},
    // Quit warning body, centred in its row at 0.75.
    {"text_exit_body", 0.75, 464},
    // Delete warning body: two lines at half size from x - 232 to x + 232.
    {"text_reset_body[12]", 0.5, 464},
    // OK centred at x - 142 at 0.75, clear of its arrow at x - 27.
    {"text_ok", 0.75, 170},
    // Cancel centred at x + 112 at 0.75, clear of its arrow at x + 226.
    {"text_cancel", 0.75, 160},
    // Mission plate row after a run, boss win sign and the head of the
    // mission-completed panel: centred at full size.
    {"text_mission_(completed|failed)", 1.0, 464},
    // Mission-completed rows: at 0.75 between the row icon and the arrow.
    {"text_mission_(continue|return)", 0.75, 330},
    // Briefing head: at 0.75 right of the mission icon in the head piece.
    {"text_mission_(?!aftermath_)[a-z]+_head", 0.75, 390},
    // Briefing body: two lines at half size from the left margin of row one.
    {"text_mission_[a-z]+_body[12]", 0.5, 464},
    // Briefing foot: centred at half size in the bottom piece.
    {"text_mission_(?!aftermath_)[a-z]+_foot", 0.5, 464},
    // Game-completed plate: head centred at full size, foot centred at 0.75.
    {"text_mission_aftermath_head", 1.0, 464},
    {"text_mission_aftermath_foot", 0.75, 464},
    // Reward panels: the head at 0.85, centred.
    {"text_reward_successful|text_reward_final_head", 0.85, 464},
    // Reward lines: half size, right of the 128 px mission picture.
    {"text_reward_(?!final)[a-z]+[12]", 0.5, 340},
    // Reward bonus: full size under the reward lines, left of the amount
    // (four digits at 0.75, 127 px) right-aligned at the row's right end.
    {"text_reward_bonus", 1.0, 200},
    // Boss reward lines: half size in the free last row of the tall plate.
    {"text_reward_final[12]", 0.5, 464},
    // Workshop head: full size from x - 228, clear of the scrap balance at
    // the top right.
    {"text_workshop_head", 1.0, 320},
    // Workshop foot: half size, centred in the bottom piece.
    {"text_workshop_foot", 0.5, 464},
    // Scrap label: half size above the balance, right-aligned at the top
    // right of the workshop and of every gadget page.
    {"text_scrap", 0.5, 110},
    // Gadget page: label at 0.65 at the left of the buy row, before the pips.
    {"text_workshop_price", 0.65, 110},
    // Workshop row of a finished gadget: 0.75, in the place of its price.
    {"text_workshop_build|text_workshop_built", 0.75, 85},
    // Gadget page head: 0.75 right of the gadget picture, clear of the scrap
    // balance at the top right.
    {"text_workshop_[a-z]+_head", 0.75, 280},
    // Gadget page description: two lines at half size in the plain row.
    {"text_workshop_[a-z]+_body[12]", 0.5, 464},
    // Achievement popup: headline and name at 0.75 from the middle of the
    // view less 80.
    {"text_achievement|text_achievement_(?!.*_desc$)[a-z_]+", 0.75, 340},
    // Achievements list row: name at half size and description at 0.4 from
    // the right of the small picture, clear of the percentage at the right.
    {"text_achievement_(?!.*_desc$)[a-z_]+", 0.5, 300},
    {"text_achievement_[a-z_]+_desc", 0.4, 300},
    // Achievements list head at full size; row label at 0.75 on the result
    // and highscore plates.
    {"text_achievements", 1.0, 464},
    {"text_achievements", 0.75, 330},
    // Paint shop head at full size; the same word on the half plate in the
    // bottom-left corner, pulsing up to 0.8 around x 110, clear of the view's
    // edge and of its arrow at x 226.
    {"text_paintshop", 1.0, 464},
    {"text_paintshop", 0.8, 190},
    // Paint shop information row: two lines at half size.
    {"text_paintshop_body1|text_paintshop_body2_all_unlocked", 0.5, 464},
};

// Texts that read the same in both languages: the game's name, OK, Bonus and
// a spring's sound.
const std::set<std::string_view> kSameInBothLanguages = {
    "text_credits_head2", "text_ok", "text_reward_bonus", "text_mission_reverb_foot", "text_reward_reverb2"};

TEST(LanguageTexts, KeyTableListsEachKeyOnce) {
  std::set<std::string_view> unique(kKeys.begin(), kKeys.end());
  EXPECT_EQ(unique.size(), kKeys.size());
  for (std::string_view key : kKeys)
    EXPECT_TRUE(key.starts_with("text_") || key == "test_score_new_best") << key;
}

TEST(LanguageTexts, EachFileHoldsExactlyTheGameKeys) {
  const std::set<std::string_view> expected(kKeys.begin(), kKeys.end());
  for (std::string_view file : kLanguageFiles) {
    SCOPED_TRACE(std::string(file));
    ASSERT_TRUE(fs::exists(language_file(file)));

    rt::IniFile ini(language_file(file), rt::IniFile::Quotes::strip);
    ASSERT_TRUE(ini.loaded());
    for (std::string_view key : kKeys) EXPECT_TRUE(ini.has_key("text", key)) << key;

    // The raw file: one section, then key=text lines, each key once and no
    // key the game does not read.
    std::istringstream lines(slurp(language_file(file)));
    std::string line;
    std::set<std::string> seen;
    int sections = 0;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == ';' || line[0] == '#') continue;
      if (line[0] == '[') {
        EXPECT_EQ(line, "[text]");
        ++sections;
        continue;
      }
      EXPECT_EQ(sections, 1) << "line outside the text section: " << line;
      size_t eq = line.find('=');
      ASSERT_NE(eq, std::string::npos) << line;
      std::string key = line.substr(0, eq);
      EXPECT_TRUE(expected.count(key)) << "unknown key " << key;
      EXPECT_TRUE(seen.insert(key).second) << "key twice: " << key;
    }
    EXPECT_EQ(sections, 1);
    EXPECT_EQ(seen.size(), kKeys.size());
  }
}

TEST(LanguageTexts, EveryCharacterIsDrawnByTheTextFont) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok) << fonts.error;
  const rt::Font& font = fonts.assets.font(fonts.text);
  for (std::string_view file : kLanguageFiles) {
    SCOPED_TRACE(std::string(file));
    // Invalid UTF-8 would be read as Latin-1 and still pass the glyph test.
    std::string raw = slurp(language_file(file));
    EXPECT_EQ(encode_utf8(rt::decode_utf8(raw)), raw) << "the file is not valid UTF-8";

    auto texts = read_texts(file);
    for (std::string_view key : kKeys) {
      auto it = texts.find(std::string(key));
      if (it == texts.end()) continue;  // reported by the key test
      const std::string& text = it->second;
      EXPECT_FALSE(text.empty()) << key;
      EXPECT_FALSE(text.front() == ' ' || text.back() == ' ') << key << " has an outer space";
      EXPECT_EQ(text.find("  "), std::string::npos) << key << " has a double space";
      for (char32_t c : rt::decode_utf8(text)) {
        bool drawn = c == U' ' || (c >= 63 && c <= 255 && font.glyphs[c - 63].width > 0);
        EXPECT_TRUE(drawn) << key << ": code " << static_cast<unsigned>(c) << " in \"" << text << "\"";
      }
    }
  }
}

TEST(LanguageTexts, EveryRuleCoversSomeKey) {
  for (const WidthRule& rule : kWidthRules) {
    std::regex re(rule.pattern);
    bool any = false;
    for (std::string_view key : kKeys) any = any || std::regex_match(key.begin(), key.end(), re);
    EXPECT_TRUE(any) << rule.pattern;
  }
}

TEST(LanguageTexts, EveryTextFitsItsPlate) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok) << fonts.error;
  std::vector<std::regex> patterns;
  for (const WidthRule& rule : kWidthRules) patterns.emplace_back(rule.pattern);

  for (std::string_view file : kLanguageFiles) {
    SCOPED_TRACE(std::string(file));
    auto texts = read_texts(file);
    for (std::string_view key : kKeys) {
      auto it = texts.find(std::string(key));
      if (it == texts.end()) continue;
      int rules = 0;
      for (size_t i = 0; i < patterns.size(); ++i) {
        if (!std::regex_match(key.begin(), key.end(), patterns[i])) continue;
        ++rules;
        const WidthRule& rule = kWidthRules[i];
        double w = rt::measure_text(fonts.assets, fonts.text, rt::decode_utf8(it->second), rule.scale);
        EXPECT_LE(w, rule.max_width) << key << " at " << rule.scale << ": \"" << it->second << "\"";
      }
      EXPECT_GT(rules, 0) << key << " has no width rule";
    }
  }
}

TEST(LanguageTexts, SwedishIsNotACopyOfEnglish) {
  auto english = read_texts("english.ini");
  auto swedish = read_texts("swedish.ini");
  for (std::string_view key : kKeys) {
    std::string k(key);
    if (!english.count(k) || !swedish.count(k)) continue;
    if (kSameInBothLanguages.count(key))
      EXPECT_EQ(english[k], swedish[k]) << key;
    else
      EXPECT_NE(english[k], swedish[k]) << key << " is the same in both files";
  }
}

}  // namespace
