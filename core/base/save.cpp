#include "core/base/save.hpp"

#include <algorithm>
#include <cmath>

#include "rt/ini.hpp"

namespace game {

namespace {

constexpr double kMaxCount = 2147483647;

bool whole(double v) { return std::isfinite(v) && std::floor(v) == v; }

// One opening of a save file. The values still waiting for the file are
// written into it first, so reads see the values in memory and the save
// carries them; a failed save keeps this opening's writes waiting for the
// file's next save and is reported once, until the file is written again.
class SaveFile {
 public:
  SaveFile(State& s, std::string_view file) : s_(s), file_(file), f_(s.save_dir / file_) {
    for (const State::UnsavedValue& u : s_.unsaved)
      if (u.file == file_) f_.write_number(u.section, u.key, u.value);
  }
  double read_number(std::string_view section, std::string_view key, double fallback) const {
    return f_.read_number(section, key, fallback);
  }
  bool readable() const { return f_.readable(); }
  void write_number(std::string_view section, std::string_view key, double value) {
    f_.write_number(section, key, value);
    written_.push_back({file_, std::string(section), std::string(key), value});
  }
  enum class OnFailure { keep_waiting, forget };
  bool save(OnFailure on_failure = OnFailure::keep_waiting) {
    bool wrote = f_.changed();
    if (f_.save()) {
      // The file holds every waiting value now; only a real write ends a failure.
      std::erase_if(s_.unsaved, [&](const State::UnsavedValue& u) { return u.file == file_; });
      if (wrote) std::erase(s_.failed_saves_reported, file_);
      return true;
    }
    if (on_failure == OnFailure::keep_waiting) {
      for (State::UnsavedValue& w : written_) {
        auto same = [&](const State::UnsavedValue& u) {
          return u.file == w.file && u.section == w.section && u.key == w.key;
        };
        auto it = std::find_if(s_.unsaved.begin(), s_.unsaved.end(), same);
        if (it != s_.unsaved.end()) {
          it->value = w.value;
        } else {
          s_.unsaved.push_back(std::move(w));
        }
      }
    }
    if (std::find(s_.failed_saves_reported.begin(), s_.failed_saves_reported.end(), file_) ==
        s_.failed_saves_reported.end()) {
      s_.failed_saves_reported.push_back(file_);
      rt::report_failed_save(f_.path(), f_.error());
    }
    return false;
  }

