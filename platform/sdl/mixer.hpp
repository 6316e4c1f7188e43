// Sound through SDL_mixer: one chunk per sound number on 32 channels.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <filesystem>

#include "rt/assets.hpp"
#include "rt/audio.hpp"

namespace rt::sdl {

// Opens the mixer on the current audio driver; false when no device opens.
bool open_mixer();
void close_mixer();
// Loads the chunk of every sound in the table (null where a file is missing)
// and records each sound's length in frames.
void load_chunks(Assets& assets, std::array<Mix_Chunk*, Audio::kSounds>& chunks);
void free_chunks(std::array<Mix_Chunk*, Audio::kSounds>& chunks);
// The length in frames of a WAV file as the mixer plays it (its samples
// converted to the mixer's rate and format), learnt without any audio
// device; -1 when the file cannot be read.
int wav_frames(const std::filesystem::path& file);
// Records the length of every sound in the table that way.
void measure_sounds(Assets& assets);

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(Assets& assets);
  ~MixerAudio() override;
  void play(int n) override { start(n, false); }
  void loop(int n) override { start(n, true); }
  void stop(int n) override;
  bool playing(int n) const override;
  void set_volume(int n, double v) override;
  double volume(int n) const override { return valid(n) ? volume_[static_cast<size_t>(n)] : 0; }
  void stop_everything() override;
  void pause_output(bool paused);

 private:
  void start(int n, bool looped);
  std::array<Mix_Chunk*, kSounds> chunks_{};
  std::array<double, kSounds> volume_{};
  VoicePool pool_;
};

}  // namespace rt::sdl
