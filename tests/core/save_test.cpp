// The save files: range checks, damaged files, banking, purchases and the
// delete-progress writer, checked on real files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/base/save.hpp"
#include "game_fixture.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

using testing::TempDir;

std::string slurp(const std::filesystem::path& p) {
  // Binary mode hands back the exact bytes, so comparing two slurps shows whether a save touched
  // the file at all. A file that does not exist gives an empty string.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Opens the file afresh on each call, so it reports what is on disk and not what State holds. The
// default -99 is a value no test stores, which lets a missing key be told apart from a stored 0.
double ini(const TempDir& d, const char* file, const char* section, const char* key, double fallback = -99) {
  return rt::IniFile(d.path / file).read_number(section, key, fallback);
}

// Each test gets its own empty save folder and a newly built State, so no test sees another's
// files. Tests put files in place with write(), which bypasses the save code, and read results
// back through ini() or slurp().
struct SaveTest : ::testing::Test {
  TempDir dir;
  State s;
  void SetUp() override {
    s.save_dir = dir.path;
    // Fills in the prices that purchases are checked against. The extra State objects some tests
    // build skip this step, so they serve for loading only.
    for (int i = 0; i < kGadgets; ++i) s.gadget_pris[static_cast<size_t>(i)] = kGadgetTable[static_cast<size_t>(i)].price;
  }
  // Replaces the file if it exists. The temporary stream is destroyed at the end of the statement,
  // so the text is flushed and closed before a loader opens it.
  void write(const char* file, const std::string& text) { std::ofstream(dir.path / file, std::ios::binary) << text; }
};

TEST_F(SaveTest, RangeChecks) {
  // Each row names a check, its input and the value it must give. A mission must be a whole number
  // from 1 to 51, or it becomes 1. Levels outside 0 to 3, such as -1 and 4, pass through, while
  // fractions and huge values become 0. Hint state 3 becomes 2, yet 4 stays 4 and 5 becomes 0.
  struct Case {
    double (*check)(double);
    double in, out;
  } cases[] = {
      {check_mission, 1, 1},     {check_mission, 51, 51},  {check_mission, 0, 1},     {check_mission, 52, 1},
      {check_mission, 7.5, 1},   {check_mission, -3, 1},   {check_level, 3, 3},       {check_level, 4, 4},
      {check_level, 1.5, 0},     {check_level, -1, -1},    {check_level, 1e12, 0},    {check_level, -1e12, 0},
      {check_hint, 3, 2},        {check_hint, 4, 4},
      {check_hint, 5, 0},        {check_hint, 1, 1},       {check_hint, 2.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.check(c.in), c.out);
  }
  // The largest count accepted is the top of a signed 32-bit integer. One more, a negative or a
  // fraction returns the second argument, here 5.
  EXPECT_EQ(check_count(2147483647, 0), 2147483647);
  EXPECT_EQ(check_count(2147483648.0, 5), 5);
  EXPECT_EQ(check_count(-1, 5), 5);
  EXPECT_EQ(check_count(10.25, 5), 5);
  EXPECT_EQ(check_switch(1, 0), 1);
  // The second argument is 1 here and 0 in the next line, so the result is seen to come from the
  // fallback and not from a fixed value.
  EXPECT_EQ(check_switch(2, 1), 1);
  EXPECT_EQ(check_switch(0.5, 0), 0);
}

TEST_F(SaveTest, NoFilesLoadDefaults) {
  load_settings(s);
  load_scores(s);
  load_gadgets(s);
  load_achievements(s);
  EXPECT_EQ(s.sound_toggle, 1);
  EXPECT_EQ(s.music_toggle, 1);
  EXPECT_EQ(s.visa_tutorial, 1);
  EXPECT_EQ(s.visa_hint_workshop, 0);
  EXPECT_EQ(s.first_run, 1);
  EXPECT_EQ(s.mission, 1);
  EXPECT_EQ(s.color_scheme, 0);
  EXPECT_EQ(s.paintshop_attention, 1);
  EXPECT_EQ(s.scrap_saved, 0);
  for (double g : s.gadget) EXPECT_EQ(g, 0);
  for (double a : s.achievement) EXPECT_EQ(a, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path)) << "reading writes nothing";
}

