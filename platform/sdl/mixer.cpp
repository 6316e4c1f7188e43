#include "sdl/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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

namespace {

// A sound file decoded and converted to the mixer's format into a buffer of
// exactly its size (the conversion itself needs room for several times the
// sound), as a chunk that owns nothing: free_chunks frees the buffer.
Mix_Chunk* load_exact(const std::filesystem::path& file) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* wav = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &wav, &len)) return nullptr;
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format, static_cast<Uint8>(channels), rate) < 0) {
    SDL_FreeWAV(wav);
    return nullptr;
  }
  cvt.len = static_cast<int>(len);
  std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(work.data(), wav, len);
  SDL_FreeWAV(wav);
  cvt.buf = work.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
  Uint32 out_len = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
  auto* buf = static_cast<Uint8*>(SDL_malloc(std::max<Uint32>(out_len, 1)));
  if (!buf) return nullptr;
  std::memcpy(buf, work.data(), out_len);
  Mix_Chunk* c = Mix_QuickLoad_RAW(buf, out_len);
  if (!c) SDL_free(buf);
  return c;
}

// Frees a chunk of load_exact and its buffer.
void free_chunk(Mix_Chunk* c) {
  Uint8* buf = c->abuf;
  Mix_FreeChunk(c);
  SDL_free(buf);
}

}  // namespace

void load_chunks(const Assets& assets, std::array<Mix_Chunk*, Audio::kSounds>& chunks) {
  for (const SoundInfo& s : assets.sounds()) {
    if (!Audio::valid(s.number) || s.file.empty() || s.stream) continue;
    Mix_Chunk* c = load_exact(assets.data_dir / s.file);
    if (!c) continue;
    Mix_Chunk*& slot = chunks[static_cast<size_t>(s.number)];
    if (slot) free_chunk(slot);
    slot = c;
  }
}

void free_chunks(std::array<Mix_Chunk*, Audio::kSounds>& chunks) {
  for (Mix_Chunk*& c : chunks) {
    if (c) free_chunk(c);
    c = nullptr;
  }
}

MixerAudio::MixerAudio(const Assets& assets) {
  volume_.fill(1.0);
  load_chunks(assets, chunks_);
  for (const SoundInfo& s : assets.sounds())
    if (valid(s.number) && s.stream && !s.file.empty()) songs_[static_cast<size_t>(s.number)] = assets.data_dir / s.file;
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  free_chunks(chunks_);
}

namespace {
// Music is mixed at the volume a chunk's voice gets on its channel.
int music_volume(double v) { return static_cast<int>(std::lround(v * kChannelVolume)); }
}  // namespace

void MixerAudio::start_song(int n, bool looped) {
  // A song that is fading out is cut at once, so the new one never waits.
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  song_ = -1;
  music_ = Mix_LoadMUS(songs_[static_cast<size_t>(n)].c_str());
  if (!music_) return;
  Mix_VolumeMusic(music_volume(volume_[static_cast<size_t>(n)]));
  if (Mix_PlayMusic(music_, looped ? -1 : 0) == 0) song_ = n;
}

void MixerAudio::start(int n, bool looped) {
  if (!valid(n)) return;
  if (!songs_[static_cast<size_t>(n)].empty()) {
    start_song(n, looped);
    return;
  }
  if (!chunks_[static_cast<size_t>(n)]) return;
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
  if (n == song_) {
    Mix_FadeOutMusic(kStopFadeMs);
    song_ = -1;
    return;
  }
  for (int c = 0; c < VoicePool::kChannels; ++c) {
    if (pool_.voice(c).sound == n && Mix_Playing(c)) {
      Mix_FadeOutChannel(c, kStopFadeMs);
      pool_.clear(c);
    }
  }
}

bool MixerAudio::playing(int n) const {
  if (!valid(n)) return false;
  if (!songs_[static_cast<size_t>(n)].empty()) return n == song_ && Mix_PlayingMusic();
  for (int c = 0; c < VoicePool::kChannels; ++c)
    if (pool_.voice(c).sound == n && Mix_Playing(c)) return true;
  return false;
}

void MixerAudio::set_volume(int n, double v) {
  if (!valid(n)) return;
  v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
  volume_[static_cast<size_t>(n)] = v;
  if (n == song_) Mix_VolumeMusic(music_volume(v));
  // A chunk's volume is applied while mixing, so playing voices change too.
  if (chunks_[static_cast<size_t>(n)])
    Mix_VolumeChunk(chunks_[static_cast<size_t>(n)], static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void MixerAudio::stop_everything() {
  if (song_ >= 0) Mix_FadeOutMusic(kStopFadeMs);
  song_ = -1;
  Mix_FadeOutChannel(-1, kStopFadeMs);
  for (int c = 0; c < VoicePool::kChannels; ++c) pool_.clear(c);
}

void MixerAudio::pause_output(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace rt::sdl
