// Launch and room start, run headless end to end.
#include <gtest/gtest.h>

#include "core/game_start.hpp"
#include "core/master.hpp"
#include "core/base/save.hpp"
#include "core/base/skins.hpp"
#include "core/base/volume_presets.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/achievement_screen.hpp"
#include "game_fixture.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::TempDir;

namespace fs = std::filesystem;

// A copy of the game's data directory that a test may change.
fs::path copy_data(const TempDir& d) {
  fs::path to = d.path / "data";
  // Recursive, so that subfolders such as skins are copied too.
  fs::copy(SCRAPDIVE_SOURCE_DATA_DIR, to, fs::copy_options::recursive);
  return to;
}

// Reports itself unavailable until a test sets up, and records the calls it gets, so a test can
// check that a login was not attempted.
struct RecordingServices : rt::GameServices {
  bool up = false;
  int logins = 0;
  std::vector<std::pair<std::string, double>> posts;
  bool available() const override { return up; }
  void log_in() override { ++logins; }
  void post_achievement(const std::string& id, double p) override { posts.emplace_back(id, p); }
};

TEST(Launch, FirstLaunchWithNoFiles) {
  Launch l;
  l.start();
  l.h->run(1);
  EXPECT_EQ(l.s().mission_current, 1);
  EXPECT_EQ(l.s().score_best, 0);
  EXPECT_EQ(l.s().scrap_saved, 0);
  // The fallback -1 differs from the expected 0, so reading 0 proves that the key was written and
  // not merely absent.
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "scores", "score_last", -1), 0);
  EXPECT_TRUE(l.h->files().exists("achievements.ini"));
  EXPECT_FALSE(l.h->files().exists("settings.ini"));
  EXPECT_FALSE(l.h->files().exists("gadgets.ini"));
  // The room start leaves the run controller and nothing of its own.
  EXPECT_EQ(l.w().count<master>(), 1);
  EXPECT_EQ(l.w().first<master>()->x, 192);
  EXPECT_NEAR(l.w().first<master>()->y, 520, 0.5) << "created at 520, already bobbing";
  EXPECT_EQ(l.w().count<game_start>(), 0);
  EXPECT_EQ(l.w().count<achievement_controller>(), 0);
  EXPECT_EQ(l.w().count<achievement_screen>(), 0);
}

TEST(Launch, LaunchValuesAndBuildSwitches) {
  RecordingServices services;
  Launch l;
  // The services have to be in place before start(), or the launch would run without them and the
  // login count below would prove nothing.
  l.h->engine().use_services(services);
  l.start();
  l.h->run(1);
  State& s = l.s();
  EXPECT_EQ(s.since_air, 0);
  EXPECT_EQ(s.since_water, 1);
  EXPECT_EQ(s.since_dirt, 1);
  EXPECT_EQ(s.show_paintshop, 1);
  EXPECT_EQ(s.ads, 0);
  EXPECT_EQ(s.use_gamecenter, 0);
  EXPECT_EQ(s.use_gameservices, 0);
  EXPECT_EQ(services.logins, 0);
  EXPECT_EQ(s.autostart, 0);
  EXPECT_EQ(s.new_game, 1);
  EXPECT_EQ(s.music_volume, 0.6);
  EXPECT_EQ(s.gadget_pris[batteri][2], 19500);
  EXPECT_EQ(s.gadget_pris[rostgas][0], 500);
  EXPECT_EQ(s.c_dyr, (rt::Rgb{220, 30, 30}));
  EXPECT_EQ(s.mission_numbers[0], 1);
  EXPECT_EQ(s.mission_numbers[50], 51);
  EXPECT_NE(s.font_text, rt::kNoFont);
  EXPECT_NE(s.font_numbers, rt::kNoFont);
}

