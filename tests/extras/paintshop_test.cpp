// The paint shop, opened from the main menu.
#include <gtest/gtest.h>

#include "core/master.hpp"
#include "core/base/save.hpp"
#include "core/base/skins.hpp"
#include "core/base/sounds.hpp"
#include "extras/paintshop_screen.hpp"
#include "game_fixture.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/screen_buttons.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::plays;

namespace fs = std::filesystem;

// A data directory whose skins are flat colours, one per scheme.
fs::path data_with_skins(const testing::TempDir& d) {
  // The tests work on a copy of the data directory, so the flat skins written below never replace
  // the source files.
  fs::path to = d.path / "data";
  fs::copy(SCRAPDIVE_SOURCE_DATA_DIR, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::create_directories(to / "skins");
  for (size_t k = 0; k < kSchemeStems.size(); ++k) {
    rt::Image img;
    // Three frames of 224 by 104 lie side by side. The buffer starts as zeros, so whatever the
    // band below does not cover stays fully transparent.
    img.w = 3 * 224;
    img.h = 104;
    img.rgba.assign(static_cast<size_t>(img.w) * img.h * 4, 0);
    for (int y = 20; y < 60; ++y)
      for (int x = 0; x < img.w; ++x) {
        std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
        // Red tells the schemes apart: scheme 5 gets 20 * 5 = 100, the value that the repaint test
        // looks for. Alpha 255 makes rows 20 to 59 opaque.
        p[0] = static_cast<std::uint8_t>(20 * k), p[3] = 255;
      }
    for (std::string_view suffix : kSkinSuffixes)
      rt::save_image_png(img, to / "skins" / (std::string(kSchemeStems[k]) + std::string(suffix)));
  }
  return to;
}

// dir is declared before l, so the game is destroyed before the directory object it reads from.
// shop points to an instance in the running world and must not be used once the paint shop has
// been left.
struct PaintShop : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<Launch> l;
  paintshop_screen* shop = nullptr;
  // Each test calls this first. Settings passed in are written before start so that the launch
  // reads them; afterwards shop is set and the sound log holds only what came after the main menu.
  void open(const std::string& settings = "") {
    rt::headless::HarnessConfig cfg;
    cfg.data_dir = data_with_skins(dir);
    l = std::make_unique<Launch>(cfg);
    l->file("settings.ini", settings);
    l->start();
    // The result is the number of frames run, so checking for at least 0 tells a button that
    // appeared from a wait that ran out.
    ASSERT_GE(l->h->run_until([&] { return l->w().exists<menu_button_paintshop>(); }, 200), 0);
    l->h->audio().clear_log();  // the logo played the plate sound before
    l->h->tap(100, l->w().view().h - 35);
    ASSERT_GE(l->h->run_until([&] { return l->w().exists<paintshop_screen>(); }, 10), 0);
    shop = l->w().first<paintshop_screen>();
    l->h->run(1);
  }
  rt::Instance& quay_machine() { return *l->w().first<master>(); }
};

TEST_F(PaintShop, OpeningRaisesTheGasVolumeOnlyWithSoundOn) {
  open();
  // The gas plays at 0.3 while the shop is open, twice the 0.15 that it returns to on leaving.
  EXPECT_EQ(l->h->audio().volume(snd::sound_gas), 0.3);
  EXPECT_EQ(plays(*l, snd::sound_menu_plate), 1);
  EXPECT_EQ(l->s().paintshop_attention, 0) << "opening it ends the label's pulse";
}

TEST_F(PaintShop, OpeningWithSoundOffLeavesTheGasSilent) {
  open("[sound]\nsound_on=0\n");
  EXPECT_EQ(l->h->audio().volume(snd::sound_gas), 0);
}

TEST_F(PaintShop, CellsAndTheirStrictEdges) {
  open();
  double x = shop->x, y = shop->y;
  // The centre line x splits the cells into two columns, and rows of 70 start at y + 148. At y +
  // 218 the row is (218 - 148) / 70 = 1, which gives scheme 1 on the left and 4 + 1 = 5 on the
  // right. The outer edges and the centre line itself give -1.
  struct Case {
    double tx, ty;
    int scheme;
  } cases[] = {
      {x - 128, y + 183, 0}, {x - 128, y + 253, 1}, {x - 128, y + 323, 2}, {x - 128, y + 393, 3},
      {x + 128, y + 183, 4}, {x + 128, y + 253, 5}, {x + 128, y + 323, 6}, {x + 128, y + 393, 7},
      {x - 128, y + 218, 1}, {x + 128, y + 218, 5},  // a row border belongs to the lower row
      {x - 128, y + 148, -1}, {x, y + 200, -1},       // the information row's edge, the centre line
      {x - 128, y + 40, -1},  {x - 128, y + 100, -1}, // head and information row
      {x - 256, y + 200, -1}, {x + 256, y + 200, -1}, {x - 128, y + 428, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tx) + "," + std::to_string(c.ty));
    EXPECT_EQ(shop->scheme_at(c.tx, c.ty), c.scheme);
  }
}

