// The asset table: every number it gives is bounded, products of them are
// taken in 64 bits, and the files it names lie inside the data folder. A
// table that asks for more is refused with one line naming the sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fixture.hpp"
#include "rt/engine.hpp"
#include "sdl/image_io.hpp"

namespace {

namespace fs = std::filesystem;

// Decodes every file it is asked for as a blank strip of the asked size (or
// 8 x 8 when no size is asked), and remembers what it was asked for.
class BlankCodec : public rt::ImageCodec {
 public:
  mutable std::vector<std::string> asked;
  bool load(const fs::path& path, int w, int h, rt::Image& out) const override {
    asked.push_back(path.string());
    if (w <= 0 || h <= 0) w = h = 8;
    if (static_cast<long long>(w) * h > (1 << 26)) return false;
    out = fixture::solid_image(w, h);
    return true;
  }
  bool save_png(const rt::Image&, const fs::path&) const override { return false; }
};

struct Table {
  BlankCodec codec;
  rt::Assets assets;
  std::string error;
  bool load(const std::string& text) {
    assets = rt::Assets();
    assets.set_image_codec(&codec);
    error.clear();
    return rt::load_asset_table_text(text, "/data", assets, error);
  }
};

TEST(AssetTable, NumbersOutsideTheirBoundsAreRefusedWithOneLine) {
  const struct {
    const char* what;
    std::string body;
    const char* says;
  } cases[] = {
      {"a width past an int", "file=a.svg\nframes=3\nwidth=1000000000\nheight=10\n", "width"},
      {"frames past an int", "file=a.svg\nframes=1e10\nwidth=10\nheight=10\n", "frames"},
      {"no frames", "file=a.svg\nframes=0\nwidth=10\nheight=10\n", "frames"},
      {"too many frames", "file=a.svg\nframes=1025\nwidth=10\nheight=10\n", "frames"},
      {"a negative height", "width=10\nheight=-4\n", "height"},
      {"a fractional width", "width=10.5\nheight=4\n", "width"},
      {"a frame too tall", "width=10\nheight=8193\n", "height"},
      {"a width that is not a number", "width=wide\nheight=4\n", "width"},
      {"a strip of too many pixels", "file=a.svg\nframes=1024\nwidth=8192\nheight=8192\n", "larger"},
      {"a huge origin", "width=10\nheight=4\norigin_x=1e300\n", "origin_x"},
      {"a huge space", "width=10\nheight=4\nspace=99999999999\n", "space"},
      {"a mask box past an int", "width=10\nheight=4\nmask_box=0,0,99999999999,4\n", "mask_box"},
      {"a mask box far out", "width=10\nheight=4\nmask_box=0,0,9000,4\n", "mask_box"},
      {"drawable neither 0 nor 1", "width=10\nheight=4\ndrawable=7\n", "drawable"},
  };
  Table t;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(t.load("[sprite thing]\n" + c.body));
    EXPECT_NE(t.error.find("sprite \"thing\""), std::string::npos) << t.error;
    EXPECT_NE(t.error.find(c.says), std::string::npos) << t.error;
    EXPECT_EQ(t.error.find('\n'), std::string::npos) << t.error;
  }
}

TEST(AssetTable, FilesOutsideTheDataFolderAreRefused) {
  Table t;
  for (const char* name : {"/etc/passwd", "../secret.png", "art/../../secret.png", "art/../..", ".."}) {
    SCOPED_TRACE(name);
    t.codec.asked.clear();
    EXPECT_FALSE(t.load(std::string("[sprite thing]\nfile=") + name + "\nwidth=8\nheight=8\n"));
    EXPECT_NE(t.error.find("inside the data folder"), std::string::npos) << t.error;
    EXPECT_TRUE(t.codec.asked.empty()) << "nothing outside is opened";
    EXPECT_FALSE(t.load(std::string("[sound 3]\nname=x\nfile=") + name + "\n"));
    EXPECT_NE(t.error.find("inside the data folder"), std::string::npos) << t.error;
  }
  EXPECT_TRUE(t.load("[sprite thing]\nfile=art/./deep/thing..v2.svg\nwidth=8\nheight=8\n")) << t.error;
  ASSERT_EQ(t.codec.asked.size(), 1u);
  EXPECT_EQ(t.codec.asked[0], "/data/art/./deep/thing..v2.svg");
}

