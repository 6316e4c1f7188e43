#include "cli/cli.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "headless/headless.hpp"
#include "rt/ini.hpp"
#include "sdl/window.hpp"

#ifndef SCRAPDIVE_DATA_DIR
#define SCRAPDIVE_DATA_DIR "data"
#endif

namespace rt {

std::string usage() {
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
         "                          'FRAME back', 'FRAME suspend', 'FRAME resume', one a line\n"
         "  --screenshot F:PATH     save frame F as PNG (repeatable)\n"
         "  --dump PATH             at exit write the game state as JSON\n"
         "  --help                  show this list\n";
}

namespace {

bool whole(const std::string& s, long& out, long min) {
  auto v = parse_number(s);
  if (!v || *v != std::floor(*v) || *v < min || *v > 1e15 || s.find_first_of(".eE") != std::string::npos) return false;
  out = static_cast<long>(*v);
  return true;
}

void json_string(std::ostringstream& o, const std::string& s) {
  o << '"';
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

bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      if (!whole(v, n, 1)) return (error = "--frames needs a whole number above 0, not \"" + v + "\"", false);
      out.frames = n;
    } else if (a == "--data") {
      if (!value(out.data_dir)) return false;
    } else if (a == "--save-dir") {
      if (!value(out.save_dir)) return false;
    } else if (a == "--display") {
      if (!value(v)) return false;
      size_t x = v.find('x');
      long w = 0, h = 0;
      // Phones and monitors stand within 1:4 and 4:1; past that the view's
      // sizing gives slivers or views of millions of pixels.
      if (x == std::string::npos || !whole(v.substr(0, x), w, 1) || !whole(v.substr(x + 1), h, 1) || w > 16384 ||
          h > 16384 || w > 4 * h || h > 4 * w)
        return (error = "--display needs WxH with sides from 1 to 16384 and a width to height from 1:4 to 4:1, "
                        "not \"" + v + "\"",
                false);
      out.display = {static_cast<int>(w), static_cast<int>(h)};
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v.size() != 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
          !std::isalpha(static_cast<unsigned char>(v[1])))
        return (error = "--lang needs a two-letter code such as en or sv, not \"" + v + "\"", false);
      for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out.language = v;
    } else if (a == "--seed") {
      long n = 0;
      if (!value(v)) return false;
      if (!whole(v, n, 0)) return (error = "--seed needs a whole number from 0, not \"" + v + "\"", false);
      out.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--input") {
      if (!value(out.input_file)) return false;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      size_t c = v.find(':');
      long f = 0;
      if (c == std::string::npos || c + 1 >= v.size() || !whole(v.substr(0, c), f, 0))
        return (error = "--screenshot needs FRAME:PATH, not \"" + v + "\"", false);
      out.screenshots[static_cast<std::uint64_t>(f)] = v.substr(c + 1);
    } else if (a == "--dump") {
      if (!value(out.dump_path)) return false;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return false;
    }
  }
  if (out.headless && !out.frames) {
    error = "--headless needs --frames N";
    return false;
  }
  return true;
}

std::string dump_json(World& world, const Game& game, const std::vector<int>& sounds_playing) {
  std::ostringstream o;
  o.precision(17);
  o << "{\n  \"frame\": " << world.frame() << ",\n  \"room_frame\": " << world.room_frame() << ",\n";
  const View& v = world.view();
  o << "  \"view\": {\"x\": " << format_number(v.x) << ", \"y\": " << format_number(v.y) << ", \"w\": " << v.w
    << ", \"h\": " << v.h << "},\n";
  o << "  \"globals\": {";
  bool first = true;
  for (const GlobalValue& g : game.globals()) {
    o << (first ? "\n    " : ",\n    ");
    first = false;
    json_string(o, g.name);
    o << ": ";
    if (const double* d = std::get_if<double>(&g.value)) {
      o << format_number(*d);
    } else {
      json_string(o, std::get<std::string>(g.value));
    }
  }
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

std::string default_data_dir() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path p = std::filesystem::path(base) / "data";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::exists(p / "assets.ini", ec)) return p.string();
  }
  return SCRAPDIVE_DATA_DIR;
}

}  // namespace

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
  std::vector<ScriptedEvent> script;
  if (!opt.input_file.empty()) {
    std::ifstream in(opt.input_file, std::ios::binary);
    if (!in) {
      std::cerr << "scrapdive: cannot read the input file " << opt.input_file << "\n";
      return 2;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!parse_input_script(ss.str(), script, error)) {
      std::cerr << "scrapdive: " << opt.input_file << ": " << error << "\n";
      return 2;
    }
    if (!opt.headless) {
      std::cerr << "scrapdive: --input needs --headless\n";
      return 2;
    }
  }

  EngineConfig ec;
  ec.data_dir = opt.data_dir.empty() ? default_data_dir() : opt.data_dir;
  ec.seed = opt.seed ? *opt.seed
                     : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

  std::unique_ptr<Backend> backend;
  headless::HeadlessBackend* hb = nullptr;
  if (opt.headless) {
    headless::Config hc;
    hc.display = opt.display;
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
    if (opt.save_dir.empty()) opt.save_dir = ".";
  }
  std::error_code fsec;
  std::filesystem::create_directories(opt.save_dir, fsec);
  ec.save_dir = opt.save_dir;

  Engine engine(*backend, ec);
  std::unique_ptr<Game> game = make_game();
  if (!engine.load_assets(error, game->sound_table())) {
    std::cerr << "scrapdive: " << error << "\n";
    return 1;
  }
  engine.start(*game);
  long run = 0;
  while (!opt.frames || run < *opt.frames) {
    bool more = engine.step();
    ++run;
    if (!more) break;
  }
  int code = 0;
  if (hb && !hb->failed_screenshots.empty()) {
    for (const std::string& p : hb->failed_screenshots) std::cerr << "scrapdive: cannot write screenshot " << p << "\n";
    code = 1;
  }
  if (hb) {
    for (auto& [f, p] : opt.screenshots)
      if (f >= static_cast<std::uint64_t>(run)) {
        std::cerr << "scrapdive: frame " << f << " was never reached; no screenshot " << p << "\n";
        code = 1;
      }
  }
  if (!opt.dump_path.empty()) {
    std::vector<int> playing;
    for (int n = 0; n < Audio::kSounds; ++n)
      if (backend->audio().playing(n)) playing.push_back(n);
    if (!write_file_atomic(opt.dump_path, dump_json(engine.world(), *game, playing))) {
      std::cerr << "scrapdive: cannot write " << opt.dump_path << "\n";
      code = 1;
    }
  }
  return code;
}

}  // namespace rt