TEST_F(SaveTest, ReadsEveryKeyUnderItsOwnName) {
  // The values differ from those loaded without files, and related keys get different numbers,
  // such as 10, 20 and 30 for the three scores. A key read under a neighbour's name would
  // therefore fail the test.
  write("settings.ini",
        "[sound]\nsound_on=0\nmusic_on=0\n[tutorial]\ntutorial_on=0\nhint_workshop_on=4\nwater_only_on=0\n"
        "afford_new_gadget_on=1\n[misc]\nmission=17\ncolor_scheme=8\npaintshop_attention=0\ndisplayed_aftermath=1\n");
  write("scores.ini",
        "[scores]\nscore_last=10\nscore_best=20\nscore_current=30\n[scrap]\nscrap_saved=1200\n"
        "[kills]\nkills_ufos=5\nkills_bullets=6\n[distances]\nair_distance=700\n[misc]\nsong_ends=3\n");
  write("gadgets.ini", "[gadgets]\nskrotmagnet=1\nmullvad=3\n");
  write("achievements.ini", "[achievements]\nachievement_tune_in=1\n");
  load_settings(s);
  load_scores(s);
  load_gadgets(s);
  load_achievements(s);
  EXPECT_EQ(s.sound_toggle, 0);
  EXPECT_EQ(s.music_toggle, 0);
  EXPECT_EQ(s.visa_tutorial, 0);
  EXPECT_EQ(s.visa_hint_workshop, 4);
  // No key of this name is in the text above. The value is 1 when there are no files, as
  // NoFilesLoadDefaults shows, and 0 once these settings are loaded.
  EXPECT_EQ(s.first_run, 0);
  EXPECT_EQ(s.afford_new_gadget, 1);
  EXPECT_EQ(s.mission, 17);
  EXPECT_EQ(s.color_scheme, 8) << "kept as read; it only selects no scheme";
  EXPECT_EQ(s.paintshop_attention, 0);
  EXPECT_EQ(s.displayed_aftermath, 1);
  EXPECT_EQ(s.score_last, 10);
  EXPECT_EQ(s.score_best, 20);
  EXPECT_EQ(s.score_current, 30);
  EXPECT_EQ(s.scrap_saved, 1200);
  EXPECT_EQ(s.total[total_kills_ufos], 5);
  EXPECT_EQ(s.total[total_kills_bullets], 6);
  EXPECT_EQ(s.total[total_air_distance], 700);
  EXPECT_EQ(s.total[total_song_ends], 3);
  EXPECT_EQ(s.gadget[skrotmagnet], 1);
  EXPECT_EQ(s.gadget[mullvad], 3);
  EXPECT_EQ(s.achievement[9], 1);  // tune_in
}

TEST_F(SaveTest, DamagedFilesLoadAsDefaults) {
  // Three mebibytes in a single value, to show that a very long line neither stops the loaders nor
  // yields a mission number.
  std::string huge(3 << 20, 'x');
  std::string binary;
  // Because 37 is odd, the low byte of i * 37 runs through all 256 byte values before it repeats.
  // The 4096 bytes thus hold each value 16 times, NUL and line breaks included.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"garbage", "@@@@ ]]]] == \n\n[[[\n=\n"},
      {"binary", binary},
      {"huge", "[misc]\nmission=" + huge + "\n"},
      {"out of range", "[misc]\nmission=99\n[sound]\nsound_on=7\n[tutorial]\nhint_workshop_on=9\n"},
      {"not numbers", "[misc]\nmission=nan\ncolor_scheme=inf\n[sound]\nsound_on=0x1\n"},
      {"negative", "[misc]\nmission=-4\n"},
      {"fraction", "[misc]\nmission=2.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same text goes into all three files, so each loader meets both the damage and sections
    // that belong to another file.
    write("settings.ini", c.text);
    write("scores.ini", c.text);
    write("gadgets.ini", c.text);
    // A new State for each case keeps a value loaded from an earlier case from standing in for a
    // default.
    State fresh;
    fresh.save_dir = dir.path;
    load_settings(fresh);
    load_scores(fresh);
    load_gadgets(fresh);
    EXPECT_EQ(fresh.mission, 1);
    EXPECT_EQ(fresh.sound_toggle, 1);
    EXPECT_EQ(fresh.visa_hint_workshop, 0);
    EXPECT_EQ(fresh.color_scheme, 0);
    EXPECT_EQ(fresh.scrap_saved, 0);
    for (double g : fresh.gadget) EXPECT_EQ(g, 0);
  }
}

