// Pictures of the scrolling world at its four places, at a 16:9 and a wide
// display: at the quay, in mid-run, and with the view at the water and
// underground stops. They are written where SCRAPDIVE_SCREENSHOTS points, or
// to the temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "player/player.hpp"
#include "world/world_checks.hpp"

namespace game {
namespace {

using testing::Launch;

std::filesystem::path shot_dir() {
  const char* env = std::getenv("SCRAPDIVE_SCREENSHOTS");
  std::filesystem::path p = env ? env : std::filesystem::temp_directory_path() / "scrapdive_world";
  std::filesystem::create_directories(p);
  return p;
}

rt::headless::HarnessConfig display(int w, int h) {
  rt::headless::HarnessConfig c;
  c.display = {w, h};
  return c;
}

TEST(WorldScreens, QuayRunWaterAndUnderground) {
  for (auto [dw, dh] : {std::pair{1280, 720}, {2340, 1080}}) {
    SCOPED_TRACE(dw);
    std::string size = std::to_string(dw) + "x" + std::to_string(dh);
    Launch l(display(dw, dh));
    l.start();
    l.h->run(120);
    ASSERT_TRUE(l.h->screenshot(shot_dir() / ("world_quay_" + size + ".png")));
    // Every backdrop field and strip is drawn.
    const rt::DrawList& d = l.h->draws();
    for (const char* name : {"world_backdrop_sprite", "cloud_sprite", "kajkant_sprite", "water_4_sprite",
                             "base_2_sprite", "mist_sprite", "steam_sprite", "bubbles_sprite"})
      EXPECT_GT(d.count_sprite(l.w().assets().find_sprite(name)), 0) << name;
    testing::begin_drive(l);
    l.h->run(400);
    ASSERT_TRUE(l.h->screenshot(shot_dir() / ("world_run_" + size + ".png")));
    player* p = l.w().first<player>();
    ASSERT_NE(p, nullptr);
    for (double top : {480.0, 1024.0}) {
      p->y = top + 300;
      l.w().view().y = top;
      l.h->run(30);
      l.w().view().y = top;
      l.h->run(1);
      ASSERT_TRUE(l.h->screenshot(shot_dir() / ("world_view" + std::to_string(static_cast<int>(top)) + "_" + size +
                                                ".png")));
    }
  }
}

}  // namespace
}  // namespace game
