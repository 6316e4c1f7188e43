// Rasterises the game's SVG art once, when the game is built, so a launch
// only loads finished pictures. The data folder the game runs with gets a PNG
// of every SVG picture at the size the asset table draws it, made by the very
// loader and SDL_image that would make it at launch (so its pixels are the
// same), an asset table naming the PNGs, and every other file of the source
// data folder as it stands.
//
//   rasterise_art SOURCE_DATA OUT_DATA
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "rt/engine.hpp"
#include "sdl/image_io.hpp"

namespace fs = std::filesystem;

namespace {

bool is_svg(const fs::path& p) {
  std::string e = p.extension().string();
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e == ".svg";
}

// SDL_image's decoding, keeping every SVG it rasterises.
class KeepingCodec final : public rt::ImageCodec {
 public:
  bool load(const fs::path& path, int w, int h, rt::Image& out) const override {
    if (!rt::load_image(path, w, h, out)) return false;
    if (is_svg(path)) {
      auto [it, fresh] = kept.emplace(fs::weakly_canonical(path), out);
      if (!fresh && (it->second.w != out.w || it->second.h != out.h)) clash = path.string();
    }
    return true;
  }
  bool save_png(const rt::Image& img, const fs::path& path) const override { return rt::save_image_png(img, path); }
  mutable std::map<fs::path, rt::Image> kept;
  mutable std::string clash;  // an SVG drawn at two sizes, which one PNG cannot stand for
};

// A compact PNG (zlib's own level) written beside its place and renamed in.
bool write_compact_png(const rt::Image& img, const fs::path& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.w, img.h, 32,
                                                      img.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  fs::path tmp = path;
  tmp += ".tmp";
  bool ok = IMG_SavePNG(s, tmp.c_str()) == 0;
  SDL_FreeSurface(s);
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  return ok && !ec;
}

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool write_if_changed(const fs::path& p, const std::string& text) {
  if (fs::exists(p) && read_all(p) == text) return true;
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rasterise_art SOURCE_DATA OUT_DATA\n";
    return 2;
  }
  const fs::path src = argv[1], out = argv[2];
  KeepingCodec codec;
  rt::Assets assets;
  assets.set_image_codec(&codec);
  std::string error;
  if (!rt::load_asset_table(src, assets, error)) {
    std::cerr << "rasterise_art: " << error << "\n";
    return 1;
  }
  if (!codec.clash.empty()) {
    std::cerr << "rasterise_art: " << codec.clash << " is drawn at two sizes\n";
    return 1;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  // Every file of the source folder but the SVGs, which become PNGs.
  std::set<fs::path> made;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), src);
    fs::path to = out / rel;
    fs::create_directories(to.parent_path(), ec);
    if (is_svg(e.path())) {
      auto it = codec.kept.find(fs::weakly_canonical(e.path()));
      if (it == codec.kept.end()) continue;  // art no sprite draws
      fs::path png = to;
      png.replace_extension(".png");
      if (!write_compact_png(it->second, png)) {
        std::cerr << "rasterise_art: cannot write " << png << "\n";
        return 1;
      }
      made.insert(png);
      continue;
    }
    std::string text = read_all(e.path());
    if (rel == "assets.ini") {
      // The pictures' files, now PNGs.
      std::istringstream in(text);
      std::ostringstream o;
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("file=", 0) == 0 && is_svg(line.substr(5)) &&
            codec.kept.count(fs::weakly_canonical(src / line.substr(5))))
          line = line.substr(0, line.size() - 4) + ".png";
        o << line << "\n";
      }
      text = o.str();
    }
    if (!write_if_changed(to, text)) {
      std::cerr << "rasterise_art: cannot write " << to << "\n";
      return 1;
    }
    made.insert(to);
  }
  // SVGs and PNGs of art that is gone, left by an older build.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(out, fs::directory_options::none, ec)) {
    if (!e.is_regular_file() || e.is_symlink()) continue;
    std::string ext = e.path().extension().string();
    if ((is_svg(e.path()) || ext == ".png") && !made.count(e.path())) fs::remove(e.path(), ec);
  }
  std::cout << "rasterised " << codec.kept.size() << " pictures into " << out << "\n";
  return 0;
}
