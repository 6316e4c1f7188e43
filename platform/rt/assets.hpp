// Sprites, collision shapes, sprite fonts and the sound table.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rt/types.hpp"

namespace rt {

// Straight (not premultiplied) RGBA pixels, row by row.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
  bool empty() const { return w <= 0 || h <= 0; }
};

// Decodes image files and writes PNG files. The runtime decodes nothing
// itself: the backend hands one to the assets before they load.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // An SVG is rasterised at w x h (its own size when either is 0). False when
  // the file is missing or cannot be decoded.
  virtual bool load(const std::filesystem::path& path, int w, int h, Image& out) const = 0;
  virtual bool save_png(const Image& img, const std::filesystem::path& path) const = 0;
  // Whether load may run on several threads at once.
  virtual bool concurrent() const { return false; }
};

enum class MaskKind {
  rect,              // the opaque bounding box over all frames
  precise,           // opaque pixels of all frames together, one mask
  precise_per_frame  // each frame its own opaque pixels
};

// Collision shape of one frame (or of every frame): a box in frame pixels, both
// corners included, and optionally a pixel mask limited to that box.
struct Shape {
  bool empty = true;
  int left = 0, top = 0, right = -1, bottom = -1;
  std::vector<std::uint8_t> mask;  // w*h bytes, 1 = collides; empty for a box shape
  int mask_w = 0;
  bool has_mask() const { return !mask.empty(); }
  bool covers(double u, double v) const;
};

struct Sprite {
  std::string name;
  int w = 0, h = 0;          // frame size
  double origin_x = 0, origin_y = 0;
  std::vector<Image> frames;  // may be empty for a mask-only or size-only sprite
  int frame_count = 1;
  MaskKind mask_kind = MaskKind::rect;
  std::optional<std::array<int, 4>> mask_box;  // l, t, r, b limit of the shape
  std::vector<Shape> shapes;  // one, or one per frame
  int space_width = 0;        // for fonts: the pen advance of a space
  bool drawable = true;       // false for mask-only sprites
  std::uint64_t version = 0;  // bumped when the frames are replaced

  const Shape& shape(int frame) const;
  int frame_of(double image_index) const;
};

struct Glyph {
  int left = 0;   // leftmost opaque column
  int width = 0;  // opaque width (0 for an empty frame)
};

struct Font {
  SpriteId sprite = kNoSprite;
  int first_code = 0;
  bool proportional = false;
  int gap = 0;
  int space_width = 0;
  int height = 0;
  std::vector<Glyph> glyphs;
  // Frame for a code point, or -1 when the font lacks it.
  int frame_for(char32_t c) const;
};

struct SoundInfo {
  int number = -1;
  std::string name;
  std::string file;    // relative to the data directory
  bool looped = false;
  int length_frames = 0;  // from the build's table of sound lengths (read_sound_lengths)
  // Played as music streamed from its file, one such sound at a time; the
  // others are decoded whole when the sounds load.
  bool stream = false;
};

// Builds the collision shapes of a sprite from its frames and mask settings.
void compute_shapes(Sprite& s);

// Splits a horizontal strip into k equal frames.
std::vector<Image> split_strip(const Image& strip, int k);

// A lookup of a sprite name the asset table lacks, where it is an error.
class MissingSprite : public std::runtime_error {
 public:
  explicit MissingSprite(const std::string& name)
      : std::runtime_error("no sprite named \"" + name + "\" in the asset table"), name_(name) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// What a lookup of a name the asset table lacks does: throw MissingSprite
// (tests and debug builds), or tell the report once per name and find
// nothing (release builds).
enum class OnMissingSprite { raise, report_once };

class Assets {
 public:
  Assets();
  SpriteId add_sprite(Sprite s);
  // A name the table lacks throws or gives kNoSprite, as the missing-sprite
  // rule says.
  SpriteId find_sprite(std::string_view name) const;
  SpriteId sprite_id(std::string_view name) const { return find_sprite(name); }

  void on_missing_sprite(OnMissingSprite rule) { on_missing_ = rule; }
  // Where a release build reports a missing name (standard error unless set).
  void set_missing_report(std::function<void(const std::string&)> report) { report_ = std::move(report); }
  const Sprite& sprite(SpriteId id) const { return sprites_.at(static_cast<size_t>(id)); }
  Sprite& sprite_mut(SpriteId id) { return sprites_.at(static_cast<size_t>(id)); }
  bool valid(SpriteId id) const { return id >= 0 && static_cast<size_t>(id) < sprites_.size(); }
  size_t sprite_count() const { return sprites_.size(); }

  // Replaces a sprite's frames from a strip of k frames with a new origin; the
  // shape is computed again from its mask settings. Returns false and leaves
  // the sprite unchanged when the image is missing or cannot be cut.
  bool replace_frames(SpriteId id, const Image& strip, int k, double origin_x, double origin_y);
  // Sets a sprite's shape: one mask over all frames, pixel precise, limited to a box.
  void set_precise_mask(SpriteId id, int left, int top, int right, int bottom);

  FontId make_font(SpriteId sprite, int first_code, bool proportional, int gap);
  const Font& font(FontId id) const { return fonts_.at(static_cast<size_t>(id)); }
  bool valid_font(FontId id) const { return id >= 0 && static_cast<size_t>(id) < fonts_.size(); }

  void add_sound(SoundInfo s);
  const SoundInfo* sound(int number) const;
  int sound_number(std::string_view name) const;  // -1 when unknown
  const std::vector<SoundInfo>& sounds() const { return sounds_; }
  std::vector<SoundInfo>& sounds_mut() { return sounds_; }

  // The backend's image codec; images load only once one is set.
  void set_image_codec(const ImageCodec* c) { codec_ = c; }
  bool load_image(const std::filesystem::path& path, int w, int h, Image& out) const {
    return codec_ && codec_->load(path, w, h, out);
  }
  bool images_load_concurrently() const { return codec_ && codec_->concurrent(); }

  std::filesystem::path data_dir;

 private:
  const ImageCodec* codec_ = nullptr;
  std::vector<Sprite> sprites_;
  std::unordered_map<std::string, SpriteId> by_name_;
  OnMissingSprite on_missing_;
  std::function<void(const std::string&)> report_;
  mutable std::unordered_set<std::string> reported_;
  std::vector<Font> fonts_;
  std::vector<SoundInfo> sounds_;
};

}  // namespace rt
