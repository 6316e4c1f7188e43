/*
 * Turns the command line into a configured engine, runs it frame by frame and reports how it went
 * through the exit code. parse_options fills an Options, then run_main checks the named paths and
 * the input script before it builds a backend, the engine and the game. A headless or a window
 * backend is chosen once, and the frame loop is the same for both. After the loop come the
 * screenshot report and the JSON dump, which need the engine and backend still alive. Exit code 2
 * means a bad option or value, 1 a failure while starting or running, and 0 success.
 */
#include "cli/cli.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "headless/headless.hpp"
#include "rt/files.hpp"
#include "rt/ini.hpp"
#include "sdl/window.hpp"

#ifndef SCRAPDIVE_DATA_DIR
// Used when the build sets no directory; being relative, it is looked up from the current folder.
#define SCRAPDIVE_DATA_DIR "data"
#endif

namespace rt {

std::string usage() {
  // The input limit is built from kMaxInputScriptBytes, so the help text follows the constant that
  // run_main enforces.
  return "usage: scrapdive [options]\n"
         "  --headless              run without a window or audio device (needs --frames)\n"
         "  --frames N              stop after N frames\n"
         "  --data DIR              data directory (default: the one installed beside the binary)\n"
         "  --save-dir DIR          directory of the save files (default: the system's save directory)\n"
         "  --display WxH           display size the game sees (default 1280x720): sides 1 to 16384,\n"
         "                          width to height from 1:4 to 4:1\n"
         "  --lang CODE             device language, two letters (default: the system's)\n"
         "  --seed N                seed of the random source\n"
         "  --input FILE            scripted input: 'FRAME down X Y', 'FRAME move X Y', 'FRAME up',\n"
         "                          'FRAME back', 'FRAME suspend', 'FRAME resume', one a line;\n"
         "                          a regular file of at most " + size_words(kMaxInputScriptBytes) + "\n"
         "  --screenshot F:PATH     save frame F as PNG (repeatable)\n"
         "  --dump PATH             at exit write the game state as JSON\n"
         "  --help                  show this list\n";
}

namespace {

// Reads a whole number of at least `min` by way of a double. The cap of 1e15 lies below 2^53, so
// each accepted value is held exactly. The search for '.', 'e' and 'E' refuses spellings such as
// 5.0 or 1e3 although their values are whole. `out` is written on success only.
bool whole(const std::string& s, long& out, long min) {
  auto v = parse_number(s);
  if (!v || *v != std::floor(*v) || *v < min || *v > 1e15 || s.find_first_of(".eE") != std::string::npos) return false;
  out = static_cast<long>(*v);
  return true;
}

void json_string(std::ostringstream& o, const std::string& s) {
  o << '"';
  // The bytes must be unsigned: as negative chars, the bytes of UTF-8 letters would fall under
  // 0x20 and be escaped instead of copied through.
  for (unsigned char c : s) {
    switch (c) {
      case '"': o << "\\\""; break;
      case '\\': o << "\\\\"; break;
      case '\n': o << "\\n"; break;
      case '\r': o << "\\r"; break;
      case '\t': o << "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          o << buf;
        } else {
          o << c;
        }
    }
  }
  o << '"';
}

}  // namespace