TEST(Launch, LanguageChoosesTheFile) {
  struct Case {
    std::string language;
    std::string file;
  } cases[] = {{"sv", "swedish.ini"}, {"en", "english.ini"}, {"", "english.ini"}, {"de", "english.ini"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    rt::headless::HarnessConfig cfg;
    cfg.language = c.language;
    Launch l(cfg);
    l.start();
    rt::IniFile f(fs::path(SCRAPDIVE_SOURCE_DATA_DIR) / c.file, rt::IniFile::Quotes::strip);
    // An unsupported language such as de is kept as it was given; just the choice of file falls
    // back to English.
    EXPECT_EQ(l.s().language, c.language);
    for (const char* key : {"text_ok", "text_mission_ufohunt_head", "test_score_new_best"})
      EXPECT_EQ(l.s().text(key), f.read_string("text", key, "A")) << key;
  }
}

TEST(Launch, MissingSwedishFileGivesAForEveryText) {
  TempDir d;
  fs::path data = copy_data(d);
  fs::remove(data / "swedish.ini");
  rt::headless::HarnessConfig cfg;
  cfg.language = "sv";
  cfg.data_dir = data;
  Launch l(cfg);
  l.start();
  // All 410 keys are in the table although the Swedish file is gone, so the set of keys does not
  // come from that file.
  ASSERT_EQ(l.s().texts.size(), 410u);
  for (const auto& [k, v] : l.s().texts) EXPECT_EQ(v, "A") << k;
}

TEST(Launch, KeyMissingInOneLanguageReadsA) {
  TempDir d;
  State s;
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before load_texts reads them.
  std::ofstream(d.path / "swedish.ini") << "[text]\ntext_ok=\"Ja\"\n";
  std::ofstream(d.path / "english.ini") << "[text]\ntext_ok=Yes\ntext_cancel=No\n";
  load_texts(s, d.path, "sv");
  EXPECT_EQ(s.text("text_ok"), "Ja") << "one pair of quotes is removed";
  EXPECT_EQ(s.text("text_cancel"), "A");
  // Loading again into the same State replaces the earlier texts: text_cancel goes from A to No.
  load_texts(s, d.path, "en");
  EXPECT_EQ(s.text("text_cancel"), "No");
  EXPECT_EQ(s.text("not_a_key"), "A");
}

TEST(Launch, CompletedMissionIsKeptAcrossTheRoomRestartButNotARelaunch) {
  Launch l;
  l.start();
  l.h->run(1);
  State& s = l.s();
  // A run completed mission 7: mission is 8, saved, and the menu was built.
  s.mission_current = 7;
  // This sets the mission in the State and in settings.ini, while mission_current stays at 7 in
  // memory. That gap of one between the two is what the restart has to preserve.
  save_setting(s, &State::mission, "misc", "mission", 8);
  s.new_game = 0;
  l.w().restart_room();
  // The first frame ends with the restart and the second is the new room's first.
  l.h->run(2);
  EXPECT_EQ(s.mission_current, 7) << "the run controller shows the reward";

  rt::headless::HarnessConfig cfg;
  // The second launch shares nothing but the save directory with the first, so it sees mission 8
  // from the file and knows nothing of the 7 that lived in memory.
  cfg.save_dir = l.h->files().dir();
  Launch again(cfg);
  again.start();
  again.h->run(1);
  EXPECT_EQ(again.s().mission_current, 8) << "the reward is never shown after a relaunch";
}

TEST(Launch, RoomStartVolumesFollowTheSoundSwitch) {
  for (double toggle : {1.0, 0.0}) {
    SCOPED_TRACE(toggle);
    Launch l;
    l.file("settings.ini", toggle ? "" : "[sound]\nsound_on=0\n");
    l.start();
    l.h->run(1);
    rt::Audio& a = l.h->audio();
    for (int n = 0; n < 69; ++n) {
      SCOPED_TRACE(n);
      double v = preset_volume(n);
      if (n >= 2 && n <= 8) {
        EXPECT_EQ(a.volume(n), 0.6) << "the songs follow the music switch, not the sound switch";
      } else if (toggle == 1) {
        // A negative preset means that the sound has none, and its volume is then expected to stay
        // at 1.
        EXPECT_EQ(a.volume(n), v >= 0 ? v : 1.0);
      } else {
        // With the sound off, 9 and 12 are the two sounds outside the songs that keep their volume
        // of 1.
        bool silenced = n == 0 || n == 1 || n == 10 || n == 11 || n >= 13;
        EXPECT_EQ(a.volume(n), silenced ? 0.0 : 1.0);
      }
    }
  }
}

TEST(Launch, PresetsSetVolumesAndNothingElse) {
  Launch l;
  l.start();
  l.h->run(1);
  rt::Audio& a = l.h->audio();
  // Sound 0 is left looping so that the check near the end can tell a sound turned down to 0 from
  // one that was stopped.
  a.loop(0);
  a.play(12);
  // No frame runs from here on: a preset acts while it is being created, so the volumes can be
  // read straight after each create. The order matters too, because each preset changes the
  // volumes the previous one left.
  l.w().create<sound_off_menu_object>(0, 0);
  EXPECT_EQ(a.volume(0), 0);
  EXPECT_EQ(a.volume(34), 0.0 + 1.0);  // the menu sounds stay
  EXPECT_EQ(a.volume(37), 1.0);
  EXPECT_EQ(a.volume(33), 0);
  EXPECT_EQ(a.volume(38), 0);
  EXPECT_EQ(a.volume(12), 1.0) << "the boss explosion is never touched by a preset";
  l.w().create<sound_off_object>(0, 0);
  EXPECT_EQ(a.volume(34), 0);
  l.w().create<sound_on_menu_object>(0, 0);
  EXPECT_EQ(a.volume(34), 1);
  EXPECT_EQ(a.volume(36), 0.9);
  EXPECT_EQ(a.volume(15), 0) << "the world stays silent";
  l.w().create<sound_on_object>(0, 0);
  EXPECT_EQ(a.volume(15), 0.45);
  EXPECT_EQ(a.volume(10), 0) << "the boss sets its own engine and crumbling";
  EXPECT_TRUE(a.playing(0)) << "no preset stops a sound";
  EXPECT_EQ(l.w().count<sound_on_object>() + l.w().count<sound_off_object>() + l.w().count<sound_on_menu_object>() +
                l.w().count<sound_off_menu_object>(),
            0)
      << "presets remove themselves";
}

TEST(Launch, ColourSchemeSetsTheMaskWhateverItReplaces) {
  for (const char* scheme : {"8", "0", "3"}) {
    SCOPED_TRACE(scheme);
    // Schemes 0 and 3 both swap the images once, which raises the version to 1; the mask bounds
    // must be the same in either case.
    bool replaces = std::string(scheme) != "8";
    Launch l;
    l.file("settings.ini", std::string("[misc]\ncolor_scheme=") + scheme + "\n");
    l.start();
    rt::Assets& a = l.w().assets();
    for (std::string_view name : kMachineSprites) {
      const rt::Sprite& sp = a.sprite(a.find_sprite(name));
      ASSERT_EQ(sp.shapes.size(), 1u);
      const rt::Shape& sh = sp.shapes[0];
      EXPECT_TRUE(sh.has_mask());
      EXPECT_EQ(sh.left, 12);
      EXPECT_EQ(sh.top, 12);
      EXPECT_EQ(sh.right, 196);
      EXPECT_EQ(sh.bottom, 71);
      EXPECT_EQ(sp.version, replaces ? 1u : 0u) << "8 keeps the built-in images";
    }
  }
}

// Skin strips of 3 frames with a marker colour, written into a data copy.
void write_skins(const fs::path& data, const std::string& stem, bool all_four) {
  fs::create_directories(data / "skins");
  rt::Image img;
  img.w = 3 * 224;
  img.h = 104;
  // Zero bytes make the whole strip transparent; the loop below then paints an opaque band over
  // rows 20 to 59, across all three frames.
  img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
  for (int y = 20; y < 60; ++y)
    for (int x = 0; x < img.w; ++x) {
      std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
      p[0] = 200, p[1] = 10, p[2] = 10, p[3] = 255;
    }
  int n = 0;
  for (std::string_view suffix : kSkinSuffixes) {
    // With all_four false the third suffix is skipped, which leaves the set one strip short. The
    // counter advances only in that case, because && stops early when all_four is true.
    if (!all_four && n++ == 2) continue;
    // A failed ASSERT leaves this helper but not the test that called it, and it compiles only in
    // a function that returns void.
    ASSERT_TRUE(rt::save_image_png(img, data / "skins" / (stem + std::string(suffix))));
  }
}

TEST(Launch, ColourSchemeReplacesAllFourSpritesOrNone) {
  for (bool all_four : {true, false}) {
    SCOPED_TRACE(all_four);
    TempDir d;
    fs::path data = copy_data(d);
    // The shipped strips go first; otherwise the one that write_skins skips would still be found
    // and the incomplete set would look complete.
    for (std::string_view suffix : kSkinSuffixes) fs::remove(data / "skins" / ("machine_usa" + std::string(suffix)));
    write_skins(data, "machine_usa", all_four);
    rt::headless::HarnessConfig cfg;
    cfg.data_dir = data;
    Launch l(cfg);
    l.file("settings.ini", "[misc]\ncolor_scheme=1\n");
    // A file of the same name in the save directory never shadows shipped art.
    write_skins(l.h->files().dir(), "machine_usa", true);
    l.start();
    rt::Assets& a = l.w().assets();
    for (std::string_view name : kMachineSprites) {
      const rt::Sprite& sp = a.sprite(a.find_sprite(name));
      // One missing strip keeps all four sprites at version 0, including the three whose files are
      // there.
      EXPECT_EQ(sp.version, all_four ? 1u : 0u) << name;
      EXPECT_EQ(sp.frame_count, 3);
      EXPECT_EQ(sp.origin_x, 112);
      EXPECT_EQ(sp.origin_y, 52);
      ASSERT_TRUE(sp.shapes[0].has_mask());
      // The painted band spans the full frame width, so a mask taken from it would end at 223. The
      // 196 shows that the mask is independent of the strip.
      EXPECT_EQ(sp.shapes[0].right, 196);
      if (all_four) {
        // Row 30, column 50 lies inside the painted band, so its red byte is the marker's 200. The
        // row length is 224, not 672, because each frame is stored cut out of the strip.
        EXPECT_EQ(sp.frames[0].rgba[(30 * 224 + 50) * 4], 200);
      }
    }
  }
}

}  // namespace
}  // namespace game
