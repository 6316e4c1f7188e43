// The song rotation.
#include <gtest/gtest.h>

#include "core/music_controller.hpp"
#include "core/base/sounds.hpp"
#include "game_fixture.hpp"

namespace game {
namespace {

using testing::Launch;

// Checks which song the music controller starts and when, by running a launched game frame by
// frame and reading the audio log. A controller created between frames makes its first pick in the
// third frame. Tests that predict a pick therefore run two frames, copy the world's random source,
// replay the draw on the copy, then run the frame that really draws. The song history in the game
// state is shared by the controller and the prediction, so it is set before the pick and read
// before the controller shifts it.
struct Music : ::testing::Test {
  Launch l;
  void SetUp() override {
    l.file("settings.ini", "[tutorial]\ntutorial_on=0\n");
    l.start();
    l.h->run(2);
  }
  // The song (1..7) started by the latest play of a song number.
  int last_song() {
    // The log is never cleared here, so the last match wins; 0 means no song has been played yet.
    int song = 0;
    for (const rt::AudioLogEntry& e : l.h->audio().log())
      if (e.op == rt::AudioLogEntry::Op::play && e.sound >= snd::music_1 && e.sound <= snd::music_7)
        song = e.sound - snd::music_1 + 1;
    return song;
  }
};

// What the rotation draws from a copy of the random source: up to five
// redraws while the song repeats one of the last two.
int expected_draw(rt::Random r, long top, double prev1, double prev2, int* draws) {
  // The source arrives by value, so drawing here leaves the caller's untouched. With previous
  // songs 3 and 4, draws of 3, 4, 5 return 5 and report three draws.
  int n = 0;
  auto draw = [&] {
    ++n;
    return static_cast<double>(1 + r.irandom(top - 1));
  };
  double song = draw();
  for (int i = 0; i < 5 && (song == prev1 || song == prev2); ++i) song = draw();
  if (draws) *draws = n;
  return static_cast<int>(song);
}

TEST_F(Music, DrawAvoidsTheLastTwoWithAtMostFiveRedraws) {
  State& s = l.s();
  int redrawn = 0, stood = 0;
  for (int round = 0; round < 300; ++round) {
    // Steps through all 36 pairs of previous songs, equal ones included: round 8 gives 3 and 2.
    s.prev_music1 = 1 + round % 6;
    s.prev_music2 = 1 + (round / 6) % 6;
    music_controller& m = l.w().create<music_controller>(0, 0);
    l.h->run(2);
    // Copied as late as possible, so whatever else drew numbers in the earlier frames is already
    // accounted for.
    rt::Random copy = l.w().rng();
    // Kept aside because the coming pick overwrites both fields.
    double p1 = s.prev_music1, p2 = s.prev_music2;
    int draws = 0;
    int want = expected_draw(copy, 6, p1, p2, &draws);
    l.h->run(1);  // timer 0 fires: the draw
    ASSERT_EQ(last_song(), want) << round;
    EXPECT_EQ(s.prev_music1, want);
    EXPECT_EQ(s.prev_music2, p1);
    // The table is indexed by the song number itself, and the timer has already counted one frame
    // when it is read.
    EXPECT_EQ(m.timers.get(music_controller::timer::next_song), kSongFrames[static_cast<size_t>(want)] - 1);
    if (draws > 1) ++redrawn;
    if (draws == 6 && (want == p1 || want == p2)) ++stood;
    m.destroy();
    l.h->run(1);
  }
  // Two different previous songs force a redraw in a third of the rounds, equal ones in a sixth:
  // about 92 of 300 expected, so 50 leaves ample room for chance.
  EXPECT_GT(redrawn, 50) << "repeats of the last two are drawn again";
  (void)stood;  // rare: all six draws repeat one of the last two
}

TEST_F(Music, SixthDrawStandsEvenWhenItRepeats) {
  State& s = l.s();
  // Search seeds until six draws in a row hit the last two songs.
  for (std::uint64_t seed = 1; seed < 200000; ++seed) {
    rt::Random r(seed);
    int draws = 0;
    int song = expected_draw(r, 6, 3, 4, &draws);
    if (draws == 6 && (song == 3 || song == 4)) {
      l.w().rng().seed(seed);
      s.prev_music1 = 3;
      s.prev_music2 = 4;
      // Made between frames, the controller's timer fires in the third
      // frame and makes the first draw of the seeded source.
      l.w().create<music_controller>(0, 0);
      l.h->run(3);
      EXPECT_EQ(last_song(), song);
      return;
    }
  }
  FAIL() << "no seed repeats six times";
}

TEST_F(Music, FirstDrawAfterLaunchIsNeverRedrawn) {
  // Draws start at 1, so a history of zeros matches none of them and a single draw decides.
  l.s().prev_music1 = l.s().prev_music2 = 0;
  l.w().create<music_controller>(0, 0);
  l.h->run(2);
  rt::Random copy = l.w().rng();
  int want = static_cast<int>(1 + copy.irandom(5));
  l.h->run(1);
  EXPECT_EQ(last_song(), want);
}

TEST_F(Music, SeventhSongJoinsAtTheAirwavesMission) {
  State& s = l.s();
  s.mission = 10;
  s.mission_current = 10;
  music_controller& m = l.w().create<music_controller>(0, 0);
  l.h->run(3);
  EXPECT_EQ(last_song(), 7) << "the airwaves run opens with song seven";
  EXPECT_EQ(m.timers.get(music_controller::timer::next_song), 2250 - 1) << "scheduled by the table's length";
  EXPECT_EQ(s.prev_music1, 7);
  // Later songs of that run are drawn from 1 to 7.
  m.timers.set(music_controller::timer::next_song, 1);
  l.h->run(1);
  rt::Random copy = l.w().rng();
  // The previous song is 7 here, so a drawn 7 is drawn again.
  int want = expected_draw(copy, 7, s.prev_music1, s.prev_music2, nullptr);
  l.h->run(1);
  EXPECT_EQ(last_song(), want);
}

TEST_F(Music, TutorialPlaysSongOne) {
  State& s = l.s();
  s.visa_tutorial = 1;
  s.prev_music1 = 5;
  music_controller& m = l.w().create<music_controller>(0, 0);
  l.h->run(3);
  EXPECT_EQ(last_song(), 1);
  EXPECT_EQ(s.prev_music1, 1);
  EXPECT_EQ(s.prev_music2, 5);
  m.timers.set(music_controller::timer::next_song, 1);
  l.h->run(2);
  EXPECT_EQ(last_song(), 1);
}

TEST_F(Music, SongEndsCountOnlyWithMusicOn) {
  State& s = l.s();
  s.total[total_song_ends] = 0;
  music_controller& m = l.w().create<music_controller>(0, 0);
  l.h->run(3);
  EXPECT_EQ(s.total[total_song_ends], 0) << "the first pick counts nothing";
  m.timers.set(music_controller::timer::next_song, 1);
  l.h->run(2);
  EXPECT_EQ(s.total[total_song_ends], 1);
  s.music_toggle = 0;
  m.timers.set(music_controller::timer::next_song, 1);
  l.h->run(2);
  EXPECT_EQ(s.total[total_song_ends], 1);
}

TEST_F(Music, VolumeFollowsTheSwitchAFrameAfterTheFirstSong) {
  State& s = l.s();
  // Starts every song at 1, so that the later drop to 0 can only come from the frames run below.
  for (int n = snd::music_1; n <= snd::music_7; ++n) l.h->audio().set_volume(n, 1);
  s.music_toggle = 0;
  l.w().create<music_controller>(0, 0);
  l.h->run(3);
  EXPECT_EQ(l.h->audio().volume(snd::music_3), 1) << "the first song starts at the old volume";
  l.h->run(1);
  for (int n = snd::music_1; n <= snd::music_7; ++n) EXPECT_EQ(l.h->audio().volume(n), 0) << n;
  EXPECT_NE(last_song(), 0) << "muted, not stopped";
}

TEST_F(Music, PauseDoesNotDelayTheNextSong) {
  music_controller& m = l.w().create<music_controller>(0, 0);
  l.h->run(3);
  double left = m.timers.get(music_controller::timer::next_song);
  l.s().pause = 1;
  l.h->run(10);
  EXPECT_EQ(m.timers.get(music_controller::timer::next_song), left - 10);
}

}  // namespace
}  // namespace game