// State 3 is stored but not resumed: the loader passes the value through the hint check, which
// turns 3 into 2.
TEST_F(SaveTest, HintStateThreeResumesAtTwo) {
  write("settings.ini", "[tutorial]\nhint_workshop_on=3\n");
  load_settings(s);
  EXPECT_EQ(s.visa_hint_workshop, 2);
}

// A checkpoint writes bank plus score to the file but leaves the bank in memory alone, so the next
// one starts from the same 500. The second writes 500 + 300 = 800, not 620 + 300 = 920. Only
// bank_run adds the score to the variable, and the file stays at 800.
TEST_F(SaveTest, CheckpointsThenRunEndBankTheScoreOnce) {
  s.scrap_saved = 500;
  s.score = 120;
  bank_checkpoint(s);  // the pause menu opens
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 620);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_current"), 120);
  EXPECT_EQ(s.scrap_saved, 500) << "the checkpoint leaves the variable";
  s.score = 300;
  bank_checkpoint(s);  // again, later in the run
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 800);
  bank_run(s);  // the run ends
  EXPECT_EQ(s.scrap_saved, 800);
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 800);
}

TEST_F(SaveTest, RunLeftFromThePauseMenuIsBankedAtTheRoomStart) {
  s.scrap_saved = 1000;
  s.score = 250;
  bank_checkpoint(s);
  // Stands for the score of the run that was left, which the room start turns into score_last.
  s.score_current = 250;
  // Takes the bank from the file, where the checkpoint put 1000 + 250. The variable, still 1000,
  // becomes 1250 without the score being added a second time.
  settle_scores_at_room_start(s);
  EXPECT_EQ(s.scrap_saved, 1250);
  EXPECT_EQ(s.score_last, 250);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_last"), 250);
}

// The stored run of 1200 beats the stored best of 1000, so settling raises the best in memory and
// on disk and copies the run's score to score_last.
TEST_F(SaveTest, RoomStartRaisesTheBestFromAnAbandonedRun) {
  write("scores.ini", "[scores]\nscore_best=1000\nscore_current=1200\n[scrap]\nscrap_saved=40\n");
  load_scores(s);
  settle_scores_at_room_start(s);
  EXPECT_EQ(s.score_best, 1200);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_best"), 1200);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_last"), 1200);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_current"), 1200) << "the file keeps the last run's score";
}

// A run of 800 does not beat 1000, so the best in the file stays as it was, while score_last still
// takes the 800.
TEST_F(SaveTest, RoomStartWithoutABetterScoreWritesNoBest) {
  write("scores.ini", "[scores]\nscore_best=1000\nscore_current=800\n");
  load_scores(s);
  settle_scores_at_room_start(s);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_best"), 1000);
  EXPECT_EQ(s.score_last, 800);
}

// When the bank in the file is no number or is negative, settling falls back to the bank in
// memory, not to 0. With a fallback of 0, one damaged line would cost the player all 900.
TEST_F(SaveTest, DamagedBankNeverZeroesTheBankInMemory) {
  s.scrap_saved = 900;
  write("scores.ini", "[scrap]\nscrap_saved=banana\n");
  settle_scores_at_room_start(s);
  EXPECT_EQ(s.scrap_saved, 900);
  write("scores.ini", "[scrap]\nscrap_saved=-50\n");
  settle_scores_at_room_start(s);
  EXPECT_EQ(s.scrap_saved, 900);
}

TEST_F(SaveTest, BonusIsWrittenAndReadBack) {
  s.scrap_saved = 100;
  // The bonus is 25 + 175 = 200, which brings the bank from 100 to 300 both in memory and in the
  // file.
  bank_bonus(s, 25 + 25 * 7);
  EXPECT_EQ(s.scrap_saved, 300);
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 300);
}

TEST_F(SaveTest, FailedWriteKeepsTheSumInMemory) {
  s.scrap_saved = 100;
  s.score = 40;
  // Returning false from this hook makes the save give up before the temporary file replaces the
  // real one. The hook is shared by every save in the process, so it has to be cleared before the
  // next save that should succeed.
  rt::IniFile::before_rename_hook() = [](const std::filesystem::path&) { return false; };
  bank_run(s);
  rt::IniFile::before_rename_hook() = nullptr;
  // The score is added to the bank in memory, 100 + 40, even though nothing reached the disk.
  EXPECT_EQ(s.scrap_saved, 140);
}

