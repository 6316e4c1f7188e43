/*
 * Keeps the loaded sprites, fonts and sounds and answers lookups on them. A strip of pixels is cut
 * into equal frames, the frames and mask settings give the collision shapes, and the finished
 * sprite is stored under an id that is its index. Replacing frames or setting a mask runs the
 * shape step again, so shapes follow the stored pixels. Fonts measure their glyphs once, when
 * made, so the sprite's final frames must be in place before that.
 */
#include "rt/assets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt {

// Both corners belong to the box, hence the + 1: left 2 and right 5 cover u from 2 up to, but not
// including, 6. The box test must come before the mask lookup, since it keeps the index within the
// mask. The mask is indexed by whole-frame pixels, not relative to the box.
bool Shape::covers(double u, double v) const {
  if (empty) return false;
  if (u < left || u >= right + 1 || v < top || v >= bottom + 1) return false;
  if (!has_mask()) return true;
  int px = static_cast<int>(std::floor(u));
  int py = static_cast<int>(std::floor(v));
  return mask[static_cast<size_t>(py) * mask_w + px] != 0;
}

const Shape& Sprite::shape(int frame) const {
  static const Shape kNone;
  if (shapes.empty()) return kNone;
  if (shapes.size() == 1) return shapes[0];
  return shapes[static_cast<size_t>(frame) % shapes.size()];
}

// The index wraps over the frame count: 5.7 with 4 frames floors to 5 and shows frame 1. The
// remainder is taken in double, so an index too large for an int still wraps before the cast.
int Sprite::frame_of(double image_index) const {
  int n = std::max(1, frame_count);
  double f = std::floor(image_index);
  if (!(f > 0)) return 0;  // negative (or NaN) indices show frame 0
  return static_cast<int>(std::fmod(f, static_cast<double>(n)));
}

// With first_code 32, 'A' (65) gives frame 33.
int Font::frame_for(char32_t c) const {
  long i = static_cast<long>(c) - first_code;
  if (i < 0 || static_cast<size_t>(i) >= glyphs.size()) return -1;
  return static_cast<int>(i);
}

namespace {

// Shape from the opaque pixels of the given frames, limited to an optional box.
Shape shape_from(const Sprite& s, const std::vector<const Image*>& frames, bool precise) {
  Shape sh;
  int l = 0, t = 0, r = s.w - 1, b = s.h - 1;
  if (s.mask_box) {
    l = std::max(0, (*s.mask_box)[0]);
    t = std::max(0, (*s.mask_box)[1]);
    r = std::min(s.w - 1, (*s.mask_box)[2]);
    b = std::min(s.h - 1, (*s.mask_box)[3]);
  }
  if (frames.empty()) {
    // A sprite with no pixels (declared by size only) collides over its box.
    if (l <= r && t <= b) {
      sh.empty = false;
      sh.left = l, sh.top = t, sh.right = r, sh.bottom = b;
    }
    return sh;
  }
  std::vector<std::uint8_t> m(static_cast<size_t>(s.w) * s.h, 0);
  // The bounds start inside out, so the first opaque pixel sets all four; br still at -1 after the
  // scan means none was found.
  int bl = s.w, bt = s.h, br = -1, bb = -1;
  for (const Image* img : frames) {
    // A frame of another size is skipped, because the scan below reads alpha by this sprite's
    // width and height.
    if (img->w != s.w || img->h != s.h) continue;
    for (int y = t; y <= b; ++y) {
      for (int x = l; x <= r; ++x) {
        if (img->alpha(x, y) > 0) {
          m[static_cast<size_t>(y) * s.w + x] = 1;
          bl = std::min(bl, x), bt = std::min(bt, y), br = std::max(br, x), bb = std::max(bb, y);
        }
      }
    }
  }
  if (br < 0) return sh;  // fully transparent: no shape
  sh.empty = false;
  if (precise) {
    // The mask's box is the hand-set one when given, else the opaque box.
    sh.left = s.mask_box ? l : bl;
    sh.top = s.mask_box ? t : bt;
    sh.right = s.mask_box ? r : br;
    sh.bottom = s.mask_box ? b : bb;
    // The scan ran only from l to r and t to b, so pixels outside the limit are already 0 in the
    // mask.
    sh.mask = std::move(m);
    sh.mask_w = s.w;
  } else {
    // A box shape shrinks to the opaque pixels inside the limit: a limit of 12 to 196 over pixels
    // opaque from 20 to 150 gives left 20 and right 150.
    sh.left = bl, sh.top = bt, sh.right = br, sh.bottom = bb;
  }
  return sh;
}

}  // namespace

void compute_shapes(Sprite& s) {
  s.shapes.clear();
  std::vector<const Image*> all;
  for (const Image& f : s.frames) all.push_back(&f);
  switch (s.mask_kind) {
    case MaskKind::rect:
      s.shapes.push_back(shape_from(s, all, false));
      break;
    case MaskKind::precise:
      s.shapes.push_back(shape_from(s, all, true));
      break;
    case MaskKind::precise_per_frame:
      if (all.empty()) {
        // Without frames there is still one shape, the box from the declared size, which
        // Sprite::shape returns for every frame.
        s.shapes.push_back(shape_from(s, all, true));
      } else {
        for (const Image* f : all) s.shapes.push_back(shape_from(s, {f}, true));
      }
      break;
  }
}

