// The sound and music switches on the extra screen and in a paused run.
#include <gtest/gtest.h>

#include "core/base/sounds.hpp"
#include "core/base/volume_presets.hpp"
#include "menu_scenes.hpp"
#include "menus/switches.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// Each test starts on the extra screen with both switches on, reached through the main menu. A
// press is checked in three places: the toggle in State, the value in settings.ini and the volumes
// in the simulated audio. The members are public so that two_quick_presses can use them from
// outside.
struct SwitchTest : ::testing::Test {
  Launch l{menu_config()};
  void SetUp() override {
    l.start();
    to_main_menu(l);
    tap_on<menu_button_extra>(l);
    l.h->run(3);
    ASSERT_TRUE(l.w().exists<menu_button_sound>());
  }
  // Reads the file, not State, so it proves the write took place. A missing key gives -1, which
  // differs from both 0 and 1.
  double saved(const char* key) { return l.h->files().ini_real("settings.ini", "sound", key, -1); }
  // Run a frame after the press before calling this, because it compares the instance with what
  // was last drawn. On means white at alpha 1, off means grey at alpha 0.5.
  template <class T>
  void expect_look(bool on) {
    T* t = l.w().first<T>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->image_blend, on ? rt::kWhite : (rt::Rgb{128, 128, 128}));
    EXPECT_EQ(t->image_alpha, on ? 1 : 0.5);
    // What was drawn is the switch's own sprite with that look.
    bool drawn = false;
    // The result is overwritten at each match, so the last command with this sprite at this point
    // decides.
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      if (c.sprite == t->sprite && c.x == t->x && c.y == t->y)
        drawn = c.blend == t->image_blend && c.alpha == t->image_alpha;
    EXPECT_TRUE(drawn);
  }
};

TEST_F(SwitchTest, SoundOffClicksAtThePressThenSilencesTheEffects) {
  rt::SimAudio& a = l.h->audio();
  double song = a.volume(snd::music_1);
  a.clear_log();
  tap_on<menu_button_sound>(l);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1);
  // This has to be an ASSERT, since front() on an empty log is undefined. Two entries are the
  // least that can show an order: the click, then a volume change.
  ASSERT_GE(a.log().size(), 2u);
  EXPECT_EQ(a.log().front().op, rt::AudioLogEntry::Op::play) << "the click comes before the volumes go to 0";
  EXPECT_EQ(l.s().sound_toggle, 0);
  EXPECT_EQ(saved("sound_on"), 0);
  EXPECT_EQ(a.volume(snd::sound_menu_click), 0);
  EXPECT_EQ(a.volume(snd::sound_gas), 0);
  EXPECT_EQ(a.volume(snd::music_1), song) << "the songs are not effects";
  expect_look<menu_button_sound>(false);
  // The shrink is seen in the frame of the press and is over 2 frames later.
  EXPECT_EQ(l.w().first<menu_button_sound>()->image_xscale, 0.75);
  l.h->run(2);
  EXPECT_EQ(l.w().first<menu_button_sound>()->image_xscale, 1);
  EXPECT_TRUE(l.w().exists<menu_button_sound>()) << "a switch stays on its screen";
  EXPECT_TRUE(l.w().exists<menu_button_back_to_main>());
}

TEST_F(SwitchTest, SoundOnRestoresTheEffectsAndClicksTwoFramesLater) {
  tap_on<menu_button_sound>(l);
  // The wait matters, because a click that is still sounding would suppress the one this test
  // expects.
  l.h->run(40);  // the off click has long ended
  rt::SimAudio& a = l.h->audio();
  ASSERT_FALSE(a.playing(snd::sound_menu_click));
  a.clear_log();
  tap_on<menu_button_sound>(l);
  l.h->run(1);
  // Counted from the press, frames 1 and 2 stay silent and the click comes in frame 3, although
  // the volumes are already back in frame 1.
  EXPECT_EQ(plays(l, snd::sound_menu_click), 0) << "no click at the press";
  EXPECT_EQ(l.s().sound_toggle, 1);
  EXPECT_EQ(saved("sound_on"), 1);
  EXPECT_EQ(a.volume(snd::sound_menu_click), 1);
  EXPECT_EQ(a.volume(snd::sound_gas), preset_volume(snd::sound_gas)) << "sound_on_object set the effects";
  expect_look<menu_button_sound>(true);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 0);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1) << "the click once the volumes are back";
  EXPECT_EQ(l.w().first<menu_button_sound>()->image_xscale, 1);
}

TEST_F(SwitchTest, SoundOnWhileRunningClickDoesNotClickAgain) {
  tap_on<menu_button_sound>(l);
  l.h->run(40);
  tap_on<menu_button_sound>(l);
  l.h->run(1);
  l.h->audio().play(snd::sound_menu_click);  // some other click still sounding
  // The log is cleared after the test's own click, so only a click from the switch could be
  // counted.
  l.h->audio().clear_log();
  l.h->run(2);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 0);
}