TEST_F(SaveTest, KilledBetweenTheTemporaryWriteAndTheRenameKeepsTheOldFile) {
  write("scores.ini", "[scrap]\nscrap_saved=700\n");
  std::string before = slurp(dir.path / "scores.ini");
  s.scrap_saved = 700;
  s.score = 50;
  // The hook runs once the temporary file is written and before it is renamed over the real one.
  // Stopping there shows that the old file is untouched until the rename.
  rt::IniFile::before_rename_hook() = [](const std::filesystem::path& tmp) {
    EXPECT_TRUE(std::filesystem::exists(tmp));
    return false;  // the process dies here
  };
  bank_checkpoint(s);
  rt::IniFile::before_rename_hook() = nullptr;
  // The comparison is byte for byte: the 750 that the checkpoint meant to write appears nowhere in
  // the file.
  EXPECT_EQ(slurp(dir.path / "scores.ini"), before);
  for (auto& e : std::filesystem::directory_iterator(dir.path))
    EXPECT_EQ(e.path().filename(), "scores.ini") << "no temporary file left behind";
}

TEST_F(SaveTest, PurchaseWritesTheLevelThenTheBalance) {
  s.scrap_saved = 2600;
  std::vector<std::string> order;
  // Runs for each file about to be replaced and lets the save go on, so the vector ends up holding
  // the files in the order they were written.
  rt::IniFile::before_rename_hook() = [&](const std::filesystem::path& tmp) {
    order.push_back(tmp.stem().string());  // "gadgets.ini.tmp-XXXXXX" -> "gadgets.ini"
    return true;
  };
  ASSERT_TRUE(purchase(s, rostgas));  // level 1 costs 500
  // Cleared before the next purchase, so that order holds the two saves of the first one only.
  rt::IniFile::before_rename_hook() = nullptr;
  EXPECT_EQ(s.gadget[rostgas], 1);
  // The first purchase takes 2600 - 500 = 2100 and the second 2100 - 2000 = 100, which leaves too
  // little for level 3 at 3500.
  EXPECT_EQ(s.scrap_saved, 2100);
  EXPECT_EQ(ini(dir, "gadgets.ini", "gadgets", "rostgas"), 1);
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 2100);
  EXPECT_EQ(order, (std::vector<std::string>{"gadgets.ini", "scores.ini"}));
  ASSERT_TRUE(purchase(s, rostgas));  // level 2 costs 2000
  EXPECT_EQ(s.scrap_saved, 100);
  EXPECT_FALSE(purchase(s, rostgas)) << "3500 is not covered";
  EXPECT_EQ(s.gadget[rostgas], 2);
  s.gadget[rostgas] = 3;
  // With this much scrap, the refusals below can only come from the level itself: 3 has no level
  // above it, and 1.5 is not a whole level.
  s.scrap_saved = 1e6;
  EXPECT_FALSE(purchase(s, rostgas)) << "level 3 is the top";
  s.gadget[rostgas] = 1.5;
  EXPECT_FALSE(purchase(s, rostgas)) << "no next level after a broken one";
  EXPECT_EQ(s.gadget[rostgas], 1.5);
  EXPECT_EQ(s.scrap_saved, 1e6);
}

// The result is 1 when the bank covers the next level of at least one gadget. With every gadget at
// 0 the cheapest next level costs 500, so 499 is one short and 500 is enough.
TEST_F(SaveTest, AffordabilityLooksAtEveryNextLevel) {
  s.scrap_saved = 499;
  EXPECT_EQ(affords_next_level(s), 0);
  s.scrap_saved = 500;
  EXPECT_EQ(affords_next_level(s), 1);
  for (double& g : s.gadget) g = 3;
  EXPECT_EQ(affords_next_level(s), 0) << "nothing left to buy";
  // One gadget below the top is enough to give 1 again, and a bank exactly equal to the price
  // counts as covering it.
  s.gadget[kamikaze] = 2;  // next level 7500
  s.scrap_saved = 7500;
  EXPECT_EQ(affords_next_level(s), 1);
}

