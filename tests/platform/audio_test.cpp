// Simulated sound: how long a playback lasts, volumes, stopping, and how the
// 32 channels are shared when they run out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/fixture.hpp"

namespace {

// Drives rt::SimAudio by hand: a test gives sounds their lengths through an asset table, starts
// voices with play or loop, and moves time on with advance, one frame a call. Nothing here depends
// on a real clock. What a test can see is whether a sound number has a voice left, so voices
// sharing a number are told apart only by when the last one ends.
constexpr int kLong = 1000;  // frames: long enough never to end in a test

// Audio with every sound number given a length in frames.
void give_lengths(rt::SimAudio& audio, int frames) {
  rt::Assets assets;
  // Numbers run from 0 to kSounds - 1, so a test may play whichever it likes. The empty file name
  // does no harm, since only the length counts here.
  for (int n = 0; n < rt::Audio::kSounds; ++n) assets.add_sound({n, "s" + std::to_string(n), "", false, frames});
  audio.set_lengths(assets);
}

TEST(Audio, APlaybackLastsItsLengthInFramesAlsoWhenSilent) {
  const struct {
    int length;
    double volume;
    int lasts;
  } cases[] = {{1, 1, 1}, {5, 1, 5}, {30, 1, 30}, {5, 0, 5}, {30, 0, 30}, {0, 1, 1}};
  // Each case gets its own SimAudio, so no voice or volume carries over. Length 0 still lasts one
  // frame: the sound counts as playing right after play and is gone after the first advance.
  for (const auto& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " volume " + std::to_string(c.volume));
    rt::Assets assets;
    assets.add_sound({3, "beep", "beep.wav", false, c.length});
    rt::SimAudio audio;
    audio.set_lengths(assets);
    audio.set_volume(3, c.volume);
    audio.play(3);
    int advances = 0;
    // The limit of 100 ends the loop for a voice that never stops; the count is then 100, which
    // matches no expected value.
    while (audio.playing(3) && advances < 100) {
      audio.advance();
      ++advances;
    }
    EXPECT_EQ(advances, c.lasts);
  }
}

TEST(Audio, PlayingAgainAddsASecondVoiceWithItsOwnLength) {
  rt::Assets assets;
  assets.add_sound({3, "beep", "beep.wav", false, 4});
  rt::SimAudio audio;
  audio.set_lengths(assets);
  audio.play(3);
  audio.advance();
  audio.advance();
  audio.play(3);  // a second voice with its own 4 frames
  // The first voice has used 2 of its 4 frames, so it ends on the second of these advances. After
  // the third only the later voice is left, with one frame to go.
  for (int i = 0; i < 3; ++i) audio.advance();
  EXPECT_TRUE(audio.playing(3));
  audio.advance();
  EXPECT_FALSE(audio.playing(3));
}

TEST(Audio, LoopsPlayUntilStopped) {
  rt::SimAudio audio;
  give_lengths(audio, 2);
  audio.loop(8);
  // 200 frames are a hundred times the sound's length of 2, so a loop that followed its length
  // would have ended long before.
  for (int i = 0; i < 200; ++i) audio.advance();
  EXPECT_TRUE(audio.playing(8));
  audio.stop(8);
  EXPECT_FALSE(audio.playing(8));
}

