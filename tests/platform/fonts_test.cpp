// The game's two sprite fonts as drawn in data/art: every glyph the game can
// print has pixels, the unused codes are blank, and no text glyph reaches
// the side columns of its frame (it would bleed into its neighbour).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rt/engine.hpp"
#include "sdl/image_io.hpp"

namespace {

bool blank(const rt::Image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.alpha(x, y) > 0) return false;
  return true;
}

bool column_used(const rt::Image& img, int x) {
  for (int y = 0; y < img.h; ++y)
    if (img.alpha(x, y) > 0) return true;
  return false;
}

// The asset table is loaded once for all these tests: rasterising the art
// takes a while.
class Fonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared_ = std::make_unique<rt::Assets>();
    static const rt::SdlImageCodec codec;
    shared_->set_image_codec(&codec);
    error_.clear();
    if (!rt::load_asset_table(SCRAPDIVE_SOURCE_DATA_DIR, *shared_, error_)) shared_.reset();
  }
  static void TearDownTestSuite() { shared_.reset(); }
  void SetUp() override { ASSERT_TRUE(shared_) << error_; }
  rt::Assets& assets() { return *shared_; }

  // The font sprite, checked for its frame layout.
  const rt::Sprite* font(const char* name, int frames, int w, int h) {
    rt::SpriteId id = assets().find_sprite(name);
    EXPECT_NE(id, rt::kNoSprite) << name << " is not in the asset table";
    if (id == rt::kNoSprite) return nullptr;
    const rt::Sprite& s = assets().sprite(id);
    EXPECT_EQ(s.frame_count, frames);
    EXPECT_EQ(static_cast<int>(s.frames.size()), frames);
    EXPECT_EQ(s.w, w);
    EXPECT_EQ(s.h, h);
    if (static_cast<int>(s.frames.size()) != frames) return nullptr;
    return &s;
  }
  static inline std::unique_ptr<rt::Assets> shared_;
  static inline std::string error_;
};

// Codes 48..63: the digits, then ':', ';', '<', '=', '>', '?'.
TEST_F(Fonts, EveryDigitFontGlyphHasPixels) {
  const rt::Sprite* s = font("font_numbers", 16, 40, 56);
  ASSERT_NE(s, nullptr);
  for (int code = 48; code <= 63; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_FALSE(blank(s->frames[static_cast<size_t>(code - 48)]));
  }
}

constexpr int kTextFirst = 63;

TEST_F(Fonts, TextFontHasEveryPrintableGlyphAndBlankControlCodes) {
  const rt::Sprite* s = font("font_text", 193, 48, 56);
  ASSERT_NE(s, nullptr);
  auto frame = [&](int code) -> const rt::Image& { return s->frames[static_cast<size_t>(code - kTextFirst)]; };
  for (int code = 63; code <= 126; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_FALSE(blank(frame(code)));
  }
  for (int code = 192; code <= 255; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_FALSE(blank(frame(code)));
  }
  for (int code = 127; code <= 160; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_TRUE(blank(frame(code)));
  }
}

TEST_F(Fonts, NoTextGlyphTouchesTheSidesOfItsFrame) {
  const rt::Sprite* s = font("font_text", 193, 48, 56);
  ASSERT_NE(s, nullptr);
  for (size_t i = 0; i < s->frames.size(); ++i) {
    const rt::Image& img = s->frames[i];
    SCOPED_TRACE("code " + std::to_string(kTextFirst + static_cast<int>(i)));
    EXPECT_FALSE(column_used(img, 0));
    EXPECT_FALSE(column_used(img, img.w - 1));
  }
}

TEST_F(Fonts, TheGameFontsMeasureFromTheirArt) {
  // Made as the game makes them: fixed-width digits with 3 px gaps, and a
  // proportional text font with 1 px gaps whose narrow letters are narrow.
  rt::FontId digits = assets().make_font(assets().find_sprite("font_numbers"), 48, false, 3);
  rt::FontId text = assets().make_font(assets().find_sprite("font_text"), kTextFirst, true, 1);
  ASSERT_TRUE(assets().valid_font(digits));
  ASSERT_TRUE(assets().valid_font(text));
  EXPECT_EQ(rt::measure_text(assets(), digits, U"1234", 1), 4 * 40 + 3 * 3);
  EXPECT_LT(rt::measure_text(assets(), text, U"i", 1), rt::measure_text(assets(), text, U"W", 1));
  EXPECT_LT(rt::measure_text(assets(), text, U"W", 1), 48);
}

}  // namespace
