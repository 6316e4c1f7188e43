// Damaged save files, one kind of damage to one of the four files at a time:
// the game launches, plays a round (a run with a pause, a purchase, both
// switches), saves, and loses no key it could read. A file it cannot write is
// left as it was and reported once. Read-only and unreadable are told by the
// mode bits, so these cases hold for a superuser too.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/save.hpp"
#include "game_fixture.hpp"
#include "rt/ini.hpp"
#include "tools/play_script.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each file as a player's saves hold it, with witness keys the round never
// writes: every one the damage leaves readable must survive.
struct SaveFile {
  const char* name;
  std::string text;
};
const SaveFile kFiles[] = {
    {"settings.ini",
     "[sound]\nsound_on=1\nmusic_on=1\n[tutorial]\ntutorial_on=0\nhint_workshop_on=4\nwater_only_on=0\n"
     "[misc]\nmission=12\ncolor_scheme=5\n[witness]\nfirst=11\n; a note of the player's\nsecond=12\n"},
    {"scores.ini", "[scores]\nscore_best=777\n[witness]\nfirst=21\n[scrap]\nscrap_saved=60000\n[witness2]\nsecond=22\n"},
    {"gadgets.ini", "[gadgets]\nskrotmagnet=2\nkamikaze=1\n[witness]\nfirst=31\n[gadgets2]\nsecond=32\n"},
    {"achievements.ini", "[achievements]\nachievement_aquatic=1\n[witness]\nfirst=41\nsecond=42\n"},
};
constexpr int kBought = rostgas;  // the gadget the round buys

using Keys = std::map<std::pair<std::string, std::string>, std::string>;

// An INI reading of its own, independent of the game's: a NUL ends a line,
// a UTF-16 file is read by its byte order mark, the first of a repeated key
// counts.
Keys readable_keys(std::string text) {
  if (text.size() >= 2 && text[0] == '\xFF' && text[1] == '\xFE') {
    std::string ascii;
    for (size_t i = 2; i + 1 < text.size(); i += 2) ascii += text[i];
    text = ascii;
  }
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::replace(text.begin(), text.end(), '\0', '\n');
  std::replace(text.begin(), text.end(), '\r', '\n');
  auto trim = [](std::string s) {
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t") + 1);
    return s;
  };
  Keys keys;
  std::string section;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[' && line.back() == ']') {
      section = trim(line.substr(1, line.size() - 2));
    } else if (size_t eq = line.find('='); eq != std::string::npos) {
      keys.insert({{section, trim(line.substr(0, eq))}, trim(line.substr(eq + 1))});
    }
  }
  return keys;
}

