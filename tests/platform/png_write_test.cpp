// Screenshots' PNG files read back as the very pixels written, opaque or not,
// at any size, flat or noisy.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "rt/png_write.hpp"
#include "sdl/image_io.hpp"

namespace {

// A pixel whose index is a multiple of flat_every gets a random colour and the others copy the
// pixel before them: with 3, pixels 0, 3 and 6 are new. Runs carry on from one row to the next.
// With 0 the test stops before the division, so all is noise.
rt::Image picture(int w, int h, unsigned seed, bool opaque, int flat_every) {
  rt::Image img;
  img.w = w;
  img.h = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  std::mt19937 rng(seed);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    bool flat = flat_every && (i / 4) % static_cast<size_t>(flat_every) != 0;
    for (int c = 0; c < 4; ++c) img.rgba[i + c] = flat && i >= 4 ? img.rgba[i - 4 + c] : static_cast<std::uint8_t>(rng());
    // Set after the copy or the random draw, so the generator advances equally whether the picture
    // is opaque or not.
    if (opaque) img.rgba[i + 3] = 255;
  }
  return img;
}

TEST(PngWrite, ReadsBackAsThePixelsWritten) {
  const struct {
    int w, h;
    bool opaque;
    int flat_every;  // a new colour every n pixels; 0 for noise
  } cases[] = {{1, 1, true, 0},     {1, 1, false, 0},   {7, 3, true, 0},      {300, 200, true, 0},
               {300, 200, false, 0}, {1280, 720, true, 500}, {1281, 5, false, 3}, {640, 9, true, 1000000}};
  std::filesystem::path file = std::filesystem::temp_directory_path() / "scrapdive_png_write_test.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.opaque ? " opaque" : " translucent") +
                 " flat " + std::to_string(c.flat_every));
    // The seed comes from the size, so the two 300x200 pictures share their colours and differ
    // only in alpha.
    rt::Image img = picture(c.w, c.h, static_cast<unsigned>(c.w * 31 + c.h), c.opaque, c.flat_every);
    ASSERT_TRUE(rt::write_png(img, file));
    rt::Image back;
    ASSERT_TRUE(rt::load_image(file, 0, 0, back));
    ASSERT_EQ(back.w, img.w);
    ASSERT_EQ(back.h, img.h);
    EXPECT_TRUE(back.rgba == img.rgba);
  }
  std::filesystem::remove(file);
}

TEST(PngWrite, FlatArtPacksSmall) {
  rt::Image img = picture(1280, 720, 3, true, 400);
  // The picture has 1280 * 720 * 4 = 3686400 bytes, so the file must stay under 184320.
  EXPECT_LT(rt::encode_png(img).size(), img.rgba.size() / 20);
}

TEST(PngWrite, NothingIsWrittenOfAnEmptyImage) {
  rt::Image empty;
  EXPECT_FALSE(rt::write_png(empty, std::filesystem::temp_directory_path() / "scrapdive_png_empty.png"));
}

}  // namespace
