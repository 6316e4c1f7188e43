// Reads "assets.ini": one section per sprite ("sprite NAME") and per sound
// ("sound N").
//
//   [sprite font_text]          [sound 34]
//   file=art/font_text.svg      name=sound_menu_click
//   frames=193                  file=sound/menu_click.wav
//   width=48                    loop=0
//   height=56
//   origin_x=0
//   origin_y=0
//   mask=rect                   ; rect, precise or precise_per_frame
//   mask_box=12,12,196,71       ; optional limit of the shape
//   space=14                    ; fonts: the width of a space
//   drawable=0                  ; a shape with no picture
#include <SimpleIni.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <list>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "rt/engine.hpp"
#include "rt/files.hpp"
#include "rt/ini.hpp"

namespace rt {

namespace {

// What a table may ask for. A frame's sides and a strip's frames are
// bounded; the strip itself (frames side by side, as wide as
// frames x width) is bounded in pixels, computed in 64 bits.
constexpr long kMaxFrameSide = 8192;
constexpr long kMaxFrames = 1024;
constexpr std::int64_t kMaxStripPixels = std::int64_t{1} << 26;
constexpr double kMaxOrigin = 65536;
constexpr long kMaxSoundFrames = 30L * 60 * 60;
constexpr std::size_t kMaxTableBytes = 4u << 20;

class Section {
 public:
  Section(CSimpleIniCaseA& ini, std::string sec, std::string what, std::string& error)
      : ini_(ini), sec_(std::move(sec)), what_(std::move(what)), error_(error) {}

  const char* raw(const char* key) const { return ini_.GetValue(sec_.c_str(), key, nullptr); }
  // A whole number from lo to hi; the fallback when the key is absent.
  bool whole(const char* key, long lo, long hi, long fallback, long& out) const {
    const char* v = raw(key);
    if (!v) return (out = fallback, true);
    auto n = parse_number(v);
    if (!n || *n != std::floor(*n) || *n < static_cast<double>(lo) || *n > static_cast<double>(hi))
      return fail(std::string(key) + " must be a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi) + ", not " + quoted_excerpt(v, 40));
    out = static_cast<long>(*n);
    return true;
  }
  bool real(const char* key, double limit, double fallback, double& out) const {
    const char* v = raw(key);
    if (!v) return (out = fallback, true);
    auto n = parse_number(v);
    if (!n || std::abs(*n) > limit)
      return fail(std::string(key) + " must be a number from " + format_number(-limit) + " to " +
                  format_number(limit) + ", not " + quoted_excerpt(v, 40));
    out = *n;
    return true;
  }
  // A file name inside the data folder: relative, without "..".
  bool file_name(const char* key, std::string& out) const {
    const char* v = raw(key);
    if (!v) return true;
    std::filesystem::path p(v);
    bool inside = !p.empty() && !p.has_root_path();
    for (const auto& part : p)
      if (part == "..") inside = false;
    if (!inside) return fail(std::string(key) + " must name a file inside the data folder, not " + quoted_excerpt(v, 60));
    out = v;
    return true;
  }
  bool fail(const std::string& why) const {
    error_ = what_ + ": " + why;
    return false;
  }

 private:
  CSimpleIniCaseA& ini_;
  std::string sec_, what_;
  std::string& error_;
};

bool parse_box(const std::string& s, std::array<int, 4>& box) {
  std::istringstream in(s);
  char c1, c2, c3;
  if (!(in >> box[0] >> c1 >> box[1] >> c2 >> box[2] >> c3 >> box[3]) || c1 != ',' || c2 != ',' || c3 != ',')
    return false;
  std::string rest;
  if (in >> rest) return false;
  for (int v : box)
    if (v < -kMaxFrameSide || v > kMaxFrameSide) return false;
  return true;
}

// A sprite's picture file and the size it is asked at.
struct PictureAsk {
  std::filesystem::path path;
  int w = 0, h = 0;
  bool operator==(const PictureAsk&) const = default;
};

// The file and size a sprite section asks for, when the section reads well
// (one that does not is left to load_sprite, which reports it).
std::optional<PictureAsk> picture_ask(CSimpleIniCaseA& ini, const std::string& sec,
                                      const std::filesystem::path& data_dir) {
  std::string ignored;
  Section t(ini, sec, sec, ignored);
  long frames = 1, w = 0, h = 0;
  std::string file;
  if (!t.whole("frames", 1, kMaxFrames, 1, frames) || !t.whole("width", 0, kMaxFrameSide, 0, w) ||
      !t.whole("height", 0, kMaxFrameSide, 0, h) || !t.file_name("file", file) || file.empty())
    return std::nullopt;
  std::int64_t strip_w = std::int64_t{w} * frames;
  if (strip_w * h > kMaxStripPixels) return std::nullopt;
  return PictureAsk{data_dir / file, static_cast<int>(strip_w), static_cast<int>(h)};
}

// The table's pictures decoded on several threads ahead of the sprites that
// take them in table order; only a few wait decoded at a time, so a launch
// holds hardly more memory than decoding one by one.
class Decoder {
 public:
  Decoder(const Assets& assets, std::vector<PictureAsk> asks) : assets_(assets), asks_(std::move(asks)) {
#ifdef __GLIBC__
    // Every thread allocates from the one heap: a heap of each decoder's own
    // would keep its freed decoding buffers resident for the whole game.
    mallopt(M_ARENA_MAX, 1);
#endif
    slots_.resize(asks_.size());
    unsigned n = std::min<unsigned>({std::max(1u, std::thread::hardware_concurrency()), kMaxThreads,
                                     static_cast<unsigned>(asks_.size())});
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
  }
  ~Decoder() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The picture of ask i; false when it could not be decoded. Asks are
  // meant to be taken in order; decoding runs a few ahead of the latest.
  bool take(size_t i, Image& out) {
    std::unique_lock<std::mutex> lock(m_);
    wanted_ = std::max(wanted_, i);
    cv_.notify_all();
    cv_.wait(lock, [&] { return slots_[i].done; });
    out = std::move(slots_[i].image);
    return slots_[i].ok;
  }
  const PictureAsk& ask(size_t i) const { return asks_[i]; }

