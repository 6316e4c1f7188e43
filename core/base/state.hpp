// The game-wide variables: everything that lives from launch to exit and is
// kept across room restarts. Names follow the game's own vocabulary letter
// for letter (hastighet, visa_tutorial, ...); families are tables.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "rt/types.hpp"

namespace game {

// ---- gadgets ----
inline constexpr int kGadgets = 10;
enum Gadget {
  skrotmagnet,  // the scrap magnet
  kamikaze,     // the boost a fatal hit sets off
  rostgas,      // the rust gas
  fiskenet,     // the fishing nets
  minor,        // the mines
  vinge,        // the flaps: more lift and more weight
  batteri,      // the battery: each charge absorbs a hit
  kulspruta,    // the machine gun's bullets
  torpeder,     // the torpedoes
  mullvad,      // the burrowing drills ("mole")
};

struct GadgetInfo {
  std::string_view key;        // "skrotmagnet": the INI key; the variable is gadget_ + key
  std::string_view page_stem;  // the workshop page's text stem ("scrapmagnet")
  std::array<double, 3> price;  // levels 1 to 3, in scrap
};
inline constexpr std::array<GadgetInfo, kGadgets> kGadgetTable{{
    {"skrotmagnet", "scrapmagnet", {3000, 5000, 7000}},
    {"kamikaze", "boost", {2000, 4500, 7500}},
    {"rostgas", "gas", {500, 2000, 3500}},
    {"fiskenet", "net", {1000, 3000, 5000}},
    {"minor", "mines", {1500, 3500, 5500}},
    {"vinge", "flaps", {4000, 6000, 8000}},
    {"batteri", "battery", {9500, 15000, 19500}},
    {"kulspruta", "bullets", {6000, 8500, 11000}},
    {"torpeder", "torpedoes", {6500, 9500, 12500}},
    {"mullvad", "drills", {7000, 10500, 14000}},
}};

// ---- missions: mission_<name> is its place in this table, from 1 ----
inline constexpr std::array<std::string_view, 51> kMissionNames{
    "ufohunt",     "stockpile",   "sharkattack", "tunneling",    "engine",       "drill",       "jigrod",
    "detonate",    "secret",      "airwaves",    "maintenance",  "submarine",    "transforming", "catching",
    "propeller",   "festivity",   "mole",        "drone",        "surveillance", "showdown",    "apples",
    "gas",         "underground", "dolphin",     "ascend",       "dog",          "fuel",        "boots",
    "nets",        "gasstorage",  "descend",     "digger",       "nemo",         "sensitivity", "robot",
    "mines",       "supply",      "balloons",    "vertical",     "lotsofbolts",  "pigeon",      "reverb",
    "attackdrills", "airshow",    "torpedoes",   "soilwar",      "battery",      "worm",        "newengine",
    "final",       "eternity"};
inline constexpr int mission_ufohunt = 1;
inline constexpr int mission_final = 50;
inline constexpr int mission_eternity = 51;
// The missions whose items or goals the run's pickups serve.
inline constexpr int mission_stockpile = 2, mission_engine = 5, mission_jigrod = 7, mission_secret = 9,
                     mission_maintenance = 11, mission_boots = 28, mission_balloons = 38,
                     mission_lotsofbolts = 40;
static_assert(kMissionNames[mission_stockpile - 1] == "stockpile" && kMissionNames[mission_engine - 1] == "engine" &&
              kMissionNames[mission_jigrod - 1] == "jigrod" && kMissionNames[mission_secret - 1] == "secret" &&
              kMissionNames[mission_maintenance - 1] == "maintenance" && kMissionNames[mission_boots - 1] == "boots" &&
              kMissionNames[mission_balloons - 1] == "balloons" &&
              kMissionNames[mission_lotsofbolts - 1] == "lotsofbolts");

// ---- lifetime counters, in the order they are written ----
inline constexpr int kTotals = 13;
enum Total {
  total_air_distance, total_water_distance, total_underground_distance, total_kills_ufos, total_kills_mines,
  total_kills_drills, total_kills_bullets, total_kills_jellyfishes, total_kills_sharks, total_transforms,
  total_song_ends, total_pickups_collected, total_underground_weapons
};
struct TotalInfo {
  std::string_view var;
  std::string_view section;  // in "scores.ini"
  std::string_view key;
};
inline constexpr std::array<TotalInfo, kTotals> kTotalTable{{
    {"total_air_distance", "distances", "air_distance"},
    {"total_water_distance", "distances", "water_distance"},
    {"total_underground_distance", "distances", "underground_distance"},
    {"total_kills_ufos", "kills", "kills_ufos"},
    {"total_kills_mines", "kills", "kills_mines"},
    {"total_kills_drills", "kills", "kills_drills"},
    {"total_kills_bullets", "kills", "kills_bullets"},
    {"total_kills_jellyfishes", "kills", "kills_jellyfishes"},
    {"total_kills_sharks", "kills", "kills_sharks"},
    {"total_transforms", "misc", "transforms"},
    {"total_song_ends", "misc", "song_ends"},
    {"total_pickups_collected", "misc", "pickups_collected"},
    {"total_underground_weapons", "misc", "underground_weapons"},
}};

// ---- achievements, in priority order (the popup shows earlier ones first) ----
inline constexpr int kAchievements = 12;
struct AchievementInfo {
  std::string_view key;  // achievement_ + key is the flag, p_achievement_ + key the percentage
  Total counter;
  double target;
  double factor;  // percent per counted unit, exactly as tuned
  int photo;      // frame of menu_photo
  int place;      // 1..12: place in the achievements list and the services' number
};
inline constexpr std::array<AchievementInfo, kAchievements> kAchievementTable{{
    {"ufo_hunter", total_kills_ufos, 500, 0.2, 0, 12},
    {"airborne", total_air_distance, 30000, 0.00333333, 16, 5},
    {"aquatic", total_water_distance, 2000, 0.05, 13, 2},
    {"drill_driller", total_kills_drills, 10, 10, 15, 3},
    {"fisherman", total_kills_sharks, 50, 2, 2, 7},
    {"minesweeper", total_kills_mines, 5, 20, 12, 1},
    {"scrap_collection", total_pickups_collected, 200, 0.5, 1, 8},
    {"subterranean", total_underground_distance, 15000, 0.00666667, 9, 9},
    {"transformer", total_transforms, 200, 0.5, 18, 4},
    {"tune_in", total_song_ends, 20, 5, 4, 11},
    {"tunnel_fight", total_underground_weapons, 200, 0.5, 7, 6},
    {"water_treatment", total_kills_jellyfishes, 50, 2, 14, 10},
}};

// The values of `pause`.
namespace pause_state {
inline constexpr double running = 0, paused = 1;
}

// The values of `visa_hint_workshop`. second_due is never written, so a
// relaunch there reads opened.
namespace visa_hint_workshop_state {
inline constexpr double fresh = 0;       // a fresh game
inline constexpr double first_due = 1;   // the tutorial has ended: hint 1 is due
inline constexpr double opened = 2;      // the workshop has been opened
inline constexpr double second_due = 3;  // a run has started since: hint 2 is due once affordable
inline constexpr double done = 4;
}  // namespace visa_hint_workshop_state

// The game-wide variables.
struct State {
  // "settings.ini"
  double sound_toggle = 1, music_toggle = 1;  // 1 on, 0 off
  double visa_tutorial = 1;  // "show the tutorial": 1 until the first-run tutorial is passed
  double visa_hint_workshop = visa_hint_workshop_state::fresh;  // "show the workshop hint"
  double first_run = 1;  // 1 until a run first leaves the air: the first change leads into the water
  double afford_new_gadget = 0;  // 1 when the bank covers some gadget's next level
  // The mission to beat next (1 to 50; 51, the endless run, once the game is
  // completed), the machine's colour scheme (0 to 7), 1 while the paint
  // shop's button calls for attention, 1 once the game-completed plate has
  // been shown.
  double mission = 1, color_scheme = 0, paintshop_attention = 1, displayed_aftermath = 0;
  // "scores.ini": the scores of the last run, the best run and this run;
  // scrap_saved is the bank, the scrap the workshop spends.
  double score_last = 0, score_best = 0, score_current = 0, scrap_saved = 0;
  std::array<double, kTotals> total{};  // total_air_distance ...
  // "gadgets.ini": gadget_skrotmagnet ... gadget_mullvad
  std::array<double, kGadgets> gadget{};
  // "achievements.ini": achievement_ufo_hunter ...; and the percentages p_achievement_...
  std::array<double, kAchievements> achievement{};
  std::array<double, kAchievements> p_achievement{};

