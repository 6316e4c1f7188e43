/*
 * Plays sounds as countdowns only: each channel holds the frames it has left, and a channel above
 * zero counts as busy. Starting a sound asks the voice pool for a channel and fills its countdown
 * from the length table, advance() runs it down, and the queries read it. The countdowns and the
 * pool are changed together, and set_lengths() has to come before the sounds it should time.
 */
#include "rt/sim_audio.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

int sound_frames(std::uint64_t samples, int rate) {
  if (rate <= 0) return 0;
  // Adding rate - 1 before dividing rounds up: at 44100 per second, 44100 samples give 30 frames
  // and 44101 give 31.
  return static_cast<int>((samples * 30 + static_cast<std::uint64_t>(rate) - 1) / static_cast<std::uint64_t>(rate));
}

void SimAudio::set_lengths(const Assets& assets) {
  length_.fill(0);
  for (const SoundInfo& s : assets.sounds())
    if (valid(s.number)) length_[static_cast<size_t>(s.number)] = s.length_frames;
}

void SimAudio::start(int n, bool looped) {
  if (!valid(n)) return;
  // Logged before a channel is sought, so a start that gets no channel still appears in the log.
  log_.push_back({frame_, looped ? AudioLogEntry::Op::loop : AudioLogEntry::Op::play, n, 0});
  int ch = pool_.pick([this](int c) { return left_[static_cast<size_t>(c)] > 0; });
  if (ch < 0) return;
  pool_.start(ch, n, looped);
  // For a loop the 1 only marks the channel busy, as advance() skips looped voices. A sound of
  // length 0 still lasts one frame.
  left_[static_cast<size_t>(ch)] = looped ? 1 : std::max(1, length_[static_cast<size_t>(n)]);
}

void SimAudio::advance() {
  for (int c = 0; c < VoicePool::kChannels; ++c) {
    int& left = left_[static_cast<size_t>(c)];
    if (left > 0 && !pool_.voice(c).looped && --left == 0) pool_.clear(c);
  }
}

void SimAudio::stop(int n) {
  if (!valid(n)) return;
  log_.push_back({frame_, AudioLogEntry::Op::stop, n, 0});
  for (int c = 0; c < VoicePool::kChannels; ++c) {
    if (left_[static_cast<size_t>(c)] > 0 && pool_.voice(c).sound == n) {
      left_[static_cast<size_t>(c)] = 0;
      pool_.clear(c);
    }
  }
}

void SimAudio::stop_everything() {
  left_.fill(0);
  for (int c = 0; c < VoicePool::kChannels; ++c) pool_.clear(c);
}

bool SimAudio::playing(int n) const {
  for (int c = 0; c < VoicePool::kChannels; ++c)
    if (left_[static_cast<size_t>(c)] > 0 && pool_.voice(c).sound == n) return true;
  return false;
}

int SimAudio::voices(int n) const {
  int count = 0;
  for (int c = 0; c < VoicePool::kChannels; ++c)
    if (left_[static_cast<size_t>(c)] > 0 && pool_.voice(c).sound == n) ++count;
  return count;
}

std::vector<int> SimAudio::playing_numbers() const {
  std::vector<int> out;
  for (int n = 0; n < kSounds; ++n)
    if (playing(n)) out.push_back(n);
  return out;
}

void SimAudio::set_volume(int n, double v) {
  if (!valid(n)) return;
  // NaN and infinities become 0 first, since clamp would let NaN through.
  v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
  volume_[static_cast<size_t>(n)] = v;
  log_.push_back({frame_, AudioLogEntry::Op::volume, n, v});
}

}  // namespace rt