 private:
  static constexpr unsigned kMaxThreads = 8;
  static constexpr size_t kAhead = 12;  // pictures decoded ahead of the one taken
  struct Slot {
    bool done = false, ok = false;
    Image image;
  };
  void work() {
    for (;;) {
      size_t i;
      {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return stop_ || (next_ < asks_.size() && next_ <= wanted_ + kAhead); });
        if (stop_) return;
        i = next_++;
      }
      Image img;
      bool ok = assets_.load_image(asks_[i].path, asks_[i].w, asks_[i].h, img);
      {
        std::lock_guard<std::mutex> lock(m_);
        slots_[i].ok = ok;
        slots_[i].image = std::move(img);
        slots_[i].done = true;
      }
      cv_.notify_all();
    }
  }
  const Assets& assets_;
  std::vector<PictureAsk> asks_;
  std::vector<Slot> slots_;
  std::vector<std::thread> threads_;
  std::mutex m_;
  std::condition_variable cv_;
  size_t next_ = 0, wanted_ = 0;
  bool stop_ = false;
};

// Where a sprite section's picture comes from: the decoder's ask, or none.
struct Decoded {
  Decoder* decoder = nullptr;
  size_t index = 0;
};

bool load_sprite(CSimpleIniCaseA& ini, const std::string& sec, const std::filesystem::path& data_dir, Assets& assets,
                 std::string& error, Decoded decoded) {
  Sprite sp;
  sp.name = sec.substr(7);
  Section t(ini, sec, "sprite " + quoted_excerpt(sp.name, 40), error);
  long frames = 1, w = 0, h = 0, space = 0, drawable = 1;
  if (!t.whole("frames", 1, kMaxFrames, 1, frames) || !t.whole("width", 0, kMaxFrameSide, 0, w) ||
      !t.whole("height", 0, kMaxFrameSide, 0, h) || !t.whole("space", 0, kMaxFrameSide, 0, space) ||
      !t.whole("drawable", 0, 1, 1, drawable) || !t.real("origin_x", kMaxOrigin, 0, sp.origin_x) ||
      !t.real("origin_y", kMaxOrigin, 0, sp.origin_y))
    return false;
  sp.frame_count = static_cast<int>(frames);
  sp.w = static_cast<int>(w);
  sp.h = static_cast<int>(h);
  sp.space_width = static_cast<int>(space);
  sp.drawable = drawable != 0;
  std::string mask = t.raw("mask") ? t.raw("mask") : "rect";
  if (mask == "precise") {
    sp.mask_kind = MaskKind::precise;
  } else if (mask == "precise_per_frame") {
    sp.mask_kind = MaskKind::precise_per_frame;
  } else if (mask != "rect") {
    return t.fail("unknown mask kind " + quoted_excerpt(mask, 40));
  }
  if (const char* box = t.raw("mask_box")) {
    std::array<int, 4> b{};
    if (!parse_box(box, b)) return t.fail("mask_box must be l,t,r,b, whole numbers from -8192 to 8192");
    sp.mask_box = b;
  }
  std::string file;
  if (!t.file_name("file", file)) return false;
  std::int64_t strip_w = std::int64_t{w} * frames;
  if (strip_w * h > kMaxStripPixels)
    return t.fail("a strip of " + std::to_string(frames) + " frames of " + std::to_string(w) + " x " +
                  std::to_string(h) + " is larger than " + std::to_string(kMaxStripPixels) + " pixels");
  if (!file.empty()) {
    Image strip;
    int k = sp.frame_count;
    PictureAsk ask{data_dir / file, static_cast<int>(strip_w), sp.h};
    bool loaded = decoded.decoder && decoded.decoder->ask(decoded.index) == ask
                      ? decoded.decoder->take(decoded.index, strip)
                      : assets.load_image(ask.path, ask.w, ask.h, strip);
    if (!loaded)
      return t.fail("cannot load " + quoted_excerpt((data_dir / file).string(), 200));
    if (static_cast<std::int64_t>(strip.w) * strip.h > kMaxStripPixels || strip.w / k > kMaxFrameSide ||
        strip.h > kMaxFrameSide)
      return t.fail(quoted_excerpt(file, 60) + " is larger than a strip may be");
    sp.frames = split_strip(strip, k);
    if (sp.frames.empty()) return t.fail("image width does not split into " + std::to_string(k) + " frames");
    sp.w = sp.frames[0].w;
    sp.h = sp.frames[0].h;
  }
  if (sp.w <= 0 || sp.h <= 0) return t.fail("needs a file or a width and height");
  compute_shapes(sp);
  assets.add_sprite(std::move(sp));
  return true;
}

bool load_sound(CSimpleIniCaseA& ini, const std::string& sec, Assets& assets, std::string& error) {
  SoundInfo so;
  Section t(ini, sec, "section [" + quoted_excerpt(sec, 40) + "]", error);
  auto n = parse_number(sec.substr(6));
  if (!n || *n < 0 || *n >= Audio::kSounds || *n != std::floor(*n))
    return t.fail("sound numbers run from 0 to " + std::to_string(Audio::kSounds - 1));
  so.number = static_cast<int>(*n);
  long loop = 0, length = 0;
  if (!t.whole("loop", 0, 1, 0, loop) || !t.whole("length_frames", 0, kMaxSoundFrames, 0, length) ||
      !t.file_name("file", so.file))
    return false;
  so.name = t.raw("name") ? t.raw("name") : "";
  so.looped = loop != 0;
  so.length_frames = static_cast<int>(length);
  assets.add_sound(std::move(so));
  return true;
}

}  // namespace

