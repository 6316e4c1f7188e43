// The data folder the build makes holds the art as finished PNGs, pixel for
// pixel what rasterising the shipped SVGs at launch would give.
#include <gtest/gtest.h>

#include <filesystem>

#include "rt/engine.hpp"
#include "sdl/image_io.hpp"

namespace {

namespace fs = std::filesystem;

TEST(BuiltArt, EveryPictureIsTheRasterisedSvgAndNoSvgIsLeft) {
  rt::SdlImageCodec codec;
  rt::Assets shipped, built;
  shipped.set_image_codec(&codec);
  built.set_image_codec(&codec);
  std::string error;
  ASSERT_TRUE(rt::load_asset_table(SCRAPDIVE_SOURCE_DATA_DIR, shipped, error)) << error;
  ASSERT_TRUE(rt::load_asset_table(SCRAPDIVE_DATA_DIR, built, error)) << error;
  ASSERT_EQ(built.sprite_count(), shipped.sprite_count());
  for (size_t i = 0; i < shipped.sprite_count(); ++i) {
    const rt::Sprite& a = shipped.sprite(static_cast<rt::SpriteId>(i));
    SCOPED_TRACE(a.name);
    const rt::Sprite& b = built.sprite(built.find_sprite(a.name));
    ASSERT_EQ(b.frames.size(), a.frames.size());
    for (size_t f = 0; f < a.frames.size(); ++f) {
      EXPECT_EQ(b.frames[f].w, a.frames[f].w);
      EXPECT_EQ(b.frames[f].h, a.frames[f].h);
      EXPECT_TRUE(b.frames[f].rgba == a.frames[f].rgba) << "frame " << f;
    }
  }
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(SCRAPDIVE_DATA_DIR))
    EXPECT_NE(e.path().extension(), ".svg") << e.path();
}

}  // namespace