 private:
  State& s_;
  std::string file_;
  rt::IniFile f_;
  std::vector<State::UnsavedValue> written_;
};

// A read with a default that no number in a file can take, so a missing or
// damaged key can be told from a saved value.
constexpr double kAbsent = -1e300;

double read(const SaveFile& f, std::string_view section, std::string_view key) {
  return f.read_number(section, key, kAbsent);
}

// At launch: what an interrupted save left beside the file goes.
void tidy(const State& s, std::string_view file) { rt::remove_stale_temporaries(s.save_dir / std::string(file)); }

}  // namespace

double check_mission(double v) { return whole(v) && v >= 1 && v <= 51 ? v : 1; }
double check_level(double v) { return whole(v) && v >= -kMaxCount && v <= kMaxCount ? v : 0; }
double check_count(double v, double fallback) { return whole(v) && v >= 0 && v <= kMaxCount ? v : fallback; }
double check_switch(double v, double fallback) { return v == 0 || v == 1 ? v : fallback; }
double check_hint(double v) {
  namespace h = visa_hint_workshop_state;
  if (v == h::second_due) return h::opened;  // lives in memory only: a relaunch resumes at "opened"
  return v == h::fresh || v == h::first_due || v == h::opened || v == h::done ? v : h::fresh;
}

void load_settings(State& s) {
  tidy(s, kSettingsFile);
  SaveFile f(s, kSettingsFile);
  s.sound_toggle = check_switch(read(f, "sound", "sound_on"), 1);
  s.music_toggle = check_switch(read(f, "sound", "music_on"), 1);
  s.visa_tutorial = check_switch(read(f, "tutorial", "tutorial_on"), 1);
  s.visa_hint_workshop = check_hint(f.read_number("tutorial", "hint_workshop_on", visa_hint_workshop_state::fresh));
  s.first_run = check_switch(read(f, "tutorial", "water_only_on"), 1);
  s.afford_new_gadget = check_switch(read(f, "tutorial", "afford_new_gadget_on"), 0);
  s.mission = check_mission(f.read_number("misc", "mission", 1));
  // Any number is kept; only a whole 0..7 selects a colour scheme.
  s.color_scheme = f.read_number("misc", "color_scheme", 0);
  s.paintshop_attention = check_switch(read(f, "misc", "paintshop_attention"), 1);
  s.displayed_aftermath = check_switch(read(f, "misc", "displayed_aftermath"), 0);
}

void load_scores(State& s) {
  tidy(s, kScoresFile);
  SaveFile f(s, kScoresFile);
  s.score_last = check_count(f.read_number("scores", "score_last", 0), 0);
  s.score_best = check_count(f.read_number("scores", "score_best", 0), 0);
  s.score_current = check_count(f.read_number("scores", "score_current", 0), 0);
  s.scrap_saved = check_count(f.read_number("scrap", "scrap_saved", 0), 0);
  for (int i = 0; i < kTotals; ++i) {
    const TotalInfo& t = kTotalTable[static_cast<size_t>(i)];
    s.total[static_cast<size_t>(i)] = check_count(f.read_number(t.section, t.key, 0), 0);
  }
}

namespace {
void read_gadgets(State& s, const SaveFile& f) {
  for (int i = 0; i < kGadgets; ++i)
    s.gadget[static_cast<size_t>(i)] = check_level(f.read_number("gadgets", kGadgetTable[static_cast<size_t>(i)].key, 0));
}
}  // namespace

void load_gadgets(State& s) {
  tidy(s, kGadgetsFile);
  read_gadgets(s, SaveFile(s, kGadgetsFile));
}

void reload_gadgets(State& s) {
  // A file that cannot be read leaves the levels in memory as they are.
  SaveFile f(s, kGadgetsFile);
  if (f.readable()) read_gadgets(s, f);
}

void load_achievements(State& s) {
  tidy(s, kAchievementsFile);
  SaveFile f(s, kAchievementsFile);
  for (int i = 0; i < kAchievements; ++i) {
    std::string key = "achievement_" + std::string(kAchievementTable[static_cast<size_t>(i)].key);
    s.achievement[static_cast<size_t>(i)] = check_switch(read(f, "achievements", key), 0);
  }
}

bool write_through(State& s, std::string_view file, std::initializer_list<SavedValue> values) {
  SaveFile f(s, file);
  for (const SavedValue& v : values) f.write_number(v.section, v.key, v.value);
  return f.save();
}

bool write_through(State& s, std::string_view file, std::string_view section, std::string_view key, double value) {
  return write_through(s, file, {{section, key, value}});
}

void save_setting(State& s, double State::*var, std::string_view section, std::string_view key, double value) {
  s.*var = value;
  write_through(s, kSettingsFile, section, key, value);
}

void bank_checkpoint(State& s) {
  s.score_current = s.score;
  SaveFile f(s, kScoresFile);
  f.write_number("scores", "score_current", s.score);
  f.write_number("scrap", "scrap_saved", s.scrap_saved + s.score);
  f.save();
}

namespace {
// Writes a new bank and reads it back; a failed write keeps the sum in memory.
void bank_sum(State& s, double sum) {
  {
    SaveFile f(s, kScoresFile);
    f.write_number("scrap", "scrap_saved", sum);
    if (!f.save()) {
      s.scrap_saved = sum;
      return;
    }
  }
  SaveFile back(s, kScoresFile);
  s.scrap_saved = check_count(back.read_number("scrap", "scrap_saved", sum), sum);
}
}  // namespace

void bank_run(State& s) { bank_sum(s, s.scrap_saved + s.score); }

void settle_run_scores(State& s) {
  if (s.score > s.score_best) {
    s.score_best = s.score;
    s.score_new_best = 1;
    write_through(s, kScoresFile, "scores", "score_best", s.score_best);
  }
  s.score_current = s.score;
  write_through(s, kScoresFile, "scores", "score_current", s.score_current);
  bank_run(s);
  s.score = 0;
}
void bank_bonus(State& s, double amount) { bank_sum(s, s.scrap_saved + amount); }

void settle_scores_at_room_start(State& s) {
  SaveFile f(s, kScoresFile);
  if (s.score_current > s.score_best) {
    s.score_best = s.score_current;
    f.write_number("scores", "score_best", s.score_best);
  }
  s.score_last = s.score_current;
  f.write_number("scores", "score_last", s.score_last);
  // This re-read banks a run left through the pause menu; a missing or
  // damaged value keeps the bank held in memory.
  s.scrap_saved = check_count(f.read_number("scrap", "scrap_saved", s.scrap_saved), s.scrap_saved);
  f.save();
}

double next_price(const State& s, int g) {
  if (g < 0 || g >= kGadgets) return 0;
  int level = static_cast<int>(s.gadget[static_cast<size_t>(g)]);
  if (level < 0 || level > 2) return 0;
  return s.gadget_pris[static_cast<size_t>(g)][static_cast<size_t>(level)];
}

double affords_next_level(const State& s) {
  for (int g = 0; g < kGadgets; ++g) {
    double level = s.gadget[static_cast<size_t>(g)];
    if (level >= 0 && level <= 2 && s.scrap_saved >= next_price(s, g)) return 1;
  }
  return 0;
}

bool purchase(State& s, int g) {
  if (g < 0 || g >= kGadgets) return false;
  double level = s.gadget[static_cast<size_t>(g)];
  if (level != 0 && level != 1 && level != 2) return false;  // only a whole level below 3 has a next one
  double price = next_price(s, g);
  if (s.scrap_saved < price) return false;
  // The level must be on disk before anything changes: a failed write buys
  // nothing. A failed write of the bank keeps the lower bank in memory for
  // the file's next save, so no path leaves less scrap without the level.
  {
    SaveFile f(s, kGadgetsFile);
    f.write_number("gadgets", kGadgetTable[static_cast<size_t>(g)].key, level + 1);
    if (!f.save(SaveFile::OnFailure::forget)) return false;
  }
  s.gadget[static_cast<size_t>(g)] = level + 1;
  s.scrap_saved -= price;
  write_through(s, kScoresFile, "scrap", "scrap_saved", s.scrap_saved);
  return true;
}

void save_totals(State& s) {
  SaveFile f(s, kScoresFile);
  for (int i = 0; i < kTotals; ++i) {
    const TotalInfo& t = kTotalTable[static_cast<size_t>(i)];
    f.write_number(t.section, t.key, s.total[static_cast<size_t>(i)]);
  }
  f.save();
}

void save_achievements(State& s) {
  SaveFile f(s, kAchievementsFile);
  for (int i = 0; i < kAchievements; ++i)
    f.write_number("achievements", "achievement_" + std::string(kAchievementTable[static_cast<size_t>(i)].key),
                   s.achievement[static_cast<size_t>(i)]);
  f.save();
}

void delete_progress(State& s) {
  {
    SaveFile f(s, kScoresFile);
    s.score_current = s.score_last = s.score_best = s.scrap_saved = 0;
    f.write_number("scores", "score_current", 0);
    f.write_number("scores", "score_last", 0);
    f.write_number("scores", "score_best", 0);
    f.write_number("scrap", "scrap_saved", 0);
    f.save();
  }
  {
    SaveFile f(s, kSettingsFile);
    struct Key {
      double State::*var;
      const char* section;
      const char* key;
      double value;
    };
    for (const Key& k : {Key{&State::sound_toggle, "sound", "sound_on", 1}, Key{&State::music_toggle, "sound", "music_on", 1},
                         Key{&State::visa_tutorial, "tutorial", "tutorial_on", 1},
                         Key{&State::visa_hint_workshop, "tutorial", "hint_workshop_on", 0},
                         Key{&State::first_run, "tutorial", "water_only_on", 1},
                         Key{&State::afford_new_gadget, "tutorial", "afford_new_gadget_on", 0},
                         Key{&State::mission, "misc", "mission", 1},
                         Key{&State::paintshop_attention, "misc", "paintshop_attention", 1},
                         Key{&State::displayed_aftermath, "misc", "displayed_aftermath", 0}}) {
      s.*k.var = k.value;
      f.write_number(k.section, k.key, k.value);
    }
    f.save();
  }
  {
    SaveFile f(s, kGadgetsFile);
    for (int i = 0; i < kGadgets; ++i) {
      s.gadget[static_cast<size_t>(i)] = 0;
      f.write_number("gadgets", kGadgetTable[static_cast<size_t>(i)].key, 0);
    }
    f.save();
  }
  if (s.offline()) {
    s.achievement.fill(0);
    save_achievements(s);
    s.total.fill(0);
    save_totals(s);
  }
  s.score = 0;
  s.mission_current = 1;
  s.new_game = 1;
}

}  // namespace game