TEST_F(SaveTest, DeleteProgressKeepsTheColourScheme) {
  write("settings.ini", "[misc]\ncolor_scheme=5\nmission=30\n");
  load_settings(s);
  // These fields get values other than 0 first, so the zeros checked at the end come from the
  // delete and not from a new State.
  s.scrap_saved = 400;
  s.gadget[minor] = 2;
  s.achievement[3] = 1;
  s.total[total_kills_sharks] = 44;
  delete_progress(s);
  EXPECT_EQ(ini(dir, "settings.ini", "misc", "color_scheme"), 5);
  EXPECT_EQ(s.color_scheme, 5);
  // One row for each key looked up after the delete, with the value it must hold. The rows cover
  // all four save files.
  struct Key {
    const char* file;
    const char* section;
    const char* key;
    double value;
  } keys[] = {
      {"settings.ini", "sound", "sound_on", 1},        {"settings.ini", "sound", "music_on", 1},
      {"settings.ini", "tutorial", "tutorial_on", 1},  {"settings.ini", "tutorial", "hint_workshop_on", 0},
      {"settings.ini", "tutorial", "water_only_on", 1}, {"settings.ini", "tutorial", "afford_new_gadget_on", 0},
      {"settings.ini", "misc", "mission", 1},          {"settings.ini", "misc", "paintshop_attention", 1},
      {"settings.ini", "misc", "displayed_aftermath", 0}, {"scores.ini", "scores", "score_current", 0},
      {"scores.ini", "scores", "score_last", 0},        {"scores.ini", "scores", "score_best", 0},
      {"scores.ini", "scrap", "scrap_saved", 0},        {"gadgets.ini", "gadgets", "minor", 0},
      {"gadgets.ini", "gadgets", "mullvad", 0},         {"achievements.ini", "achievements", "achievement_drill_driller", 0},
      {"scores.ini", "kills", "kills_sharks", 0},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.key);
    // The delete has to write the key, not just drop it: a missing key would read as -99 and fail,
    // even where the expected value is 0.
    EXPECT_EQ(ini(dir, k.file, k.section, k.key), k.value);
  }
  EXPECT_EQ(s.mission, 1);
  EXPECT_EQ(s.mission_current, 1);
  EXPECT_EQ(s.new_game, 1);
  EXPECT_EQ(s.scrap_saved, 0);
  EXPECT_EQ(s.achievement[3], 0);
  EXPECT_EQ(s.total[total_kills_sharks], 0);
}

// With use_gamecenter set, the delete skips achievements and lifetime counters, both in State and
// in the files. The -99 at the end is the fallback of ini(), so the counter's key was never
// written.
TEST_F(SaveTest, DeleteProgressWithAServiceKeepsAchievementsAndCounters) {
  write("achievements.ini", "[achievements]\nachievement_aquatic=1\n");
  s.use_gamecenter = 1;
  s.achievement[2] = 1;
  s.total[total_water_distance] = 2100;
  delete_progress(s);
  EXPECT_EQ(s.achievement[2], 1);
  EXPECT_EQ(s.total[total_water_distance], 2100);
  EXPECT_EQ(ini(dir, "achievements.ini", "achievements", "achievement_aquatic"), 1);
  EXPECT_EQ(ini(dir, "scores.ini", "distances", "water_distance"), -99) << "not written";
}

TEST_F(SaveTest, OtherKeysSurviveAWrite) {
  write("settings.ini", "; my notes\n[misc]\nmission=4\nextra=hello\n[mine]\nx=1\n");
  // The member pointer tells the function which State field belongs to the key, so one function
  // serves different settings. The save must carry over the comment, the unknown key and the
  // unknown section it finds in the file.
  save_setting(s, &State::paintshop_attention, "misc", "paintshop_attention", 0);
  std::string text = slurp(dir.path / "settings.ini");
  EXPECT_NE(text.find("; my notes"), std::string::npos);
  EXPECT_NE(text.find("extra"), std::string::npos);
  EXPECT_NE(text.find("[mine]"), std::string::npos);
  EXPECT_EQ(ini(dir, "settings.ini", "misc", "mission"), 4);
  EXPECT_EQ(ini(dir, "settings.ini", "misc", "paintshop_attention"), 0);
}

// Clears the save hook whatever the test does.
struct HookGuard {
  // A failed ASSERT returns from the test at once. Clearing the hook in a destructor covers that
  // exit too, so later tests can save again.
  ~HookGuard() { rt::IniFile::before_rename_hook() = nullptr; }
};

// Fails every save of one file while it is set.
void fail_saves_of(const std::string& file) {
  // The name is captured by value because the hook outlives this call. The stem drops the
  // temporary suffix: "scores.ini.tmp-Xy12Zw" gives "scores.ini", so that save is stopped while
  // one of "gadgets.ini" goes through.
  rt::IniFile::before_rename_hook() = [file](const std::filesystem::path& tmp) { return tmp.stem() != file; };
}