TEST(Audio, VolumeIsKeptPerSoundAndHeldBetweenZeroAndOne) {
  const struct {
    double set, kept;
  } cases[] = {{0.25, 0.25}, {0, 0}, {1, 1}, {1.5, 1}, {-0.5, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  // Values past either end go to the nearer one: 1.5 is kept as 1 and -0.5 as 0. NaN compares
  // false with every number, so it needs its own answer, which is 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    rt::SimAudio audio;
    EXPECT_EQ(audio.volume(12), 1) << "every sound starts at full volume";
    audio.set_volume(12, c.set);
    EXPECT_EQ(audio.volume(12), c.kept);
    EXPECT_EQ(audio.volume(13), 1) << "other sounds keep theirs";
    audio.play(12);
    audio.stop_everything();
    EXPECT_EQ(audio.volume(12), c.kept) << "stopping does not reset it";
  }
}

TEST(Audio, VolumeOutlivesARoomRestart) {
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  w.audio().set_volume(20, 0.4);
  w.restart_room();
  tw.run(2);
  EXPECT_EQ(w.audio().volume(20), 0.4);
  // The same address shows that the volume was kept in one audio object across the restart, not
  // copied to a new one.
  EXPECT_EQ(&w.audio(), &tw.audio);
}

TEST(Audio, StopEndsEveryVoiceOfThatSoundOnly) {
  rt::SimAudio audio;
  give_lengths(audio, kLong);
  audio.play(3);
  audio.play(3);
  audio.loop(3);
  audio.play(4);
  audio.stop(3);
  EXPECT_FALSE(audio.playing(3));
  EXPECT_TRUE(audio.playing(4));
  EXPECT_EQ(audio.playing_numbers(), std::vector<int>{4});
}

TEST(Audio, The33rdPlaybackTakesTheOldestVoiceThatDoesNotLoop) {
  const struct {
    const char* name;
    int loops_first;  // how many of the 32 voices loop, started before the others
    int taken;        // the sound whose voice goes
    int next;         // the sound whose voice a 34th playback takes
  } cases[] = {
      {"no loops: the very first voice", 0, 0, 1},
      {"one loop first: the oldest one-shot", 1, 1, 2},
      {"31 loops: the one one-shot", 31, 31, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::SimAudio audio;
    give_lengths(audio, kLong);
    // Sounds are started in number order within one frame, so a lower number means an older voice
    // and age cannot be told by the frame alone.
    for (int n = 0; n < rt::VoicePool::kChannels; ++n) {
      if (n < c.loops_first)
        audio.loop(n);
      else
        audio.play(n);
    }
    audio.advance();
    audio.play(40);
    EXPECT_TRUE(audio.playing(40));
    for (int n = 0; n < rt::VoicePool::kChannels; ++n) EXPECT_EQ(audio.playing(n), n != c.taken) << "sound " << n;
    // With 31 loops the only one-shot left is sound 40 itself, so sound 41 takes the voice that
    // was started just before it.
    audio.play(41);
    EXPECT_TRUE(audio.playing(41));
    EXPECT_FALSE(audio.playing(c.next));
  }
}

TEST(Audio, LoopsAreNeverTakenForRoom) {
  rt::SimAudio audio;
  give_lengths(audio, kLong);
  for (int n = 0; n < rt::VoicePool::kChannels; ++n) audio.loop(n);
  audio.play(40);
  // A new loop has no more right to a channel than a one-shot: both requests are dropped and the
  // 32 running loops stay.
  audio.loop(41);
  EXPECT_FALSE(audio.playing(40));
  EXPECT_FALSE(audio.playing(41));
  for (int n = 0; n < rt::VoicePool::kChannels; ++n) EXPECT_TRUE(audio.playing(n)) << "sound " << n;
  // Once a loop stops, its channel is free again.
  audio.stop(7);
  audio.play(40);
  EXPECT_TRUE(audio.playing(40));
}

TEST(Audio, AnEndedVoiceFreesItsChannel) {
  rt::SimAudio audio;
  rt::Assets assets;
  for (int n = 0; n < rt::VoicePool::kChannels; ++n) assets.add_sound({n, "", "", false, n == 5 ? 2 : kLong});
  assets.add_sound({40, "", "", false, kLong});
  audio.set_lengths(assets);
  for (int n = 0; n < rt::VoicePool::kChannels; ++n) audio.play(n);
  audio.advance();
  audio.advance();  // sound 5 ended
  audio.play(40);
  EXPECT_TRUE(audio.playing(40));
  EXPECT_TRUE(audio.playing(0)) << "a free channel is used before any voice is taken";
}

}  // namespace