TEST_F(SwitchTest, SoundOnInAPausedRunBringsBackOnlyTheMenuSounds) {
  tap_on<menu_button_sound>(l);
  l.h->run(3);
  // The flag alone stands for the paused run here; no run is started. It must be set before the
  // second tap, since that press chooses which sounds come back.
  l.s().pause = 1;
  tap_on<menu_button_sound>(l);
  l.h->run(1);
  rt::SimAudio& a = l.h->audio();
  for (int n : {snd::sound_menu_click, snd::sound_menu_back, snd::sound_menu_plate, snd::sound_menu_start})
    EXPECT_GT(a.volume(n), 0) << n;
  for (int n : {snd::sound_gas, snd::sound_pickup, snd::sound_flying_throttle}) EXPECT_EQ(a.volume(n), 0) << n;
  // A sum of 0 means that neither helper is left, whichever of them the press created.
  EXPECT_EQ(l.w().count<sound_on_menu_object>() + l.w().count<sound_on_object>(), 0) << "presets remove themselves";
}

template <class T>
void two_quick_presses(SwitchTest& t, const char* key, double State::*var) {
  SCOPED_TRACE(key);
  Launch& l = t.l;
  tap_on<T>(l);
  l.h->run(1);
  EXPECT_EQ(l.s().*var, 0);
  EXPECT_EQ(t.saved(key), 0);
  int second = tap_on<T>(l);
  l.h->run(1);
  EXPECT_EQ(l.s().*var, 1);
  EXPECT_EQ(t.saved(key), 1) << "two writes leave the saved value where it started";
  T* sw = l.w().first<T>();
  l.h->run(1);
  EXPECT_EQ(sw->image_xscale, 0.75);
  l.h->run(1);
  // room_frame() is already one past the last frame run, hence the - 1.
  EXPECT_EQ(l.w().room_frame() - 1, second + 2);
  EXPECT_EQ(sw->image_xscale, 1) << "back to full size 2 frames after the second press";
}

TEST_F(SwitchTest, TwoPressesWithinTwoFramesFlipTwice) {
  two_quick_presses<menu_button_sound>(*this, "sound_on", &State::sound_toggle);
  two_quick_presses<menu_button_music>(*this, "music_on", &State::music_toggle);
}

TEST_F(SwitchTest, MusicMutesTheSongsWithoutStoppingThem) {
  rt::SimAudio& a = l.h->audio();
  // Both songs start before the log is cleared, so the search for stop entries below covers the
  // switch alone.
  a.play(snd::music_3);
  a.loop(snd::music_end);
  a.clear_log();
  tap_on<menu_button_music>(l);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_click), 1);
  EXPECT_EQ(l.s().music_toggle, 0);
  EXPECT_EQ(saved("music_on"), 0);
  for (int n = snd::music_1; n <= snd::music_7; ++n) EXPECT_EQ(a.volume(n), 0) << n;
  EXPECT_EQ(a.volume(snd::music_end), 1) << "the final song is not the switch's";
  EXPECT_TRUE(a.playing(snd::music_3));
  expect_look<menu_button_music>(false);
  // Muting works through the volume only. A stop entry would mean the song could not go on from
  // the same place.
  for (const rt::AudioLogEntry& e : a.log()) EXPECT_NE(e.op, rt::AudioLogEntry::Op::stop);
  l.h->run(5);
  tap_on<menu_button_music>(l);
  l.h->run(1);
  for (int n = snd::music_1; n <= snd::music_7; ++n) EXPECT_EQ(a.volume(n), 0.6) << n;
  EXPECT_TRUE(a.playing(snd::music_3)) << "the song goes on where it stands";
  EXPECT_EQ(saved("music_on"), 1);
  expect_look<menu_button_music>(true);
}

// This test has its own launch instead of the fixture, because the settings must be written before
// start. Both switches are then created in the off state without any press.
TEST(Switches, NoBackKeyAndFaintWhenCreatedOff) {
  Launch l(menu_config());
  l.file("settings.ini", "[sound]\nsound_on=0\nmusic_on=0\n");
  l.start();
  to_main_menu(l);
  tap_on<menu_button_extra>(l);
  l.h->run(3);
  // The casts give the list one element type. A null pointer stays null through them, so the check
  // inside the loop still works.
  for (rt::Instance* i : {static_cast<rt::Instance*>(l.w().first<menu_button_sound>()),
                          static_cast<rt::Instance*>(l.w().first<menu_button_music>())}) {
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->image_blend, (rt::Rgb{128, 128, 128})) << i->type_name();
    EXPECT_EQ(i->image_alpha, 0.5) << i->type_name();
  }
  l.h->back();
  // One frame is enough, because a switch that took the back key would flip its toggle in the
  // frame of the press.
  l.h->run(1);
  EXPECT_EQ(l.s().sound_toggle, 0) << "the back key is the back button's";
  EXPECT_EQ(l.s().music_toggle, 0);
}

}  // namespace
}  // namespace game
