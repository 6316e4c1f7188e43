// The song rotation of a run: picks each next song, avoiding the last two,
// starts it and schedules the next pick for the song's end; it counts songs
// heard to their end.
#pragma once

#include <array>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// Length of song n (1 to 7) in frames.
inline constexpr std::array<double, 8> kSongFrames{0, 1740, 2190, 2010, 1860, 2460, 2130, 2250};

class music_controller final : public object<music_controller> {
 public:
  static void declare(rt::TypeDecl<music_controller>& d) { d.name("music_controller").z(depth::invisible); }
  void on_create() override;
  void on_timer(int k) override;

  // The rotation's timers.
  enum class timer {
    next_song = 0,     // the song has ended: the next one starts
    music_switch = 1,  // the songs' volume follows the music switch
  };

  double started = 0;
  double mission_airwaves_played = 0;
  double random_music = 0;

 private:
  void play_song(int n);
};

// Sets the seven songs' volume from the music switch.
void apply_music_switch(rt::World& w);

// Stops the seven songs and removes the rotation, so no next song starts.
void stop_music(rt::World& w);

}  // namespace game
