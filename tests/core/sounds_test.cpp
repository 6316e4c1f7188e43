// The sound table: the named numbers, what loops, and that every sound loads.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "core/game.hpp"
#include "core/music_controller.hpp"
#include "core/base/sounds.hpp"
#include "game_fixture.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

// A sound's number is its index in the table, so moving an entry would make the number stand for
// another sound. The rows pin down a selection of the numbers.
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
    // Stays at -1 if the name is not in the table, which fails the range check below. The three
    // menu sounds may take the numbers 35 to 37 in any order.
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
  // Comparing the two truth values tests both directions: a listed sound that does not loop fails,
  // and so does an unlisted one that does.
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

// A headless run plays on simulated voices alone: a driver named in the
// environment (here one that writes the sound out to a file) opens nothing.
TEST(Sounds, HeadlessOpensNoAudioDeviceWhateverTheEnvironmentAsks) {
  testing::TempDir out;
  std::filesystem::path raw = out.path / "sdlaudio.raw";
  // Sets a variable for the life of the object. Both objects are built before the launch, so the
  // variables are in place when it starts, and they are destroyed after it.
  struct Env {
    Env(const char* k, const std::string& v) : key(k) { setenv(k, v.c_str(), 1); }
    ~Env() { unsetenv(key); }
    const char* key;
  } driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", raw.string());
  testing::Launch l;
  l.start();
  l.h->run(40);
  // Zero means that SDL's audio subsystem is not running after 40 steps. The missing file below
  // confirms it from outside, since the disk driver would have written there.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(std::filesystem::exists(raw));
  for (const rt::SoundInfo& s : l.w().assets().sounds()) EXPECT_GT(s.length_frames, 0) << s.name;
  EXPECT_EQ(l.w().assets().sounds().size(), 69u);
}

// A 16-bit PCM WAV file as the synthesiser writes it.
struct Wav {
  int rate = 0, channels = 0;
  std::vector<std::int16_t> samples;
  // The samples of all channels are interleaved, so their number is divided by the channels first:
  // 88200 samples in 2 channels at 44100 make 1 second. Without a rate or channels the result is
  // 0, not a division by zero.
  double seconds() const { return channels && rate ? samples.size() / double(channels) / rate : 0; }
};

// Walks the chunks of the file, takes channels and rate from "fmt " and the samples from "data",
// and skips other chunks by their length. It returns false on a wrong header, a missing rate or no
// samples.
bool read_wav(const std::filesystem::path& p, Wav& w) {
  std::ifstream in(p, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
  // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE".
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t len;
    std::memcpy(&len, b.data() + at + 4, 4);
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
      std::uint16_t ch;
      std::uint32_t rate;
      // Eight bytes of chunk header and two of format tag come before the channel count, and the
      // rate follows at 12.
      std::memcpy(&ch, b.data() + at + 10, 2);
      std::memcpy(&rate, b.data() + at + 12, 4);
      w.channels = ch;
      w.rate = static_cast<int>(rate);
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      // A length that runs past the end of the file is cut to the bytes that are there, then
      // halved because a sample takes two bytes.
      size_t n = std::min<size_t>(len, b.size() - at - 8) / 2;
      w.samples.resize(n);
      std::memcpy(w.samples.data(), b.data() + at + 8, n * 2);
    }
    // Chunks are padded to an even length, so one of 5 bytes moves the position by 8 + 5 + 1 = 14.
    at += 8 + len + (len & 1);
  }
  return w.rate > 0 && !w.samples.empty();
}

// A sound file's samples: a WAV file as it stands, any other (the songs' Ogg
// files) decoded through SDL_mixer at the songs' rate and channels.
bool read_sound(const std::filesystem::path& p, Wav& w) {
  if (p.extension() == ".wav") return read_wav(p, w);
  // Decoding needs an open mixer but no real output, so the dummy driver lets this work on a
  // machine without a sound card.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  bool ok = false;
  // The mixer converts what it loads to the format it was opened with, which is why the rate and
  // channels can be filled in as constants below.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    if (Mix_Chunk* c = Mix_LoadWAV(p.c_str())) {
      w.rate = 44100;
      w.channels = 2;
      // alen counts bytes, two for each sample. The copy has to happen before the chunk is freed.
      w.samples.resize(c->alen / 2);
      std::memcpy(w.samples.data(), c->abuf, w.samples.size() * 2);
      Mix_FreeChunk(c);
      ok = !w.samples.empty();
    }
    Mix_CloseAudio();
  }
  // Balances the init above, also when the mixer could not be opened.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return ok;
}

TEST(Sounds, EveryFileHasASaneLengthAndLevel) {
  std::filesystem::path dir = std::filesystem::path(SCRAPDIVE_DATA_DIR) / "sound";
  rt::IniFile files(dir / "sounds.ini");  // the build's table names each sound's file
  for (const SoundEntry& e : kSoundTable) {
    SCOPED_TRACE(std::string(e.name));
    Wav w;
    // A sound with no file entry in the table is looked up as its own name plus ".wav".
    ASSERT_TRUE(read_sound(dir / files.read_string(e.name, "file", std::string(e.name) + ".wav"), w));
    double peak = 0, sum = 0;
    for (std::int16_t v : w.samples) {
      peak = std::max(peak, std::abs(static_cast<double>(v)));
      sum += static_cast<double>(v) * v;
    }
    // Levels are relative to the full scale of 32768. A peak of 16384 gives about -6.02 dB and
    // just misses the -6 limit below.
    double rms_db = 20 * std::log10(std::sqrt(sum / w.samples.size()) / 32768);
    double peak_db = 20 * std::log10(peak / 32768);
    EXPECT_LT(peak, 32767) << "no clipping";
    EXPECT_GT(peak_db, -6) << "not too quiet";
    EXPECT_GT(rms_db, -24);
    EXPECT_LT(rms_db, -7) << "not a wall of sound";
    bool song = e.number >= snd::music_1 && e.number <= snd::music_7;
    // kSongFrames is indexed from 1 for the first song, hence the + 1. Its frames become seconds
    // at 30 a second, and the file may differ by one frame: 3000 frames ask for 100 seconds, give
    // or take 0.033.
    if (song) {
      EXPECT_NEAR(w.seconds(), kSongFrames[static_cast<size_t>(e.number - snd::music_1 + 1)] / 30.0, 1.0 / 30)
          << "a song lasts exactly its time in the rotation";
    } else if (e.number == snd::music_end) {
      EXPECT_GT(w.seconds(), 20);
    } else {
      EXPECT_GT(w.seconds(), 0.04);
      EXPECT_LT(w.seconds(), 4);
    }
    if (e.looped) {
      // The loop joins without a click: the jump from the last sample to the
      // first is no larger than the file's own largest step.
      size_t c = static_cast<size_t>(w.channels);
      double largest = 0;
      // Starts at the second sample of each channel and steps back by c, so a sample is compared
      // with the one before it in its own channel.
      for (size_t i = c; i < w.samples.size(); ++i)
        largest = std::max(largest, std::abs(double(w.samples[i]) - w.samples[i - c]));
      for (size_t k = 0; k < c; ++k) {
        // The last sample of channel k sits at size - c + k. With 1000 stereo samples, index 0 is
        // compared with 998 and index 1 with 999.
        double join = std::abs(double(w.samples[k]) - w.samples[w.samples.size() - c + k]);
        EXPECT_LE(join, largest) << "channel " << k;
      }
    }
  }
}

}  // namespace
}  // namespace game