// Reads the arguments from left to right and stops at the first bad one, so on failure `out` may
// already hold earlier options. A repeated option replaces its earlier value, except that
// --screenshot adds one entry per frame. --help does not end the parsing: a bad option after it
// still fails.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves `i` onto it, so the loop does not read the value as an
    // option. The value is not inspected: in "--dump --headless", the dump path becomes
    // "--headless".
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return false;
      // The comma expression sets the message and then yields false, which keeps each refusal in
      // one statement.
      if (!whole(v, n, 1)) return (error = "--frames needs a whole number above 0, not " + quoted_excerpt(v), false);
      out.frames = n;
    } else if (a == "--data") {
      if (!value(out.data_dir)) return false;
      if (out.data_dir.empty()) return (error = "--data needs a folder, not an empty name", false);
    } else if (a == "--save-dir") {
      if (!value(out.save_dir)) return false;
      if (out.save_dir.empty()) return (error = "--save-dir needs a folder, not an empty name", false);
    } else if (a == "--display") {
      if (!value(v)) return false;
      // The first 'x' splits the sides: 1280x720 gives 1280 and 720, which passes as 1280 is at
      // most 4 * 720 = 2880. A display of 4000x900 is refused, because 4000 is above 3600.
      size_t x = v.find('x');
      long w = 0, h = 0;
      // Phones and monitors stand within 1:4 and 4:1; past that the view's
      // sizing gives slivers or views of millions of pixels.
      if (x == std::string::npos || !whole(v.substr(0, x), w, 1) || !whole(v.substr(x + 1), h, 1) || w > 16384 ||
          h > 16384 || w > 4 * h || h > 4 * w)
        return (error = "--display needs WxH with sides from 1 to 16384 and a width to height from 1:4 to 4:1, "
                        "not " + quoted_excerpt(v),
                false);
      // Both sides are at most 16384 here, so the casts to int lose nothing.
      out.display = {static_cast<int>(w), static_cast<int>(h)};
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v.size() != 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
          !std::isalpha(static_cast<unsigned char>(v[1])))
        return (error = "--lang needs a two-letter code such as en or sv, not " + quoted_excerpt(v), false);
      // Lower case is stored whatever was typed, so SV and sv give the same language.
      for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out.language = v;
    } else if (a == "--seed") {
      long n = 0;
      if (!value(v)) return false;
      if (!whole(v, n, 0)) return (error = "--seed needs a whole number from 0, not " + quoted_excerpt(v), false);
      out.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--input") {
      if (!value(out.input_file)) return false;
      if (out.input_file.empty()) return (error = "--input needs a file, not an empty name", false);
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      // The first colon ends the frame number, so the path may hold more of them: 60:a:b.png saves
      // frame 60 to a:b.png. Frame 0 is accepted, while an empty path is not.
      size_t c = v.find(':');
      long f = 0;
      if (c == std::string::npos || c + 1 >= v.size() || !whole(v.substr(0, c), f, 0))
        return (error = "--screenshot needs FRAME:PATH, not " + quoted_excerpt(v), false);
      // The map is keyed by frame, so a second path for the same frame replaces the first.
      out.screenshots[static_cast<std::uint64_t>(f)] = v.substr(c + 1);
    } else if (a == "--dump") {
      if (!value(out.dump_path)) return false;
      if (out.dump_path.empty()) return (error = "--dump needs a file, not an empty name", false);
    } else {
      error = "unknown option " + quoted_excerpt(a) + " (see --help)";
      return false;
    }
  }
  // Tested after the loop so that the two options may come in either order.
  if (out.headless && !out.frames) {
    error = "--headless needs --frames N";
    return false;
  }
  return true;
}

// Builds the whole text in memory from the world, the game's globals and the given sound numbers;
// writing it to disk is left to the caller.
std::string dump_json(World& world, const Game& game, const std::vector<int>& sounds_playing) {
  std::ostringstream o;
  // Seventeen significant digits are enough to read a double back exactly.
  o.precision(17);
  o << "{\n  \"frame\": " << world.frame() << ",\n  \"room_frame\": " << world.room_frame() << ",\n";
  const View& v = world.view();
  o << "  \"view\": {\"x\": " << format_number(v.x) << ", \"y\": " << format_number(v.y) << ", \"w\": " << v.w
    << ", \"h\": " << v.h << "},\n";
  o << "  \"globals\": {";
  // `first` picks the separator before each entry, so no comma trails the last one, which JSON
  // forbids.
  bool first = true;
  for (const GlobalValue& g : game.globals()) {
    o << (first ? "\n    " : ",\n    ");
    first = false;
    json_string(o, g.name);
    o << ": ";
    // A global that is not a double is taken to be a string; std::get would throw on a third kind.
    if (const double* d = std::get_if<double>(&g.value)) {
      o << format_number(*d);
    } else {
      json_string(o, std::get<std::string>(g.value));
    }
  }
  // If `first` is still true nothing was written, and the object closes on the same line as {}.
  o << (first ? "},\n" : "\n  },\n");
  o << "  \"instances\": {";
  first = true;
  for (const auto& [name, n] : world.census()) {
    o << (first ? "\n    " : ",\n    ");
    first = false;
    json_string(o, name);
    o << ": " << n;
  }
  o << (first ? "},\n" : "\n  },\n");
  o << "  \"sounds_playing\": [";
  for (size_t i = 0; i < sounds_playing.size(); ++i) o << (i ? ", " : "") << sounds_playing[i];
  o << "]\n}\n";
  return o.str();
}

namespace {

// Prefers a data folder beside the binary, but only if it holds assets.ini; otherwise the
// directory set at build time is used.
std::string default_data_dir() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path p = std::filesystem::path(base) / "data";
    // SDL hands over ownership of the string, which can be freed now because the path holds its
    // own copy.
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::exists(p / "assets.ini", ec)) return p.string();
  }
  return SCRAPDIVE_DATA_DIR;
}

// Checks of the paths the command line names, made at launch so a bad one is
// a bad value (one line, exit code 2) rather than a failure later in play.

