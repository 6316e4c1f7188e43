/*
 * Keeps a run's music going with one timer that re-arms itself for the length of each song it
 * starts. The last two songs are remembered in the game state, not in the controller, so they
 * outlive it.
 */
#include "core/music_controller.hpp"

#include "core/base/sounds.hpp"

namespace game {

namespace {
constexpr int kMissionAirwaves = 10;
}

void apply_music_switch(rt::World& w) {
  const State& s = state_of(w);
  // Switching off only mutes: the songs and the rotation's timer run on.
  for (int n = snd::music_1; n <= snd::music_7; ++n) w.audio().set_volume(n, s.music_toggle == 1 ? s.music_volume : 0);
}

void stop_music(rt::World& w) {
  for (int n = snd::music_1; n <= snd::music_7; ++n) w.audio().stop(n);
  w.destroy_all<music_controller>();
}

void music_controller::on_create() {
  pausable = false;
  timers.set(timer::next_song, 2);
  // One frame after the first song starts, so the volume is set on a song already playing.
  timers.set(timer::music_switch, 3);
}

void music_controller::play_song(int n) {
  State& s = g();
  world().audio().play(snd::music_1 + n - 1);
  s.prev_music2 = s.prev_music1;
  s.prev_music1 = n;
  timers.set(timer::next_song, kSongFrames[static_cast<size_t>(n)]);
}

void music_controller::on_timer(int k) {
  State& s = g();
  if (static_cast<timer>(k) == timer::music_switch) {
    apply_music_switch(world());
    return;
  }
  if (static_cast<timer>(k) != timer::next_song) return;
  // The first firing starts the rotation and ends no song, so it is not counted.
  if (started == 1 && s.music_toggle == 1) s.total[total_song_ends] += 1;
  started = 1;
  if (mission_airwaves_played == 0 && s.mission_current == kMissionAirwaves) {
    mission_airwaves_played = 1;
    play_song(7);
    return;
  }
  if (s.visa_tutorial == 1) {
    play_song(1);
    return;
  }
  rt::Random& r = world().rng();
  long top = s.mission >= kMissionAirwaves ? 7 : 6;
  auto draw = [&] { return static_cast<double>(1 + r.irandom(top - 1)); };
  random_music = draw();
  // At most five redraws: if the sixth draw is also one of the last two, it plays anyway.
  for (int i = 0; i < 5 && (random_music == s.prev_music1 || random_music == s.prev_music2); ++i) random_music = draw();
  play_song(static_cast<int>(random_music));
}

}  // namespace game