// The lines the save code wrote on standard error.
struct Reports {
  // Capturing starts here and ends in lines(). Build the object just before the saves to be
  // watched.
  Reports() { ::testing::internal::CaptureStderr(); }
  // Call this once, after the last save of interest: it stops the capture, and later output is no
  // longer collected.
  std::vector<std::string> lines() {
    std::string all = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> out;
    std::istringstream in(all);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
};

// The level is written before the balance. When that first write fails, the purchase is refused
// and the bank is not charged, so memory and both files stay as they were.
TEST_F(SaveTest, APurchaseWhoseLevelCannotBeWrittenChangesNothing) {
  write("gadgets.ini", "[gadgets]\nrostgas=1\n");
  write("scores.ini", "[scrap]\nscrap_saved=5000\n");
  load_gadgets(s);
  load_scores(s);
  // Both files are kept as raw text, so any rewrite that changed a byte would show, even with the
  // same values in it.
  std::string gadgets = slurp(dir.path / "gadgets.ini"), scores = slurp(dir.path / "scores.ini");
  // Read-only by its mode: no save may replace it, whoever runs the game.
  ASSERT_EQ(::chmod((dir.path / "gadgets.ini").c_str(), 0444), 0);
  Reports reports;
  EXPECT_FALSE(purchase(s, rostgas));
  EXPECT_FALSE(purchase(s, rostgas)) << "and again on the next press";
  std::vector<std::string> lines = reports.lines();
  ::chmod((dir.path / "gadgets.ini").c_str(), 0644);
  EXPECT_EQ(s.gadget[rostgas], 1);
  EXPECT_EQ(s.scrap_saved, 5000);
  EXPECT_EQ(slurp(dir.path / "gadgets.ini"), gadgets);
  EXPECT_EQ(slurp(dir.path / "scores.ini"), scores);
  ASSERT_EQ(lines.size(), 1u) << "one report for the file, however often it fails";
  EXPECT_NE(lines[0].find("gadgets.ini"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("read-only"), std::string::npos) << lines[0];
  // A relaunch finds the level and the bank as they were.
  State again;
  again.save_dir = dir.path;
  load_gadgets(again);
  load_scores(again);
  EXPECT_EQ(again.gadget[rostgas], 1);
  EXPECT_EQ(again.scrap_saved, 5000);
}

TEST_F(SaveTest, ABankThatCannotBeWrittenStaysLowerAndIsWrittenWithTheFilesNextSave) {
  // The ASSERT below can leave the test while the hook is still set.
  HookGuard guard;
  write("scores.ini", "[scrap]\nscrap_saved=5000\n[scores]\nscore_best=10\n");
  load_scores(s);
  fail_saves_of("scores.ini");
  Reports reports;
  ASSERT_TRUE(purchase(s, rostgas)) << "the level is on disk: the purchase stands";
  std::vector<std::string> lines = reports.lines();
  EXPECT_EQ(ini(dir, "gadgets.ini", "gadgets", "rostgas"), 1);
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 5000) << "the write failed";
  // The level costs 500, so memory holds 4500 while the file still says 5000. A failed level write
  // refuses a purchase, but a failed balance write does not undo one.
  EXPECT_EQ(s.scrap_saved, 4500);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("scores.ini"), std::string::npos) << lines[0];

  // The room start re-reads the bank from the file: it must find the lower
  // one, not the old one, and write it.
  rt::IniFile::before_rename_hook() = nullptr;
  settle_scores_at_room_start(s);
  EXPECT_EQ(s.scrap_saved, 4500);
  EXPECT_EQ(ini(dir, "scores.ini", "scrap", "scrap_saved"), 4500);
  EXPECT_EQ(ini(dir, "scores.ini", "scores", "score_best"), 10);
  // The failed write was kept here until a save of the same file succeeded. An entry left behind
  // would mean that the lower bank was still waiting to be written.
  EXPECT_TRUE(s.unsaved.empty());
}