std::vector<Image> split_strip(const Image& strip, int k) {
  std::vector<Image> out;
  // An uneven cut gives no frames at all: 100 pixels do not split by 3. Callers take the empty
  // result as failure.
  if (k <= 0 || strip.empty() || strip.w % k != 0) return out;
  int fw = strip.w / k;
  for (int i = 0; i < k; ++i) {
    Image f;
    f.w = fw;
    f.h = strip.h;
    f.rgba.resize(static_cast<size_t>(fw) * strip.h * 4);
    for (int y = 0; y < strip.h; ++y) {
      // Rows of all frames lie side by side, so a frame's row starts y strip rows down and i
      // frames across. In a strip 12 wide cut in 3, row 1 of frame 2 starts at pixel 12 + 8 = 20,
      // byte 80.
      const std::uint8_t* src = &strip.rgba[(static_cast<size_t>(y) * strip.w + i * fw) * 4];
      std::copy(src, src + fw * 4, &f.rgba[static_cast<size_t>(y) * fw * 4]);
    }
    out.push_back(std::move(f));
  }
  return out;
}

// A sprite whose name is already known takes the old one's place and id, so ids handed out earlier
// now lead to the new sprite. Shapes that come filled in are kept as they are.
SpriteId Assets::add_sprite(Sprite s) {
  if (s.frame_count < 1) s.frame_count = std::max<int>(1, static_cast<int>(s.frames.size()));
  if (s.shapes.empty()) compute_shapes(s);
  auto it = by_name_.find(s.name);
  if (it != by_name_.end()) {
    sprites_[static_cast<size_t>(it->second)] = std::move(s);
    return it->second;
  }
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  // The name is copied here before the next line moves the sprite away.
  by_name_[s.name] = id;
  sprites_.push_back(std::move(s));
  return id;
}

Assets::Assets()
#ifdef NDEBUG
    : on_missing_(OnMissingSprite::report_once)
#else
    : on_missing_(OnMissingSprite::raise)
#endif
{
}

SpriteId Assets::find_sprite(std::string_view name) const {
  std::string key(name);
  auto it = by_name_.find(key);
  if (it != by_name_.end()) return it->second;
  // A name announced through expect_later is neither thrown nor reported, whichever rule is set.
  if (later_.count(key)) return kNoSprite;
  if (on_missing_ == OnMissingSprite::raise) throw MissingSprite(key);
  if (reported_.insert(key).second) {
    std::string line = "no sprite named \"" + key + "\" in the asset table; it is not drawn";
    if (report_) {
      report_(line);
    } else {
      std::fprintf(stderr, "scrapdive: %s\n", line.c_str());
    }
  }
  return kNoSprite;
}

void Assets::expect_later(const std::vector<std::string>& names) { later_.insert(names.begin(), names.end()); }

bool Assets::expected_later(std::string_view name) const { return later_.count(std::string(name)) > 0; }

// The strip is cut before the sprite is touched, so a failed cut changes nothing. A mask box set
// earlier stays in force, clamped to the new frame size.
bool Assets::replace_frames(SpriteId id, const Image& strip, int k, double origin_x, double origin_y) {
  if (!valid(id)) return false;
  std::vector<Image> frames = split_strip(strip, k);
  if (frames.empty()) return false;
  Sprite& s = sprites_[static_cast<size_t>(id)];
  s.w = frames[0].w;
  s.h = frames[0].h;
  s.frames = std::move(frames);
  s.frame_count = k;
  s.origin_x = origin_x;
  s.origin_y = origin_y;
  s.drawable = true;
  ++s.version;
  compute_shapes(s);
  return true;
}

void Assets::set_precise_mask(SpriteId id, int left, int top, int right, int bottom) {
  if (!valid(id)) return;
  Sprite& s = sprites_[static_cast<size_t>(id)];
  s.mask_kind = MaskKind::precise;
  s.mask_box = std::array<int, 4>{left, top, right, bottom};
  compute_shapes(s);
}

FontId Assets::make_font(SpriteId sprite, int first_code, bool proportional, int gap) {
  if (!valid(sprite)) return kNoFont;
  const Sprite& s = this->sprite(sprite);
  Font f;
  f.sprite = sprite;
  f.first_code = first_code;
  f.proportional = proportional;
  f.gap = gap;
  // Without a declared space width a third of the frame is used: 48 wide gives 16.
  f.space_width = s.space_width > 0 ? s.space_width : s.w / 3;
  f.height = s.h;
  for (int i = 0; i < s.frame_count; ++i) {
    Glyph g;
    if (!proportional) {
      g.left = 0;
      g.width = s.w;
    } else if (static_cast<size_t>(i) < s.frames.size()) {
      const Image& img = s.frames[static_cast<size_t>(i)];
      int l = img.w, r = -1;
      for (int x = 0; x < img.w; ++x)
        for (int y = 0; y < img.h; ++y)
          if (img.alpha(x, y) > 0) {
            l = std::min(l, x);
            r = std::max(r, x);
            break;
          }
      // Opaque columns 5 to 20 give left 5 and width 16; an empty frame keeps width 0.
      if (r >= 0) g.left = l, g.width = r - l + 1;
    }
    f.glyphs.push_back(g);
  }
  fonts_.push_back(std::move(f));
  return static_cast<FontId>(fonts_.size() - 1);
}

// Numbers stay unique: a second sound with the same number overwrites the first in its place in
// the list.
void Assets::add_sound(SoundInfo s) {
  for (SoundInfo& o : sounds_) {
    if (o.number == s.number) {
      o = std::move(s);
      return;
    }
  }
  sounds_.push_back(std::move(s));
}

// The pointer leads into the sound list, so adding a sound can leave it dangling.
const SoundInfo* Assets::sound(int number) const {
  for (const SoundInfo& s : sounds_)
    if (s.number == number) return &s;
  return nullptr;
}

// Names may repeat; the earliest sound in the list wins.
int Assets::sound_number(std::string_view name) const {
  for (const SoundInfo& s : sounds_)
    if (s.name == name) return s.number;
  return -1;
}

}  // namespace rt