TEST(AssetTable, TheLargestFramesAndStripsLoad) {
  Table t;
  // A strip wider than any frame may be, in 64 bits: 1024 frames of 64.
  ASSERT_TRUE(t.load("[sprite wide]\nfile=a.svg\nframes=1024\nwidth=64\nheight=16\n")) << t.error;
  const rt::Sprite& wide = t.assets.sprite(t.assets.find_sprite("wide"));
  EXPECT_EQ(wide.frame_count, 1024);
  EXPECT_EQ(wide.w, 64);
  // One frame of the largest size.
  ASSERT_TRUE(t.load("[sprite big]\nfile=a.svg\nframes=1\nwidth=8192\nheight=8192\n")) << t.error;
  EXPECT_EQ(t.assets.sprite(t.assets.find_sprite("big")).h, 8192);
}

// The shipped table, with the real image codec: the text font's strip of 193
// frames is 9,264 pixels wide, wider than a frame may be.
TEST(AssetTable, TheShippedTableLoads) {
  rt::SdlImageCodec codec;
  rt::Assets assets;
  assets.set_image_codec(&codec);
  std::string error;
  ASSERT_TRUE(rt::load_asset_table(SCRAPDIVE_SOURCE_DATA_DIR, assets, error)) << error;
  const rt::Sprite& font = assets.sprite(assets.find_sprite("font_text"));
  EXPECT_EQ(font.frame_count, 193);
  EXPECT_EQ(font.w * font.frame_count, 9264);
}

TEST(AssetTable, AMissingOrUnreadableTableIsOneLine) {
  fixture::TempDir dir;
  rt::Assets assets;
  std::string error;
  EXPECT_FALSE(rt::load_asset_table(dir.path(), assets, error));
  EXPECT_NE(error.find("no such file"), std::string::npos) << error;
  fs::create_directory(dir / "assets.ini");
  EXPECT_FALSE(rt::load_asset_table(dir.path(), assets, error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Decodes each file as a picture of the asked size whose pixels tell the
// file's name apart, from several threads at once when it says it may; one
// file fails.
class NamedCodec : public rt::ImageCodec {
 public:
  explicit NamedCodec(bool concurrent) : concurrent_(concurrent) {}
  bool load(const fs::path& path, int w, int h, rt::Image& out) const override {
    {
      std::lock_guard<std::mutex> lock(m_);
      ++loads;
    }
    if (path.filename() == "broken.png") return false;
    out = fixture::solid_image(w, h);
    std::uint8_t mark = static_cast<std::uint8_t>(std::hash<std::string>{}(path.string()));
    for (size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = mark;
    return true;
  }
  bool save_png(const rt::Image&, const fs::path&) const override { return false; }
  bool concurrent() const override { return concurrent_; }
  mutable int loads = 0;

 private:
  bool concurrent_;
  mutable std::mutex m_;
};

// A table of many pictures decoded several at a time gives every sprite the
// same frames as decoding them one by one, and a file that cannot be decoded
// is the same one-line error naming it.
TEST(AssetTable, PicturesDecodedTogetherMatchThoseDecodedOneByOne) {
  std::string table;
  for (int i = 0; i < 60; ++i)
    table += "[sprite s" + std::to_string(i) + "]\nfile=art/p" + std::to_string(i % 45) + ".png\nframes=" +
             std::to_string(1 + i % 3) + "\nwidth=" + std::to_string(4 + i) + "\nheight=" + std::to_string(3 + i % 7) +
             "\n\n";
  auto load = [](const std::string& text, bool concurrent, rt::Assets& assets, std::string& error) {
    NamedCodec codec(concurrent);
    assets.set_image_codec(&codec);
    bool ok = rt::load_asset_table_text(text, "/data", assets, error);
    assets.set_image_codec(nullptr);
    return ok;
  };
  rt::Assets serial, together;
  std::string error;
  ASSERT_TRUE(load(table, false, serial, error)) << error;
  ASSERT_TRUE(load(table, true, together, error)) << error;
  ASSERT_EQ(serial.sprite_count(), together.sprite_count());
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    const rt::Sprite& a = serial.sprite(serial.find_sprite("s" + std::to_string(i)));
    const rt::Sprite& b = together.sprite(together.find_sprite("s" + std::to_string(i)));
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (size_t f = 0; f < a.frames.size(); ++f) EXPECT_EQ(a.frames[f].rgba, b.frames[f].rgba);
  }

  std::string broken = table + "[sprite bad]\nfile=art/broken.png\nwidth=4\nheight=4\n\n" +
                       "[sprite after]\nfile=art/p1.png\nwidth=4\nheight=4\n";
  std::string serial_error, together_error;
  rt::Assets a, b;
  EXPECT_FALSE(load(broken, false, a, serial_error));
  EXPECT_FALSE(load(broken, true, b, together_error));
  EXPECT_NE(together_error.find("broken.png"), std::string::npos) << together_error;
  EXPECT_EQ(serial_error, together_error);
}

}  // namespace
