// The four save files and every operation that writes them. A write opens
// its file, writes its keys and closes it at once; each close is atomic.
// Every value read goes through one range check, so a damaged file loads as
// its defaults. A write that fails is reported once on standard error; the
// game goes on with its values in memory and writes them with the file's
// next save.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/base/state.hpp"

namespace game {

inline constexpr std::string_view kSettingsFile = "settings.ini";
inline constexpr std::string_view kScoresFile = "scores.ini";
inline constexpr std::string_view kGadgetsFile = "gadgets.ini";
inline constexpr std::string_view kAchievementsFile = "achievements.ini";

// Range checks of saved values.
double check_mission(double v);                    // whole 1..51, else 1
// A gadget level: any whole number is kept as it stands (one outside 0..3 is
// shown as no level and never sold over; a run takes it as 0), else 0.
double check_level(double v);
double check_count(double v, double fallback);     // whole 0..2147483647, else fallback
double check_switch(double v, double fallback);    // 0 or 1, else fallback
double check_hint(double v);                       // a hint_workshop_state (run_since reads as opened), else fresh

// Launch reads (they also clear away what an interrupted save left).
void load_settings(State& s);
void load_scores(State& s);
void load_gadgets(State& s);
void load_achievements(State& s);
// The workshop's re-read of the ten levels; a file that cannot be read
// leaves them as they are.
void reload_gadgets(State& s);

struct SavedValue {
  std::string_view section, key;
  double value;
};
// Numbers written through to one file in one save. False when the save
// failed (reported, and the values kept for the file's next save).
bool write_through(State& s, std::string_view file, std::initializer_list<SavedValue> values);
bool write_through(State& s, std::string_view file, std::string_view section, std::string_view key, double value);
// Sets a "settings.ini" variable and writes it.
void save_setting(State& s, double State::*var, std::string_view section, std::string_view key, double value);

// Scrap banking.
// Pause checkpoint: "score_current" = score and "scrap_saved" = scrap_saved +
// score are written; the variable scrap_saved is left as it is.
void bank_checkpoint(State& s);
// End of a run or the boss win: scrap_saved + score is written and read back.
void bank_run(State& s);
// The scores at the end of a run or the boss win: a beaten best written
// (with score_new_best set), "score_current" written, the score banked as
// bank_run does, then score zeroed.
void settle_run_scores(State& s);
// The reward bonus: scrap_saved + amount is written and read back.
void bank_bonus(State& s, double amount);
// Room start: "score_best"/"score_last" settled and "scrap_saved" re-read in
// one opening of "scores.ini" (steps 1 and 2 of the room start).
void settle_scores_at_room_start(State& s);

// The workshop purchase of the next level of gadget g: the new level goes to
// "gadgets.ini", then the new balance to "scores.ini". False, changing
// nothing, when the gadget is at level 3 (or at no whole level), the bank
// does not cover the price or the level could not be written.
bool purchase(State& s, int g);
// The price of gadget g's next level, or 0 at level 3.
double next_price(const State& s, int g);
// 1 when some gadget at level 0, 1 or 2 has its next level covered by the bank.
double affords_next_level(const State& s);

// Delete progress as a writer: every key to its default but "color_scheme";
// achievements and lifetime counters only when no game service is in use.
// The caller restarts the room.
void delete_progress(State& s);

// Lifetime counters and achievement flags (the achievement controller).
void save_totals(State& s);
void save_achievements(State& s);

}  // namespace game
