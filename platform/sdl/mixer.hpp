// Sound through SDL_mixer: the effects as chunks decoded at launch, shared
// out over 32 channels; the songs streamed from their files as SDL_mixer's
// music, one at a time. Both answer to the same sound numbers.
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
// Loads the chunk of every sound in the table that is not streamed (null
// where a file is missing), each in a buffer of its own size.
void load_chunks(const Assets& assets, std::array<Mix_Chunk*, Audio::kSounds>& chunks);
void free_chunks(std::array<Mix_Chunk*, Audio::kSounds>& chunks);

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(const Assets& assets);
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
  void start_song(int n, bool looped);
  std::array<Mix_Chunk*, kSounds> chunks_{};
  std::array<std::filesystem::path, kSounds> songs_{};  // the files of the streamed sounds
  std::array<double, kSounds> volume_{};
  VoicePool pool_;
  Mix_Music* music_ = nullptr;  // the song loaded, playing or just stopped
  int song_ = -1;               // the number playing as music, -1 when none
};

}  // namespace rt::sdl
