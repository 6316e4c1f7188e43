#include "sdl/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rt/sim_audio.hpp"

namespace rt::sdl {

namespace {
constexpr int kChannelVolume = MIX_MAX_VOLUME * 5 / 8;
// The mixer's output: every chunk is converted to this when it loads.
constexpr int kRate = 44100, kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
}  // namespace

bool open_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, kFormat, kChannels, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(VoicePool::kChannels);
  return true;
}

void close_mixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void load_chunks(Assets& assets, std::array<Mix_Chunk*, Audio::kSounds>& chunks) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  for (SoundInfo& s : assets.sounds_mut()) {
    if (!Audio::valid(s.number) || s.file.empty()) continue;
    Mix_Chunk* c = Mix_LoadWAV((assets.data_dir / s.file).c_str());
    if (!c) continue;
    s.length_frames = sound_frames(c->alen, rate, channels, bytes);
    if (chunks[static_cast<size_t>(s.number)]) Mix_FreeChunk(chunks[static_cast<size_t>(s.number)]);
    chunks[static_cast<size_t>(s.number)] = c;
  }
}

int wav_frames(const std::filesystem::path& file) {
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) return -1;
  // The conversion the mixer makes when it loads a chunk, so the length
  // matches what a real device plays to the frame.
  Uint32 out_len = len;
  SDL_AudioCVT cvt;
  int need = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat, kChannels, kRate);
  if (need < 0) {
    SDL_FreeWAV(buf);
    return -1;
  }
  if (need > 0) {
    Uint32 sample = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    cvt.len = static_cast<int>(len & ~(sample - 1));
    std::vector<Uint8> work(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::copy(buf, buf + cvt.len, work.begin());
    cvt.buf = work.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
      SDL_FreeWAV(buf);
      return -1;
    }
    out_len = static_cast<Uint32>(cvt.len_cvt);
  }
  SDL_FreeWAV(buf);
  return sound_frames(out_len, kRate, kChannels, SDL_AUDIO_BITSIZE(kFormat) / 8);
}

void measure_sounds(Assets& assets) {
  for (SoundInfo& s : assets.sounds_mut()) {
    if (!Audio::valid(s.number) || s.file.empty()) continue;
    int frames = wav_frames(assets.data_dir / s.file);
    if (frames >= 0) s.length_frames = frames;
  }
}

void free_chunks(std::array<Mix_Chunk*, Audio::kSounds>& chunks) {
  for (Mix_Chunk*& c : chunks) {
    if (c) Mix_FreeChunk(c);
    c = nullptr;
  }
}

MixerAudio::MixerAudio(Assets& assets) {
  volume_.fill(1.0);
  load_chunks(assets, chunks_);
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  free_chunks(chunks_);
}

void MixerAudio::start(int n, bool looped) {
  if (!valid(n) || !chunks_[static_cast<size_t>(n)]) return;
  int ch = pool_.pick([](int c) { return Mix_Playing(c) != 0; });
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  // Every voice plays a little under full scale, so that several loud
  // sounds at once stay clear of clipping.
  Mix_Volume(ch, kChannelVolume);
  if (Mix_PlayChannel(ch, chunks_[static_cast<size_t>(n)], looped ? -1 : 0) < 0) return;
  pool_.start(ch, n, looped);
}

// A stopped voice is gone at once for the game (it no longer counts as
// playing), while its channel fades out over a few milliseconds so the stop
// makes no click.
constexpr int kStopFadeMs = 12;

void MixerAudio::stop(int n) {
  if (!valid(n)) return;
  for (int c = 0; c < VoicePool::kChannels; ++c) {
    if (pool_.voice(c).sound == n && Mix_Playing(c)) {
      Mix_FadeOutChannel(c, kStopFadeMs);
      pool_.clear(c);
    }
  }
}

bool MixerAudio::playing(int n) const {
  for (int c = 0; c < VoicePool::kChannels; ++c)
    if (pool_.voice(c).sound == n && Mix_Playing(c)) return true;
  return false;
}

void MixerAudio::set_volume(int n, double v) {
  if (!valid(n)) return;
  v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
  volume_[static_cast<size_t>(n)] = v;
  // A chunk's volume is applied while mixing, so playing voices change too.
  if (chunks_[static_cast<size_t>(n)])
    Mix_VolumeChunk(chunks_[static_cast<size_t>(n)], static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void MixerAudio::stop_everything() {
  Mix_FadeOutChannel(-1, kStopFadeMs);
  for (int c = 0; c < VoicePool::kChannels; ++c) pool_.clear(c);
}

void MixerAudio::pause_output(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace rt::sdl
