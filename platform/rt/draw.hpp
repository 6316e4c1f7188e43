// Draw calls are collected into a list each frame; a backend renders the list.
// Tests read the same list, so drawing is checked without a GPU.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/assets.hpp"
#include "rt/types.hpp"
#include "rt/utf8.hpp"

namespace rt {

class Instance;

enum class Pass { world, screen };

struct DrawCmd {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  // Source rectangle in frame pixels; the whole frame unless a part is drawn.
  int src_x = 0, src_y = 0, src_w = 0, src_h = 0;
  double x = 0, y = 0;            // target point in layer pixels
  double origin_x = 0, origin_y = 0;  // point of the source rectangle placed at (x, y)
  double xscale = 1, yscale = 1, angle = 0;
  Rgb blend{};
  double alpha = 1;
  Pass pass = Pass::world;
  int text = -1;  // index into the text records when this is a glyph
};

struct TextRecord {
  std::string utf8;
  FontId font = kNoFont;
  double x = 0, y = 0;  // the call's anchor, in layer pixels
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double scale = 1;
  Rgb colour{};
  double alpha = 1;
  Pass pass = Pass::world;
  double left = 0, top = 0, right = 0, bottom = 0;  // resolved box
};

struct DrawList {
  Rgb clear{0, 0, 0};
  std::vector<DrawCmd> cmds;
  std::vector<TextRecord> texts;
  void reset() {
    cmds.clear();
    texts.clear();
  }
  // Test helpers: a text drawn with that string whose anchor is within 0.5 px
  // of (x, y) and has that alignment.
  bool has_text(std::string_view s, double x, double y, HAlign h) const;
  const TextRecord* find_text(std::string_view s) const;
  int count_sprite(SpriteId id) const;
};

// Whole decimal text of a number, rounded halves away from zero.
std::string number_text(double v);

class Draw {
 public:
  Draw(DrawList& list, const Assets& assets, Pass pass, double offset_x, double offset_y)
      : list_(list), assets_(assets), pass_(pass), ox_(offset_x), oy_(offset_y) {}

  // The instance's own sprite with its frame, scales, rotation, blend and alpha.
  void self(const Instance& inst);
  void sprite(SpriteId s, double frame, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, Rgb blend = kWhite, double alpha = 1);
  // A rectangle of a frame with its top-left at (x, y); the origin is ignored.
  void sprite_part(SpriteId s, double frame, int left, int top, int width, int height, double x, double y,
                   double xscale = 1, double yscale = 1, Rgb blend = kWhite, double alpha = 1);
  void text(FontId f, std::string_view utf8, double x, double y, HAlign h = HAlign::left,
            VAlign v = VAlign::top, double scale = 1, Rgb colour = kWhite, double alpha = 1);
  void number(FontId f, double value, double x, double y, HAlign h = HAlign::left, VAlign v = VAlign::top,
              double scale = 1, Rgb colour = kWhite, double alpha = 1) {
    text(f, number_text(value), x, y, h, v, scale, colour, alpha);
  }
  double text_width(FontId f, std::string_view utf8, double scale = 1) const;

  Pass pass() const { return pass_; }

 private:
  DrawList& list_;
  const Assets& assets_;
  Pass pass_;
  double ox_, oy_;
};

// Width of a text in a font at a scale: glyph widths and gaps, no trailing gap.
double measure_text(const Assets& assets, FontId f, std::u32string_view text, double scale);

}  // namespace rt
