/*
 * Turns draw calls into records in a DrawList. A sprite call appends one command; a text call
 * appends one text record, then a command for each visible glyph that carries the record's index.
 * measure_text and Draw::text advance by the same width rules, so the record's box matches the
 * path of the pen, and a change to one must be made in the other. Stored positions include the
 * Draw's offset, and has_text compares against those.
 */
#include "rt/draw.hpp"

#include <cmath>
#include <cstdio>

#include "rt/instance.hpp"

namespace rt {

std::string number_text(double v) {
  if (!std::isfinite(v)) return "0";
  double r = std::round(v);
  // -0.4 rounds to negative zero, which equals 0 and is overwritten here by the positive one.
  if (r == 0) r = 0;  // no "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

double measure_text(const Assets& assets, FontId f, std::u32string_view text, double scale) {
  if (!assets.valid_font(f)) return 0;
  const Font& font = assets.font(f);
  double w = 0;
  bool first = true;
  for (char32_t c : text) {
    int fr = c == U' ' ? -1 : font.frame_for(c);
    double gw = fr < 0 ? font.space_width : font.glyphs[static_cast<size_t>(fr)].width;
    // A glyph of width 0 counts as a space, as does a character the font lacks.
    if (fr >= 0 && font.glyphs[static_cast<size_t>(fr)].width == 0) gw = font.space_width;
    // The gap goes before each character but the first: widths 5 and 7 with a gap of 1 measure 13,
    // or 26 at scale 2.
    if (!first) w += font.gap;
    w += gw;
    first = false;
  }
  return w * scale;
}

bool DrawList::has_text(std::string_view s, double x, double y, HAlign h) const {
  for (const TextRecord& t : texts)
    if (t.utf8 == s && t.halign == h && std::abs(t.x - x) <= 0.5 && std::abs(t.y - y) <= 0.5) return true;
  return false;
}

// The pointer leads into the texts vector, so drawing another text or resetting the list can
// invalidate it.
const TextRecord* DrawList::find_text(std::string_view s) const {
  for (const TextRecord& t : texts)
    if (t.utf8 == s) return &t;
  return nullptr;
}

int DrawList::count_sprite(SpriteId id) const {
  int n = 0;
  // Glyph commands have a text index of 0 or more and are left out, even when the font's sprite is
  // the one asked for.
  for (const DrawCmd& c : cmds)
    if (c.sprite == id && c.text < 0) ++n;
  return n;
}

void Draw::self(const Instance& inst) {
  sprite(inst.sprite, inst.image_index, inst.x, inst.y, inst.image_xscale, inst.image_yscale, inst.image_angle,
         inst.image_blend, inst.image_alpha);
}

void Draw::sprite(SpriteId s, double frame, double x, double y, double xscale, double yscale, double angle,
                  Rgb blend, double alpha) {
  if (!assets_.valid(s)) return;
  const Sprite& sp = assets_.sprite(s);
  if (!sp.drawable) return;
  DrawCmd c;
  c.sprite = s;
  c.frame = sp.frame_of(frame);
  c.src_w = sp.w, c.src_h = sp.h;
  c.x = x + ox_, c.y = y + oy_;
  c.origin_x = sp.origin_x, c.origin_y = sp.origin_y;
  c.xscale = xscale, c.yscale = yscale, c.angle = angle;
  c.blend = blend, c.alpha = alpha;
  c.pass = pass_;
  list_.cmds.push_back(c);
}

void Draw::sprite_part(SpriteId s, double frame, int left, int top, int width, int height, double x, double y,
                       double xscale, double yscale, Rgb blend, double alpha) {
  if (!assets_.valid(s) || width <= 0 || height <= 0) return;
  const Sprite& sp = assets_.sprite(s);
  if (!sp.drawable) return;
  DrawCmd c;
  c.sprite = s;
  c.frame = sp.frame_of(frame);
  // The origin and the angle keep their defaults of 0, so a part is placed by its top-left corner
  // and not turned.
  c.src_x = left, c.src_y = top, c.src_w = width, c.src_h = height;
  c.x = x + ox_, c.y = y + oy_;
  c.xscale = xscale, c.yscale = yscale;
  c.blend = blend, c.alpha = alpha;
  c.pass = pass_;
  list_.cmds.push_back(c);
}

double Draw::text_width(FontId f, std::string_view utf8, double scale) const {
  return measure_text(assets_, f, decode_utf8(utf8), scale);
}

void Draw::text(FontId f, std::string_view utf8, double x, double y, HAlign h, VAlign v, double scale, Rgb colour,
                double alpha) {
  if (!assets_.valid_font(f)) return;
  const Font& font = assets_.font(f);
  std::u32string cps = decode_utf8(utf8);
  double w = measure_text(assets_, f, cps, scale);
  double hgt = font.height * scale;
  double left = h == HAlign::left ? x : h == HAlign::center ? x - w / 2 : x - w;
  // Any vertical alignment but top centres the line on y.
  double top = v == VAlign::top ? y : y - hgt / 2;

  TextRecord rec;
  rec.utf8 = std::string(utf8);
  rec.font = f;
  rec.x = x, rec.y = y;
  rec.halign = h, rec.valign = v;
  rec.scale = scale, rec.colour = colour, rec.alpha = alpha;
  rec.pass = pass_;
  rec.left = left, rec.top = top, rec.right = left + w, rec.bottom = top + hgt;
  // Taken before the push, so it is the new record's own position, which the glyph commands then
  // store.
  int index = static_cast<int>(list_.texts.size());
  list_.texts.push_back(rec);

  const Sprite& sp = assets_.sprite(font.sprite);
  double pen = left;
  bool first = true;
  for (char32_t c : cps) {
    if (!first) pen += font.gap * scale;
    first = false;
    int fr = c == U' ' ? -1 : font.frame_for(c);
    if (fr < 0 || font.glyphs[static_cast<size_t>(fr)].width == 0) {
      pen += font.space_width * scale;
      continue;
    }
    const Glyph& g = font.glyphs[static_cast<size_t>(fr)];
    DrawCmd cmd;
    cmd.sprite = font.sprite;
    cmd.frame = fr;
    // A proportional font cuts out just the glyph's own columns; otherwise the whole frame is
    // drawn, though the pen still advances by the glyph's width.
    cmd.src_x = font.proportional ? g.left : 0;
    cmd.src_y = 0;
    cmd.src_w = font.proportional ? g.width : sp.w;
    cmd.src_h = sp.h;
    cmd.x = pen + ox_, cmd.y = top + oy_;
    cmd.xscale = scale, cmd.yscale = scale;
    cmd.blend = colour, cmd.alpha = alpha;
    cmd.pass = pass_;
    cmd.text = index;
    // The record and the pen's advance do not depend on the sprite being drawable, only the
    // commands do.
    if (sp.drawable) list_.cmds.push_back(cmd);
    pen += g.width * scale;
  }
  // The offset comes last because the pen started from the box without it and each glyph command
  // added it separately. Adding it earlier to `left` would count it twice.
  list_.texts[static_cast<size_t>(index)].left += ox_;
  list_.texts[static_cast<size_t>(index)].right += ox_;
  list_.texts[static_cast<size_t>(index)].top += oy_;
  list_.texts[static_cast<size_t>(index)].bottom += oy_;
  list_.texts[static_cast<size_t>(index)].x += ox_;
  list_.texts[static_cast<size_t>(index)].y += oy_;
}

}  // namespace rt
