// Each benchmark scene, as the game's screenshot writes it, matches the
// picture stored for it pixel by pixel: however the frame is drawn, the game
// looks the same. Set SCRAPDIVE_SCENE_PICTURES=DIR to keep the screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "game_fixture.hpp"
#include "scenes.hpp"
#include "sdl/image_io.hpp"

namespace {

namespace fs = std::filesystem;
using scenes::Scene;

// How far a colour channel may stray from the stored picture: the rounding
// of a blend, never a misplaced or missing picture.
constexpr int kChannelTolerance = 0;

fs::path stored_picture(Scene s) {
  return fs::path(SCRAPDIVE_SOURCE_TESTS_DIR) / "data" / "scenes" / (std::string(scenes::name(s)) + ".png");
}

class ScenePictures : public ::testing::TestWithParam<Scene> {};

TEST_P(ScenePictures, MatchesItsStoredPicture) {
  Scene s = GetParam();
  std::string error;
  auto played = scenes::Played::make(s, SCRAPDIVE_DATA_DIR, error);
  ASSERT_TRUE(played) << error;
  game::testing::TempDir tmp;
  const char* keep = std::getenv("SCRAPDIVE_SCENE_PICTURES");
  fs::path shot = (keep ? fs::path(keep) : tmp.path) / (std::string(scenes::name(s)) + ".png");
  ASSERT_TRUE(played->harness().screenshot(shot));

  rt::Image got, want;
  ASSERT_TRUE(rt::load_image(shot, 0, 0, got));
  ASSERT_TRUE(rt::load_image(stored_picture(s), 0, 0, want)) << stored_picture(s);
  ASSERT_EQ(got.w, want.w);
  ASSERT_EQ(got.h, want.h);
  long off = 0;
  int worst = 0, worst_x = 0, worst_y = 0;
  for (int y = 0; y < got.h; ++y)
    for (int x = 0; x < got.w; ++x) {
      size_t i = (static_cast<size_t>(y) * got.w + x) * 4;
      int d = 0;
      for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(got.rgba[i + c] - want.rgba[i + c]));
      if (d > kChannelTolerance) ++off;
      if (d > worst) worst = d, worst_x = x, worst_y = y;
    }
  EXPECT_EQ(off, 0) << "pixels off the stored picture; the worst is off by " << worst << " at (" << worst_x << ", "
                    << worst_y << ")";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePictures, ::testing::ValuesIn(scenes::kScenes),
                         [](const ::testing::TestParamInfo<Scene>& i) { return std::string(scenes::name(i.param)); });

}  // namespace
