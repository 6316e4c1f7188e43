// Sound voices simulated frame by frame: the headless backend's audio, and the
// window's when no audio device can be opened. Same channel rules as the mixer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/assets.hpp"
#include "rt/audio.hpp"

namespace rt {

struct AudioLogEntry {
  enum class Op { play, loop, stop, volume };
  std::uint64_t frame = 0;
  Op op = Op::play;
  int sound = -1;
  double value = 0;
};

class SimAudio : public Audio {
 public:
  void set_lengths(const Assets& assets);
  void set_frame(std::uint64_t f) { frame_ = f; }
  // One frame of playback: every voice that does not loop runs down by one frame.
  void advance();

  void play(int n) override { start(n, false); }
  void loop(int n) override { start(n, true); }
  void stop(int n) override;
  bool playing(int n) const override;
  void set_volume(int n, double v) override;
  double volume(int n) const override { return valid(n) ? volume_[static_cast<size_t>(n)] : 0; }
  void stop_everything() override;

  const std::vector<AudioLogEntry>& log() const { return log_; }
  void clear_log() { log_.clear(); }
  std::vector<int> playing_numbers() const;
  // How many voices of n play.
  int voices(int n) const;

 private:
  void start(int n, bool looped);
  VoicePool pool_;
  std::array<int, VoicePool::kChannels> left_{};  // frames left per channel
  std::array<int, kSounds> length_{};
  std::array<double, kSounds> volume_ = [] {
    std::array<double, kSounds> a{};
    a.fill(1.0);
    return a;
  }();
  std::vector<AudioLogEntry> log_;
  std::uint64_t frame_ = 0;
};

// Length in frames (30 per second, rounded up) of a sound of `samples`
// samples (per channel) at the given sample rate.
int sound_frames(std::uint64_t samples, int rate);

}  // namespace rt