// A value that could not be written waits for the next successful save of its file, whichever key
// that save is for. Of two failed writes of the same key the later one counts, so the mission ends
// as 10 and not 9.
TEST_F(SaveTest, EveryFailedWriteIsKeptForTheFilesNextSave) {
  HookGuard guard;
  fail_saves_of("settings.ini");
  Reports reports;
  save_setting(s, &State::sound_toggle, "sound", "sound_on", 0);
  save_setting(s, &State::mission, "misc", "mission", 9);
  save_setting(s, &State::mission, "misc", "mission", 10);
  std::vector<std::string> lines = reports.lines();
  // Three saves failed, but they concern one file, so there is one report.
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "settings.ini"));
  rt::IniFile::before_rename_hook() = nullptr;
  save_setting(s, &State::paintshop_attention, "misc", "paintshop_attention", 0);
  EXPECT_EQ(ini(dir, "settings.ini", "sound", "sound_on"), 0);
  EXPECT_EQ(ini(dir, "settings.ini", "misc", "mission"), 10);
  EXPECT_EQ(ini(dir, "settings.ini", "misc", "paintshop_attention"), 0);
}

TEST_F(SaveTest, AFailureIsReportedOnceUntilTheFileIsWrittenAgain) {
  HookGuard guard;
  Reports reports;
  fail_saves_of("achievements.ini");
  for (int i = 0; i < 5; ++i) {
    // The value alternates between 0 and 1, so the repeated failures do not all carry the same
    // content.
    s.achievement[0] = i % 2;
    save_achievements(s);
  }
  rt::IniFile::before_rename_hook() = nullptr;
  // This save succeeds, which makes the file's next failure worth reporting again. The five
  // failures before it give one line and the failure after it gives the second.
  save_achievements(s);
  fail_saves_of("achievements.ini");
  s.achievement[1] = 1;
  save_achievements(s);
  std::vector<std::string> lines = reports.lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& l : lines) {
    EXPECT_NE(l.find("achievements.ini"), std::string::npos) << l;
    EXPECT_NE(l.find("abandoned"), std::string::npos) << "the reason: " << l;
  }
}

TEST_F(SaveTest, ALevelFileThatCannotBeReadLeavesTheLevelsInMemory) {
  write("gadgets.ini", "[gadgets]\nminor=2\n");
  load_gadgets(s);
  ASSERT_EQ(::chmod((dir.path / "gadgets.ini").c_str(), 0), 0);
  // A file that exists but cannot be opened must not be treated like a missing one, which would
  // load as level 0 and take the gadget away.
  reload_gadgets(s);
  ::chmod((dir.path / "gadgets.ini").c_str(), 0644);
  EXPECT_EQ(s.gadget[minor], 2);
}

// A NUL byte in "settings.ini" hides none of the keys after it, and the next
// save writes them all back.
TEST_F(SaveTest, KeysAfterANulByteAreReadAndKeptByTheNextSave) {
  // The length has to be given, because a string built from the literal alone would end at the NUL
  // after 19 characters. All 53 include the [misc] section that follows it.
  write("settings.ini", std::string("[sound]\nsound_on=0\n\0\n[misc]\nmission=7\ncolor_scheme=4\n", 53));
  load_settings(s);
  EXPECT_EQ(s.mission, 7);
  EXPECT_EQ(s.color_scheme, 4);
  // Saves a key other than the ones checked, so the mission and the colour scheme in the second
  // State must have been carried over by the rewrite.
  save_setting(s, &State::music_toggle, "sound", "music_on", 0);
  State again;
  again.save_dir = dir.path;
  load_settings(again);
  EXPECT_EQ(again.mission, 7);
  EXPECT_EQ(again.color_scheme, 4);
  EXPECT_EQ(again.sound_toggle, 0);
  EXPECT_EQ(again.music_toggle, 0);
}

TEST_F(SaveTest, TheLaunchClearsAwayWhatAnInterruptedSaveLeft) {
  write("scores.ini", "[scrap]\nscrap_saved=70\n");
  // Leftovers have the real file's name plus a ".tmp-" suffix. This one sits beside a complete
  // file and the next has none, and both must go without their cut-off text being read.
  write("scores.ini.tmp-Xy12Zw", "[scrap]\nscrap_sa");
  write("gadgets.ini.tmp-Xy12Zw", "[gadg");
  load_settings(s);
  load_scores(s);
  load_gadgets(s);
  load_achievements(s);
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
  // The exact list also shows that loading creates no file for settings, gadgets or achievements.
  EXPECT_EQ(names, std::vector<std::string>{"scores.ini"});
  EXPECT_EQ(s.scrap_saved, 70);
}

}  // namespace
}  // namespace game