  // Set at every room start.
  // The prices ("pris") of each gadget's three levels: gadget_<key>_pris, _pris2, _pris3.
  std::array<std::array<double, 3>, kGadgets> gadget_pris{};
  rt::Rgb c_dyr{220, 30, 30};  // "dyr" is dear: the colour of a price the bank does not cover
  double music_volume = 0.6;   // the songs' volume while the music is on
  std::array<double, 51> mission_numbers{};  // mission_ufohunt ... mission_eternity
  // The run's score (the scrap it has collected), 1 when it has beaten the
  // best, and the mission this run plays.
  double score = 0, score_new_best = 0, mission_current = 1;

  // The run's pace and scrolling.
  double hastighet = 1;         // "speed": the run's pace, 1 to 7, rising while the run lasts
  double meny_hastighet = 0.2;  // "menu speed": the scroll factor the layer speeds follow
  // The six layer speeds derived from the scroll factor every frame, slowest
  // to fastest (negative: the world scrolls left); hastighet7 is the ground's.
  double hastighet2 = 0, hastighet3 = 0, hastighet4 = 0, hastighet5 = 0, hastighet6 = 0, hastighet7 = 0;
  double pause = pause_state::running;

  // Set at launch.
  rt::FontId font_numbers = rt::kNoFont, font_text = rt::kNoFont;
  // Medium changes since the run last went into the air, the water and the
  // ground ("dirt"): 0 for the one entered, 1 for the one left.
  double since_air = 0, since_water = 1, since_dirt = 1;
  double prev_music1 = 0, prev_music2 = 0;  // the last song played and the one before
  std::string language;                     // the display's language code ("sv" reads Swedish)
  // The build's switches: game services on iOS or Google Play, the paint
  // shop, the ads' banner (all fixed at launch).
  double game_setting_ios = 0, game_setting_google_play = 0, show_paintshop = 1, ads = 0;
  double use_gamecenter = 0, use_gameservices = 0;  // 1 while that service is in use
  // 1 when the next room start takes off at once (a replay); 1 until the
  // first main menu of a launch.
  double autostart = 0, new_game = 1;

  // The text catalogue: text_... (and test_score_new_best), "A" when missing.
  std::unordered_map<std::string, std::string> texts;
  const std::string& text(std::string_view key) const;

  // Where the save files live (not a game variable).
  std::filesystem::path save_dir;
  // Save bookkeeping (not game variables): values whose write failed, written
  // again with their file's next save, and the files whose failure has been
  // reported since they were last saved.
  struct UnsavedValue {
    std::string file, section, key;
    double value = 0;
  };
  std::vector<UnsavedValue> unsaved;
  std::vector<std::string> failed_saves_reported;

  bool offline() const { return use_gamecenter == 0 && use_gameservices == 0; }
};

// The level of gadget g a run plays with: its saved level when that is a
// whole 0 to 3, else 0 (no gadget), so no table is read past its end.
inline double run_level(const State& s, int g) {
  double level = s.gadget[static_cast<size_t>(g)];
  return level == 1 || level == 2 || level == 3 ? level : 0;
}

// The 410 keys of the text catalogue.
const std::vector<std::string>& text_keys();

// Every game-wide variable by name, for the dump.
using GlobalFn = std::function<void(std::string_view name, std::variant<double, std::string> value)>;
void for_each_global(const State& s, const GlobalFn& f);

}  // namespace game