// The witnesses a text holds, as a reader can see them.
Keys witnesses(const std::string& text) {
  Keys out;
  for (auto& [k, v] : readable_keys(text))
    if (k.first.rfind("witness", 0) == 0 || k.first == "gadgets2") out[k] = v;
  return out;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

enum class Kind { text, missing, folder, unreadable, read_only, symlink, stale_temporary };

struct Damage {
  const char* name;
  Kind kind;
  std::string (*make)(const std::string& good);  // the damaged text, for Kind::text
};

// The text with each of these pieces, where it stands, replaced.
std::string replaced(std::string t, std::initializer_list<std::pair<const char*, const char*>> pieces) {
  for (auto [from, to] : pieces)
    if (size_t at = t.find(from); at != std::string::npos) t.replace(at, std::string(from).size(), to);
  return t;
}

std::string utf16(const std::string& s) {
  std::string out = "\xFF\xFE";
  for (char c : s) out += std::string{c, '\0'};
  return out;
}

const Damage kDamages[] = {
    {"missing", Kind::missing, nullptr},
    {"empty", Kind::text, [](const std::string&) { return std::string(); }},
    {"truncated", Kind::text, [](const std::string& g) { return g.substr(0, g.size() * 2 / 3); }},
    {"binary", Kind::text,
     [](const std::string&) {
       std::mt19937 rng(5);
       std::string b;
       for (int i = 0; i < 4096; ++i) b += static_cast<char>(rng() & 0xFF);
       return b;
     }},
    {"nul_bytes", Kind::text,
     [](const std::string& g) {
       std::string t = g;
       for (size_t at : {t.find("[witness]"), t.find("first=") + 3, t.size()}) t.insert(at, "\0"s);
       return t;
     }},
    {"utf8_bom", Kind::text, [](const std::string& g) { return "\xEF\xBB\xBF" + g; }},
    {"utf16_bom", Kind::text, [](const std::string& g) { return utf16(g); }},
    {"huge", Kind::text,
     [](const std::string& g) {
       std::string pad;
       while (pad.size() < (3u << 20)) pad += "; padding padding padding padding padding padding padding\n";
       return pad + g;
     }},
    {"duplicate_keys", Kind::text,
     [](const std::string& g) {
       std::string t = g;
       for (const char* k : {"first=", "second="}) {
         size_t at = t.find('\n', t.find(k)) + 1;
         t.insert(at, std::string(k) + "999\n");
       }
       return t + "[witness]\nfirst=998\n";
     }},
    {"out_of_range", Kind::text,
     [](const std::string& g) {
       return replaced(g, {{"mission=12", "mission=99"}, {"sound_on=1", "sound_on=7"}, {"score_best=777", "score_best=-3"},
                           {"scrap_saved=60000", "scrap_saved=1e12"}, {"skrotmagnet=2", "skrotmagnet=9"},
                           {"achievement_aquatic=1", "achievement_aquatic=4"}});
     }},
    {"not_numbers", Kind::text,
     [](const std::string& g) {
       return replaced(g, {{"mission=12", "mission=twelve"}, {"music_on=1", "music_on=on"},
                           {"scrap_saved=60000", "scrap_saved=lots"}, {"kamikaze=1", "kamikaze=0x1"},
                           {"achievement_aquatic=1", "achievement_aquatic=nan"}});
     }},
    {"folder", Kind::folder, nullptr},
    {"unreadable", Kind::unreadable, nullptr},
    {"read_only", Kind::read_only, nullptr},
    {"symlink", Kind::symlink, nullptr},
    {"stale_temporary", Kind::stale_temporary, nullptr},
};

struct Case {
  int damage, file;
};

std::string case_name(const ::testing::TestParamInfo<Case>& i) {
  std::string f = kFiles[i.param.file].name;
  return std::string(kDamages[i.param.damage].name) + "_" + f.substr(0, f.find('.'));
}

std::vector<Case> all_cases() {
  std::vector<Case> out;
  for (int d = 0; d < static_cast<int>(std::size(kDamages)); ++d)
    for (int f = 0; f < static_cast<int>(std::size(kFiles)); ++f) out.push_back({d, f});
  return out;
}

struct DamagedSaves : ::testing::TestWithParam<Case> {
  testing::TempDir elsewhere;
};

TEST_P(DamagedSaves, LaunchPlaySaveAndLoseNoReadableKey) {
  const Damage& damage = kDamages[GetParam().damage];
  const SaveFile& hit = kFiles[GetParam().file];
  testing::Launch l;
  const fs::path dir = l.h->files().dir();
  for (const SaveFile& f : kFiles) l.file(f.name, f.text);
  const fs::path target = dir / hit.name;

  // The damage, and what a reader can still see of the file's witnesses.
  Keys readable;
  switch (damage.kind) {
    case Kind::text:
      l.file(hit.name, damage.make(hit.text));
      readable = witnesses(slurp(target));
      break;
    case Kind::missing:
      fs::remove(target);
      break;
    case Kind::folder:
      fs::remove(target);
      fs::create_directory(target);
      break;
    case Kind::unreadable:
      ASSERT_EQ(::chmod(target.c_str(), 0), 0);
      break;
    case Kind::read_only:
      ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
      readable = witnesses(hit.text);
      break;
    case Kind::symlink:
      fs::rename(target, elsewhere.path / hit.name);
      fs::create_symlink(elsewhere.path / hit.name, target);
      readable = witnesses(hit.text);
      break;
    case Kind::stale_temporary:
      std::ofstream(dir / (std::string(hit.name) + ".tmp-Ab12Cd")) << hit.text.substr(0, 20);
      fs::create_symlink(elsewhere.path / "stranger.txt", dir / (std::string(hit.name) + ".tmp"));
      std::ofstream(elsewhere.path / "stranger.txt") << "untouched";
      readable = witnesses(hit.text);
      break;
  }
  const bool writable = damage.kind != Kind::folder && damage.kind != Kind::unreadable &&
                        damage.kind != Kind::read_only;
  const std::string before = damage.kind == Kind::folder ? "" : slurp(target);

  // Launch and play a round.
  ::testing::internal::CaptureStderr();
  l.start();
  play::Round round(*l.h);
  bool menu = round.to_main_menu(600);
  // A first run's tutorial (the settings may be gone) comes before the menu's
  // other doors: one run gets past it.
  bool ran = menu && round.fly_a_run(true);
  bool bought = ran && round.buy(kBought, 1);
  bool switched = bought && round.switch_sound_and_music();
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(menu && ran && bought && switched)
      << "menu " << menu << ", run " << ran << ", purchase " << bought << ", switches " << switched;
  ::chmod(target.c_str(), 0644);

  // The damaged file: its readable witnesses are all there still.
  if (damage.kind == Kind::folder) {
    EXPECT_TRUE(fs::is_directory(target));
  } else if (!writable) {
    EXPECT_EQ(slurp(target), before) << "a file the game may not write is left as it was";
  }
  Keys now = writable || damage.kind == Kind::read_only ? readable_keys(slurp(target)) : Keys{};
  for (const auto& [key, value] : readable) {
    SCOPED_TRACE(key.first + "/" + key.second);
    auto it = now.find(key);
    ASSERT_NE(it, now.end()) << "lost";
    EXPECT_EQ(it->second, value);
  }
  // The other three files lose nothing.
  for (const SaveFile& f : kFiles) {
    if (&f == &hit) continue;
    SCOPED_TRACE(f.name);
    Keys other = readable_keys(slurp(dir / f.name));
    for (const auto& [key, value] : witnesses(f.text)) EXPECT_EQ(other[key], value) << key.first << "/" << key.second;
  }

  // It saved: what a relaunch reads is what the game holds.
  State& s = l.s();
  State back;
  back.save_dir = dir;
  load_settings(back);
  load_scores(back);
  load_gadgets(back);
  load_achievements(back);
  auto saved = [&](const char* file) { return writable || hit.name != std::string(file); };
  if (saved("settings.ini")) {
    EXPECT_EQ(back.sound_toggle, s.sound_toggle);
    EXPECT_EQ(back.music_toggle, s.music_toggle);
  }
  if (saved("scores.ini")) {
    EXPECT_EQ(back.scrap_saved, s.scrap_saved);
  }
  if (saved("gadgets.ini")) {
    EXPECT_EQ(back.gadget, s.gadget);
  }
  if (saved("achievements.ini")) {
    EXPECT_EQ(back.achievement, s.achievement);
  }

  // A file that cannot be written is reported, once; nothing else is.
  int reports = 0, about_it = 0;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("cannot save") == std::string::npos) continue;
    ++reports;
    if (line.find(hit.name) != std::string::npos) ++about_it;
  }
  EXPECT_EQ(reports, writable ? 0 : 1) << said;
  EXPECT_EQ(about_it, writable ? 0 : 1) << said;

  // Nothing an interrupted or failed save leaves stays behind, and a link
  // planted beside the file is never written through.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path().filename();
  if (damage.kind == Kind::symlink) {
    EXPECT_EQ(slurp(elsewhere.path / hit.name), hit.text) << "the link's target is never written";
    EXPECT_FALSE(fs::is_symlink(target));
  }
  if (damage.kind == Kind::stale_temporary) {
    EXPECT_EQ(slurp(elsewhere.path / "stranger.txt"), "untouched");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedSaves, ::testing::ValuesIn(all_cases()), case_name);

}  // namespace
}  // namespace game
