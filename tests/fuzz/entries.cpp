/*
 * Each of the four entry points feeds one arbitrary input to a parser of the game and checks
 * properties that must hold whatever the bytes are. A refused input is an acceptable result where
 * the parser can refuse, and then the error message is checked instead. A broken property goes
 * through require to broken, which aborts the process, so a normal return means that the input
 * passed. Inputs are parsed from memory, except for language, which goes through a file in a
 * scratch folder kept for the whole process.
 */
#include "entries.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/state.hpp"
#include "core/game_start.hpp"
#include "rt/engine.hpp"
#include "rt/ini.hpp"
#include "rt/input.hpp"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Ends by SIGABRT and not by an exception, since that is the signal the corpus test hooks to print
// the input's name.
[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void require(bool holds, const std::string& what) {
  if (!holds) broken(what);
}

// One folder per process for the inputs that must be files, removed at exit
// (the path is never destroyed, so the removal can still read it).
const fs::path& scratch() {
  // Built on the first call and reused after it. The process id in the name keeps fuzzers running
  // side by side out of each other's files.
  static const fs::path* dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* d = new fs::path(base / ("scrapdive-fuzz-" + std::to_string(::getpid())));
    fs::create_directories(*d);
    std::atexit([] {
      // The error_code overload reports a failed removal without throwing, as an exception leaving
      // an exit handler would terminate the process.
      std::error_code ec;
      fs::remove_all(scratch(), ec);
    });
    return d;
  }();
  return *dir;
}

void write_file(const fs::path& p, std::string_view data) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

bool one_line(const std::string& s) { return s.find('\n') == std::string::npos && s.find('\r') == std::string::npos; }

}  // namespace

void ini(std::string_view data) {
  auto f = rt::IniFile::from_text(data);
  std::vector<rt::IniFile::Entry> held = f->entries();
  // The fallback "\x01" makes a key that is not found differ from the held value, even when that
  // value is empty.
  for (const auto& e : held) require(f->read_string(e.section, e.key, "\x01") == e.value, "a key reads as held");
  f->write_number("fuzz", "written", 42);
  std::string saved = f->text();
  auto back = rt::IniFile::from_text(saved);
  for (const auto& e : held) {
    require(back->has_key(e.section, e.key), "the save lost [" + e.section + "] " + e.key);
    require(back->read_string(e.section, e.key, "\x01") == e.value,
            "the save changed [" + e.section + "] " + e.key + " from \"" + e.value + "\" to \"" +
                back->read_string(e.section, e.key, "") + "\"");
  }
  require(back->read_number("fuzz", "written", -1) == 42, "the written key reads back");
  // Saving again changes no key (comments may move by a blank line).
  std::vector<rt::IniFile::Entry> once = back->entries(), twice = rt::IniFile::from_text(back->text())->entries();
  // Entries are compared by index below, so their order must survive the second save too.
  require(once.size() == twice.size(), "a second save changes the keys");
  for (size_t i = 0; i < once.size(); ++i)
    require(once[i].section == twice[i].section && once[i].key == twice[i].key && once[i].value == twice[i].value,
            "a second save changes [" + once[i].section + "] " + once[i].key);
}

void language(std::string_view data) {
  // Each input overwrites the same file, so nothing is left over from the one before.
  write_file(scratch() / "english.ini", data);
  game::State s;
  game::load_texts(s, scratch(), "en");
  auto f = rt::IniFile::from_text(data, rt::IniFile::Quotes::strip);
  for (const std::string& key : game::text_keys()) {
    auto it = s.texts.find(key);
    require(it != s.texts.end(), "the text " + key + " is missing");
    // A key the file lacks must load as "A", the same fallback given here.
    require(it->second == f->read_string("text", key, "A"), "the text " + key + " reads differently from the file");
  }
  require(s.texts.size() == game::text_keys().size(), "only the catalogue's texts are kept");
}

namespace {

// Decodes every file as a blank strip of the asked size, within a budget,
// and remembers whether anything outside the data folder was asked for.
class BlankCodec : public rt::ImageCodec {
 public:
  mutable bool outside = false;
  bool load(const fs::path& path, int w, int h, rt::Image& out) const override {
    std::string p = path.lexically_normal().string();
    // Normalising first folds the dots: "/data/../x" becomes "/x" and is caught, while
    // "/data/a/../b" stays inside.
    if (p.rfind("/data/", 0) != 0) outside = true;
    if (w <= 0 || h <= 0) w = 6, h = 4;
    // Widened before multiplying so that large sizes can't overflow an int. 256 by 256 is exactly
    // 65536 and passes; 257 by 256 is refused.
    if (static_cast<long long>(w) * h > (1 << 16)) return false;  // the fuzzer's time, not a bound of the game
    out.w = w;
    out.h = h;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    return true;
  }
  bool save_png(const rt::Image&, const fs::path&) const override { return false; }
};

}  // namespace

void asset_table(std::string_view data) {
  BlankCodec codec;
  rt::Assets assets;
  assets.set_image_codec(&codec);
  std::string error;
  bool ok = rt::load_asset_table_text(data, "/data", assets, error);
  // Checked before the result, so a table that is refused in the end must not have reached outside
  // either.
  require(!codec.outside, "a file outside the data folder was opened");
  if (!ok) {
    require(!error.empty() && one_line(error) && error.size() < 1000, "a refusal is one short line: " + error);
    return;
  }
  for (size_t i = 0; i < assets.sprite_count(); ++i) {
    const rt::Sprite& sp = assets.sprite(static_cast<rt::SpriteId>(i));
    require(sp.w >= 1 && sp.w <= 8192 && sp.h >= 1 && sp.h <= 8192, "a sprite's frame is within the bounds");
    require(sp.frame_count >= 1 && sp.frame_count <= 1024, "a sprite's frames are within the bounds");
    require(sp.frames.empty() || static_cast<int>(sp.frames.size()) == sp.frame_count, "a strip splits into its frames");
    require(std::isfinite(sp.origin_x) && std::isfinite(sp.origin_y), "an origin is a number");
  }
  for (const rt::SoundInfo& so : assets.sounds()) {
    fs::path p(so.file);
    require(!p.has_root_path(), "a sound lies inside the data folder");
    // Compared part by part, so a name such as "a..b" passes and only a real parent step fails.
    for (const auto& part : p) require(part != "..", "a sound lies inside the data folder");
  }
}

void input_script(std::string_view data) {
  std::vector<rt::ScriptedEvent> events;
  std::string error;
  if (!rt::parse_input_script(std::string(data), events, error)) {
    // The line named, and at most 80 characters of it and 20 of a word quoted,
    // each escaped into at most four.
    require(!error.empty() && error.size() <= 100 + 4 * (80 + 20), "a refusal is short: " + std::to_string(error.size()));
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as control characters.
    for (char c : error) require(static_cast<unsigned char>(c) >= 0x20, "a refusal has no control characters");
    return;
  }
  // Starting at 0 also rules out a negative first frame. Several events may share a frame: 3, 3, 5
  // passes and 3, 2 fails.
  long last = 0;
  for (const rt::ScriptedEvent& e : events) {
    require(e.frame >= last, "frames never go back");
    last = e.frame;
    require(std::isfinite(e.event.x) && std::isfinite(e.event.y), "positions are numbers");
  }
}

}  // namespace fuzz