// Each cell shows its scheme's picture in its middle, at that scheme's scale;
// the eight pictures differ and fit their cells.
TEST_F(PaintShop, EachCellShowsItsSchemesPictureAtItsScale) {
  open();
  rt::Assets& a = l->w().assets();
  rt::SpriteId pictures = a.find_sprite("menu_paintshop_sprite");
  ASSERT_NE(pictures, rt::kNoSprite);
  const rt::Sprite& sp = a.sprite(pictures);
  ASSERT_EQ(sp.frame_count, 8);
  EXPECT_LE(sp.w, 240) << "inside a half row's panel";
  EXPECT_LE(sp.h, 62);
  // Compares the pixels of each pair once, so two schemes sharing one picture are caught and
  // named.
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j) EXPECT_NE(sp.frames[i].rgba, sp.frames[j].rgba) << i << " and " << j;
  // Expects exactly one command for the scheme's frame. The pointer leads into the current draw
  // list, so the lambda is called again after each run instead of keeping an old result.
  auto drawn = [&](int k) -> const rt::DrawCmd* {
    const rt::DrawCmd* found = nullptr;
    int n = 0;
    for (const rt::DrawCmd& c : l->h->draws().cmds)
      if (c.sprite == pictures && c.frame == k && c.pass == rt::Pass::screen) found = &c, ++n;
    EXPECT_EQ(n, 1) << "scheme " << k;
    return found;
  };
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const rt::DrawCmd* c = drawn(k);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, k < 4 ? shop->x - 128 : shop->x + 128);
    // Scheme 6, for example, is in the right column at row 6 % 4 = 2, so its middle is 148 + 140 +
    // 35 = 323 below the plate's top.
    EXPECT_EQ(c->y, shop->y + 148 + 70 * (k % 4) + 35);
    EXPECT_EQ(c->origin_x, sp.w / 2.0);
    EXPECT_EQ(c->origin_y, sp.h / 2.0);
    EXPECT_EQ(c->xscale, 1);
    EXPECT_EQ(c->yscale, 1);
  }
  l->h->tap(shop->x - 128, shop->y + 323);  // scheme 2
  l->h->run(1);
  ASSERT_NE(drawn(2), nullptr);
  EXPECT_EQ(drawn(2)->xscale, 0.75);
  EXPECT_EQ(drawn(2)->yscale, 0.75);
  // Scheme 6 is in the same row as the tapped scheme 2, so its full scale shows that only the
  // chosen cell shrinks.
  EXPECT_EQ(drawn(6)->xscale, 1);
  l->h->run(2);
  EXPECT_EQ(drawn(2)->xscale, 1);
}

TEST_F(PaintShop, ChoosingASchemeRepaintsSavesAndSurvivesARelaunch) {
  open();
  rt::Assets& a = l->w().assets();
  rt::SpriteId machine = a.find_sprite("machine");
  // The version is copied before the tap, because the sprite is repainted in place and the old
  // number would be lost.
  std::uint64_t v0 = a.sprite(machine).version;
  l->h->audio().clear_log();
  l->h->tap(shop->x + 128, shop->y + 253);  // scheme 5
  l->h->run(1);
  EXPECT_EQ(plays(*l, snd::sound_gas), 1);
  EXPECT_EQ(shop->paintscale[5], 0.75);
  EXPECT_GT(a.sprite(machine).version, v0) << "the machine at the quay is repainted at once";
  // Addresses the red byte of the pixel at x 100, y 30 in a frame 224 wide. That pixel lies inside
  // the opaque band, so it shows the scheme's colour.
  EXPECT_EQ(a.sprite(machine).frames[0].rgba[(30 * 224 + 100) * 4], 100);
  EXPECT_TRUE(a.sprite(machine).shapes[0].has_mask());
  // The band fills the full width of 224, so a right edge of 196 cannot be the end of the painted
  // pixels.
  EXPECT_EQ(a.sprite(machine).shapes[0].right, 196);
  EXPECT_EQ(l->s().color_scheme, 5);
  // The default of -1 is no scheme, so a key that was never written cannot pass for a saved one.
  EXPECT_EQ(l->h->files().ini_real("settings.ini", "misc", "color_scheme", -1), 5);
  l->h->run(2);
  EXPECT_EQ(shop->paintscale[5], 1);
  // The current scheme again: nothing.
  l->h->audio().clear_log();
  l->h->tap(shop->x + 128, shop->y + 253);
  l->h->run(1);
  EXPECT_EQ(plays(*l, snd::sound_gas), 0);
  EXPECT_EQ(shop->paintscale[5], 1);

  rt::headless::HarnessConfig cfg;
  // The relaunch shares both skins and save directory with the first game, so the saved scheme is
  // what makes its machine come up in the same colour.
  cfg.data_dir = dir.path / "data";
  cfg.save_dir = l->h->files().dir();
  Launch again(cfg);
  again.start();
  const rt::Sprite& m2 = again.w().assets().sprite(again.w().assets().find_sprite("machine"));
  EXPECT_EQ(m2.frames[0].rgba[(30 * 224 + 100) * 4], 100) << "the same scheme after a relaunch";
  EXPECT_TRUE(m2.shapes[0].has_mask());
}

TEST_F(PaintShop, LeavingWithSoundOnPutsTheGasBack) {
  open();
  menu_button_back_to_main& b = *l->w().first<menu_button_back_to_main>();
  l->h->tap(b.x, b.y);
  l->h->run(4);
  EXPECT_FALSE(l->w().exists<paintshop_screen>());
  EXPECT_EQ(l->h->audio().volume(snd::sound_gas), 0.15);
}

TEST_F(PaintShop, DeleteProgressKeepsTheScheme) {
  open("[misc]\ncolor_scheme=3\n");
  delete_progress(l->s());
  // Both the value in memory and the one in the file are checked, because the next launch would go
  // by the file.
  EXPECT_EQ(l->s().color_scheme, 3);
  EXPECT_EQ(l->h->files().ini_real("settings.ini", "misc", "color_scheme", -1), 3);
}

}  // namespace
}  // namespace game