std::string errno_text() { return std::strerror(errno); }

// A folder the game may read, write and make files in: made when missing.
bool usable_save_folder(const std::filesystem::path& dir, std::string& why) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    // A missing folder goes on to be created. ENOTDIR does too, so that create_directories reports
    // why a path running through a file cannot be made.
    if (errno != ENOENT && errno != ENOTDIR) return (why = errno_text(), false);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return (why = "it cannot be made (" + ec.message() + ")", false);
    // Fills `st` for the new folder, since the tests below read its mode.
    if (::stat(dir.c_str(), &st) != 0) return (why = errno_text(), false);
  }
  if (!S_ISDIR(st.st_mode)) return (why = "it is not a folder", false);
  // The mode is tested apart from access(), which lets root read and write whatever the permission
  // bits say.
  if (!mode_readable(st.st_mode)) return (why = "it has no read permission", false);
  if (!mode_writable(st.st_mode)) return (why = "it is read-only", false);
  if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0) return (why = errno_text(), false);
  // A file made and removed again proves it (a read-only file system passes
  // every test above).
  std::string probe = (dir / ".scrapdive-probe-XXXXXX").string();
  // mkstemp replaces the X's in place, so `probe` must be a writable buffer and afterwards holds
  // the real name that unlink needs.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return (why = "no file can be made in it (" + errno_text() + ")", false);
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// A file that may be written at exit: absent or a writable regular file, in a
// writable folder.
bool usable_output_file(const std::filesystem::path& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return (why = "it is a folder", false);
    if (!S_ISREG(st.st_mode)) return (why = "it is not a regular file", false);
    if (!mode_writable(st.st_mode)) return (why = "it is read-only", false);
  } else if (errno != ENOENT) {
    // ENOENT alone is let through: the file may be absent, and then its folder decides.
    return (why = errno_text(), false);
  }
  // A bare name such as state.json has an empty parent, which stat would refuse, so it stands for
  // the current folder.
  std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  if (::stat(dir.c_str(), &st) != 0) return (why = "its folder: " + errno_text(), false);
  if (!S_ISDIR(st.st_mode)) return (why = "its folder is not a folder", false);
  // Making a file in a folder takes both write and search permission.
  if (!mode_writable(st.st_mode) || ::access(dir.c_str(), W_OK | X_OK) != 0)
    return (why = "its folder is not writable", false);
  return true;
}

// A readable folder holding an asset table.
bool usable_data_folder(const std::filesystem::path& dir, std::string& why) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return (why = errno_text(), false);
  if (!S_ISDIR(st.st_mode)) return (why = "it is not a folder", false);
  if (!mode_readable(st.st_mode) || ::access(dir.c_str(), R_OK | X_OK) != 0)
    return (why = "it is not readable", false);
  // Looking up a file inside needs the search permission tested just above.
  if (::stat((dir / "assets.ini").c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return (why = "it is not a data folder (it has no assets.ini)", false);
  return true;
}

}  // namespace

