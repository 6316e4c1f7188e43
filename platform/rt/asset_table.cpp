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

#include <cstdio>
#include <fstream>
#include <list>
#include <sstream>

#include "rt/engine.hpp"
#include "rt/ini.hpp"

namespace rt {

namespace {

double num(CSimpleIniCaseA& ini, const char* sec, const char* key, double fallback) {
  const char* v = ini.GetValue(sec, key, nullptr);
  return v ? parse_number(v).value_or(fallback) : fallback;
}

bool parse_box(const std::string& s, std::array<int, 4>& box) {
  std::istringstream in(s);
  char c1, c2, c3;
  return static_cast<bool>(in >> box[0] >> c1 >> box[1] >> c2 >> box[2] >> c3 >> box[3]) && c1 == ',' &&
         c2 == ',' && c3 == ',';
}

}  // namespace

bool load_asset_table(const std::filesystem::path& data_dir, Assets& assets, std::string& error) {
  std::filesystem::path table = data_dir / "assets.ini";
  std::ifstream in(table, std::ios::binary);
  if (!in) {
    error = "cannot read the asset table " + table.string();
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  CSimpleIniCaseA ini(true, false, false);
  if (ini.LoadData(text.data(), text.size()) < 0) {
    error = "cannot parse the asset table " + table.string();
    return false;
  }
  assets.data_dir = data_dir;
  std::list<CSimpleIniCaseA::Entry> sections;
  ini.GetAllSections(sections);
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  for (const auto& e : sections) {
    std::string sec = e.pItem;
    const char* s = sec.c_str();
    if (sec.rfind("sprite ", 0) == 0) {
      Sprite sp;
      sp.name = sec.substr(7);
      sp.frame_count = static_cast<int>(num(ini, s, "frames", 1));
      sp.w = static_cast<int>(num(ini, s, "width", 0));
      sp.h = static_cast<int>(num(ini, s, "height", 0));
      sp.origin_x = num(ini, s, "origin_x", 0);
      sp.origin_y = num(ini, s, "origin_y", 0);
      sp.space_width = static_cast<int>(num(ini, s, "space", 0));
      sp.drawable = num(ini, s, "drawable", 1) != 0;
      std::string mask = ini.GetValue(s, "mask", "rect");
      if (mask == "precise") {
        sp.mask_kind = MaskKind::precise;
      } else if (mask == "precise_per_frame") {
        sp.mask_kind = MaskKind::precise_per_frame;
      } else if (mask != "rect") {
        error = "sprite " + sp.name + ": unknown mask kind \"" + mask + "\"";
        return false;
      }
      if (const char* box = ini.GetValue(s, "mask_box", nullptr)) {
        std::array<int, 4> b{};
        if (!parse_box(box, b)) {
          error = "sprite " + sp.name + ": mask_box must be l,t,r,b";
          return false;
        }
        sp.mask_box = b;
      }
      if (const char* file = ini.GetValue(s, "file", nullptr)) {
        Image strip;
        int k = std::max(1, sp.frame_count);
        if (!assets.load_image(data_dir / file, sp.w > 0 ? sp.w * k : 0, sp.h, strip)) {
          error = "sprite " + sp.name + ": cannot load " + (data_dir / file).string();
          return false;
        }
        sp.frames = split_strip(strip, k);
        if (sp.frames.empty()) {
          error = "sprite " + sp.name + ": image width does not split into " + std::to_string(k) + " frames";
          return false;
        }
        sp.w = sp.frames[0].w;
        sp.h = sp.frames[0].h;
      }
      if (sp.w <= 0 || sp.h <= 0) {
        error = "sprite " + sp.name + ": needs a file or a width and height";
        return false;
      }
      compute_shapes(sp);
      assets.add_sprite(std::move(sp));
    } else if (sec.rfind("sound ", 0) == 0) {
      SoundInfo so;
      auto n = parse_number(sec.substr(6));
      if (!n || *n < 0 || *n >= Audio::kSounds || *n != static_cast<int>(*n)) {
        error = "section [" + sec + "]: sound numbers run from 0 to 68";
        return false;
      }
      so.number = static_cast<int>(*n);
      so.name = ini.GetValue(s, "name", "");
      so.file = ini.GetValue(s, "file", "");
      so.looped = num(ini, s, "loop", 0) != 0;
      so.length_frames = static_cast<int>(num(ini, s, "length_frames", 0));
      assets.add_sound(std::move(so));
    }
  }
  return true;
}

}  // namespace rt
