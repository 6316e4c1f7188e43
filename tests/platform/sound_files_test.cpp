// The sounds' files and lengths come from the build's table, so the headless
// backend decodes nothing; in the window the songs stream as SDL_mixer's
// music, one at a time, answering to their sound numbers like the effects.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "headless/headless.hpp"
#include "rt/engine.hpp"
#include "rt/sound_lengths.hpp"
#include "sdl/mixer.hpp"

namespace {

namespace fs = std::filesystem;

// A data folder that lives as long as the test. Random numbers in its name keep runs side by side
// apart, and removal takes an error code so that a failure cannot throw from the destructor.
struct TempData {
  fs::path dir;
  TempData() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("scrapdive-sounds-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir / "sound");
  }
  ~TempData() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // anything reads it. Only the sound folder exists beforehand.
  void write(const std::string& file, const std::string& text) const {
    std::ofstream(dir / file, std::ios::binary) << text;
  }
};

// Each sound starts with the file sound/<name>.wav and length 0, so whatever differs after reading
// the table came from the table.
rt::Assets sounds_named(std::initializer_list<std::pair<int, const char*>> sounds) {
  rt::Assets a;
  for (auto [n, name] : sounds) a.add_sound({n, name, std::string("sound/") + name + ".wav", false, 0});
  return a;
}

TEST(SoundLengths, TheTableGivesEachSoundItsFileAndLengthRoundedUpToFrames) {
  TempData d;
  d.write("sound/sounds.ini",
          "[music_1]\nfile=music_1.ogg\nsamples=2557800\nrate=44100\n"  // 58 s exactly
          "[blip]\nfile=blip.wav\nsamples=2206\nrate=22050\n"           // a sample over 3 frames
          "[odd]\nfile=../../secret.wav\nsamples=-5\nrate=22050\n"
          "[nought]\nfile=nought.wav\nsamples=100\nrate=0\n");
  // At 30 frames a second, 2557800 / 44100 is 58 seconds or 1740 frames. At 22050 a frame is 735
  // samples, so 2206 is one more than three frames and counts as 4.
  rt::Assets a = sounds_named({{2, "music_1"}, {3, "blip"}, {4, "odd"}, {5, "nought"}, {6, "unlisted"}});
  EXPECT_TRUE(rt::read_sound_lengths(d.dir, a));
  const struct {
    int number;
    const char* file;
    int frames;
  } want[] = {{2, "sound/music_1.ogg", 1740},
              {3, "sound/blip.wav", 4},
              {4, "sound/odd.wav", 0},  // no file outside the table's folder, no negative length
              {5, "sound/nought.wav", 0},
              {6, "sound/unlisted.wav", 0}};
  for (const auto& w : want) {
    SCOPED_TRACE(w.number);
    EXPECT_EQ(a.sound(w.number)->file, w.file);
    EXPECT_EQ(a.sound(w.number)->length_frames, w.frames);
  }
}

TEST(SoundLengths, WithoutATableEverySoundKeepsItsFileAndNoLength) {
  TempData d;
  rt::Assets a = sounds_named({{3, "blip"}});
  // The folder is there but holds no table, so the read reports false and both fields must stay as
  // they were set.
  EXPECT_FALSE(rt::read_sound_lengths(d.dir, a));
  EXPECT_EQ(a.sound(3)->file, "sound/blip.wav");
  EXPECT_EQ(a.sound(3)->length_frames, 0);
}

TEST(SoundLengths, AHeadlessLaunchTakesTheLengthsWithoutDecodingAFile) {
  TempData d;
  d.write("assets.ini", "[sprite dot]\nwidth=4\nheight=4\ndrawable=0\n");
  d.write("sound/sounds.ini", "[blip]\nfile=blip.wav\nsamples=22050\nrate=22050\n");
  // Plain text that no decoder could take a length from, so the 30 frames expected below can only
  // come from the table: 22050 samples at 22050 a second.
  d.write("sound/blip.wav", "no sound in here");
  rt::headless::HeadlessBackend backend({});
  rt::Engine engine(backend, {d.dir, d.dir, 1});
  std::string error;
  ASSERT_TRUE(engine.load_assets(error, {{3, "blip", "sound/blip.wav", false, 0}})) << error;
  rt::SimAudio& audio = backend.sim_audio();
  audio.play(3);
  // The limit of 100 ends the loop even if the sound never stops.
  int frames = 0;
  while (audio.playing(3) && frames < 100) audio.advance(), ++frames;
  EXPECT_EQ(frames, 30) << "one second, as the table says";
}

// SDL_mixer on the dummy audio driver, with two songs and an effect of the
// build's data.
struct Mixer : ::testing::Test {
  rt::Assets assets;
  // TearDown runs even after a skipped SetUp, so this records whether there is a mixer to close.
  bool open = false;
  void SetUp() override {
    // The hint must be set before the audio opens, since SDL picks its driver then.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    open = rt::sdl::open_mixer();
    if (!open) GTEST_SKIP() << "no audio driver";
    assets.data_dir = SCRAPDIVE_DATA_DIR;
    assets.add_sound({2, "music_1", "", false, 0, true});
    assets.add_sound({3, "music_2", "", false, 0, true});
    assets.add_sound({34, "sound_menu_click", "", false, 0});
    ASSERT_TRUE(rt::read_sound_lengths(assets.data_dir, assets));
  }
  void TearDown() override {
    if (open) rt::sdl::close_mixer();
  }
};

TEST_F(Mixer, SongsStreamOneAtATimeWhileEffectsPlayAsChunks) {
  // Being local to the test, it is destroyed before TearDown closes the mixer, and the assets it
  // was given outlive it.
  rt::sdl::MixerAudio audio(assets);
  audio.set_volume(3, 0.25);
  audio.play(2);
  EXPECT_TRUE(audio.playing(2));
  audio.play(34);
  EXPECT_TRUE(audio.playing(34)) << "an effect beside the song";
  EXPECT_TRUE(audio.playing(2));
  audio.loop(3);
  EXPECT_TRUE(audio.playing(3));
  EXPECT_FALSE(audio.playing(2)) << "the new song takes the old one's place";
  // Passing -1 reads SDL_mixer's music volume without changing it. Full volume here is 80 on its
  // scale of 0 to 128, so 0.25 gives 20.
  EXPECT_EQ(Mix_VolumeMusic(-1), 20) << "its volume was set before it played";
  audio.set_volume(3, 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 80) << "a voice's volume, also for the song playing";
  audio.set_volume(2, 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 80) << "another song's volume leaves it alone";
  audio.stop(3);
  EXPECT_FALSE(audio.playing(3)) << "a stopped song is gone at once";
  audio.play(2);
  EXPECT_TRUE(audio.playing(2)) << "right after a stop";
  audio.stop_everything();
  EXPECT_FALSE(audio.playing(2));
  EXPECT_FALSE(audio.playing(34));
}

}  // namespace