bool load_asset_table_text(std::string_view text, const std::filesystem::path& data_dir, Assets& assets,
                           std::string& error) {
  std::string data = normalise_ini_text(std::string(text));
  CSimpleIniCaseA ini(true, false, false);
  if (ini.LoadData(data.data(), data.size()) < 0) {
    error = "cannot parse the asset table";
    return false;
  }
  assets.data_dir = data_dir;
  std::list<CSimpleIniCaseA::Entry> sections;
  ini.GetAllSections(sections);
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  std::unique_ptr<Decoder> decoder;
  std::unordered_map<std::string, size_t> ask_of;
  if (assets.images_load_concurrently()) {
    std::vector<PictureAsk> asks;
    for (const auto& e : sections) {
      std::string sec = e.pItem;
      if (sec.rfind("sprite ", 0) != 0 || ask_of.count(sec)) continue;
      if (auto ask = picture_ask(ini, sec, data_dir)) {
        ask_of[sec] = asks.size();
        asks.push_back(std::move(*ask));
      }
    }
    if (asks.size() > 1) decoder = std::make_unique<Decoder>(assets, std::move(asks));
  }
  for (const auto& e : sections) {
    std::string sec = e.pItem;
    if (sec.rfind("sprite ", 0) == 0) {
      Decoded decoded;
      auto it = ask_of.find(sec);
      if (decoder && it != ask_of.end()) decoded = {decoder.get(), it->second};
      if (!load_sprite(ini, sec, data_dir, assets, error, decoded)) return false;
    } else if (sec.rfind("sound ", 0) == 0) {
      if (!load_sound(ini, sec, assets, error)) return false;
    }
  }
  return true;
}

bool load_asset_table(const std::filesystem::path& data_dir, Assets& assets, std::string& error) {
  std::filesystem::path table = data_dir / "assets.ini";
  std::string text, why;
  switch (read_regular_file(table, kMaxTableBytes, text, why)) {
    case FileRead::ok:
      break;
    case FileRead::missing:
      error = "cannot read the asset table " + quoted_excerpt(table.string(), 200) + ": there is no such file";
      return false;
    case FileRead::refused:
      error = "cannot read the asset table " + quoted_excerpt(table.string(), 200) + ": " + why;
      return false;
  }
  if (!load_asset_table_text(text, data_dir, assets, error)) {
    error = "the asset table " + quoted_excerpt(table.string(), 200) + ": " + error;
    return false;
  }
  return true;
}

}  // namespace rt