// Checks everything the user named before anything is built, so a bad path or script ends with
// code 2 and no window opens.
int run_main(int argc, char** argv, const std::function<std::unique_ptr<Game>()>& make_game) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options opt;
  std::string error;
  if (!parse_options(args, opt, error)) {
    std::cerr << "scrapdive: " << error << "\n";
    return 2;
  }
  if (opt.help) {
    std::cout << usage();
    return 0;
  }
  auto bad_path = [](const char* option, const std::string& path, const std::string& why) {
    std::cerr << "scrapdive: " << option << " " << quoted_excerpt(path) << ": " << why << "\n";
    return 2;
  };
  std::string why;
  // The checks are for folders given by option; an empty name means the default, which is chosen
  // further down.
  if (!opt.data_dir.empty() && !usable_data_folder(opt.data_dir, why)) return bad_path("--data", opt.data_dir, why);
  if (!opt.save_dir.empty() && !usable_save_folder(opt.save_dir, why))
    return bad_path("--save-dir", opt.save_dir, why);
  if (!opt.dump_path.empty() && !usable_output_file(opt.dump_path, why)) return bad_path("--dump", opt.dump_path, why);
  std::vector<ScriptedEvent> script;
  if (!opt.input_file.empty()) {
    std::string text;
    switch (read_regular_file(opt.input_file, kMaxInputScriptBytes, text, why)) {
      case FileRead::ok:
        break;
      case FileRead::missing:
        return bad_path("--input", opt.input_file, "cannot read it: there is no such file");
      case FileRead::refused:
        return bad_path("--input", opt.input_file, "cannot read it: " + why);
    }
    if (!parse_input_script(text, script, error)) {
      std::cerr << "scrapdive: --input " << quoted_excerpt(opt.input_file) << ": " << error << "\n";
      return 2;
    }
    // The script is handed to the headless backend alone, so with a window it is refused rather
    // than ignored.
    if (!opt.headless) {
      std::cerr << "scrapdive: --input needs --headless\n";
      return 2;
    }
  }

  EngineConfig ec;
  ec.data_dir = opt.data_dir.empty() ? default_data_dir() : opt.data_dir;
  // Without --seed the clock's tick count is used, so runs differ; a given seed, 0 included, is
  // used as it is.
  ec.seed = opt.seed ? *opt.seed
                     : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

  std::unique_ptr<Backend> backend;
  // A second, non-owning pointer to the headless backend, null when a window is used. It gives
  // access to failed_screenshots, which is read after the loop.
  headless::HeadlessBackend* hb = nullptr;
  if (opt.headless) {
    headless::Config hc;
    hc.display = opt.display;
    // English is the fixed default here, so a headless run does not depend on the system's
    // language; the window backend gets the empty string instead.
    hc.language = opt.language.empty() ? "en" : opt.language;
    hc.script = std::move(script);
    for (auto& [f, p] : opt.screenshots) hc.screenshots[f] = p;
    auto h = std::make_unique<headless::HeadlessBackend>(std::move(hc));
    hb = h.get();
    backend = std::move(h);
    if (opt.save_dir.empty()) {
      std::cerr << "scrapdive: note: no --save-dir given; saves go to the system's save directory\n";
    }
  } else {
    sdl::WindowConfig wc;
    wc.display = opt.display;
    wc.language = opt.language;
    auto w = std::make_unique<sdl::WindowBackend>(std::move(wc));
    if (!w->ok()) {
      std::cerr << "scrapdive: " << w->error() << "\n";
      return 1;
    }
    backend = std::move(w);
  }
  if (opt.save_dir.empty()) {
    opt.save_dir = sdl::WindowBackend::pref_path();
    // With no system folder to be had, saves go to the current one.
    if (opt.save_dir.empty()) opt.save_dir = ".";
    // The system's folder is not the player's choice: the game plays on, and
    // each save that fails says so.
    if (!usable_save_folder(opt.save_dir, why))
      std::cerr << "scrapdive: the save folder " << quoted_excerpt(opt.save_dir) << " cannot be used (" << why
                << "); progress will not be kept\n";
  }
  ec.save_dir = opt.save_dir;

  // Declared after `backend`, and so destroyed before it, because the engine is built on a
  // reference to it.
  Engine engine(*backend, ec);
  // The game must exist before the assets load, as it supplies the sound table.
  std::unique_ptr<Game> game = make_game();
  if (!engine.load_assets(error, game->sound_table())) {
    // A table given with --data is a bad value; the installed one is broken.
    std::cerr << "scrapdive: " << (opt.data_dir.empty() ? "" : "--data: ") << error << "\n";
    return opt.data_dir.empty() ? 1 : 2;
  }
  engine.start(*game);
  long run = 0;
  // Without --frames the loop runs until step() returns false. `run` also counts that last step,
  // which matters for the screenshot check below.
  while (!opt.frames || run < *opt.frames) {
    bool more = engine.step();
    ++run;
    if (!more) break;
  }
  // From here on a failure sets the code without returning, so the remaining reports and the dump
  // are still made.
  int code = 0;
  if (hb && !hb->failed_screenshots.empty()) {
    for (const std::string& p : hb->failed_screenshots) std::cerr << "scrapdive: cannot write screenshot " << quoted_excerpt(p) << "\n";
    code = 1;
  }
  if (hb) {
    // Frames count from 0: after 60 steps the last one is 59, so a screenshot asked for frame 60
    // is reported as not reached.
    for (auto& [f, p] : opt.screenshots)
      if (f >= static_cast<std::uint64_t>(run)) {
        std::cerr << "scrapdive: frame " << f << " was never reached; no screenshot " << quoted_excerpt(p) << "\n";
        code = 1;
      }
  }
  if (!opt.dump_path.empty()) {
    std::vector<int> playing;
    // Collected after the last step, so the dump lists what is still sounding at exit.
    for (int n = 0; n < Audio::kSounds; ++n)
      if (backend->audio().playing(n)) playing.push_back(n);
    if (!write_file_atomic(opt.dump_path, dump_json(engine.world(), *game, playing), &why)) {
      std::cerr << "scrapdive: cannot write " << quoted_excerpt(opt.dump_path) << ": " << why << "\n";
      code = 1;
    }
  }
  return code;
}

}  // namespace rt
