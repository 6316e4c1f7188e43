// Sound by number: play once or looped, stop, is-playing and per-sound volume.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rt {

class Audio {
 public:
  static constexpr int kSounds = 69;
  virtual ~Audio() = default;
  virtual void play(int n) = 0;
  virtual void loop(int n) = 0;
  virtual void stop(int n) = 0;
  // True while any playback of n runs, also at volume 0.
  virtual bool playing(int n) const = 0;
  // 0..1; applies to playing voices of n and to later ones; kept until set again.
  virtual void set_volume(int n, double v) = 0;
  virtual double volume(int n) const = 0;
  virtual void stop_everything() = 0;
  static bool valid(int n) { return n >= 0 && n < kSounds; }
};

// The voice bookkeeping both backends share: 32 channels; a new playback takes
// a free channel, else the oldest channel that does not loop. Looping voices
// are never taken for room.
class VoicePool {
 public:
  static constexpr int kChannels = 32;
  struct Voice {
    int sound = -1;
    bool looped = false;
    std::uint64_t started = 0;
  };

  // Picks the channel for a new playback given which channels are busy, or -1
  // when every channel holds a looping voice.
  template <class Busy>
  int pick(Busy&& busy) const {
    int oldest = -1;
    for (int c = 0; c < kChannels; ++c) {
      if (!busy(c)) return c;
      if (!voices_[c].looped && (oldest < 0 || voices_[c].started < voices_[oldest].started)) oldest = c;
    }
    return oldest;
  }
  void start(int channel, int sound, bool looped) { voices_[channel] = {sound, looped, ++clock_}; }
  void clear(int channel) { voices_[channel] = {}; }
  const Voice& voice(int channel) const { return voices_[channel]; }

 private:
  std::array<Voice, kChannels> voices_{};
  std::uint64_t clock_ = 0;
};

}  // namespace rt
