// The CPU renderer draws exactly what SDL's own software renderer draws for
// the same list (scaled, mirrored, rotated, tinted, translucent, partly off
// the view or hidden behind opaque pictures), follows replaced frames, keeps
// off the canvas's padding and holds its prepared pictures to their budget.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/reference_render.hpp"
#include "sdl/soft_render.hpp"

namespace {

// Art with every kind of pixel: a transparent margin, an edge ring of
// translucent pixels, an opaque coloured inside and a hole through it.
rt::Sprite art_sprite(const std::string& name, int w, int h, int frames, unsigned seed) {
  // The origin lies off the middle, at 20.33 across for a width of 61, so a picture mirrored about
  // its middle instead of its origin would land elsewhere.
  rt::Sprite s;
  s.name = name;
  s.w = w;
  s.h = h;
  s.origin_x = w / 3.0;
  s.origin_y = h / 2.0;
  std::mt19937 rng(seed);
  for (int f = 0; f < frames; ++f) {
    rt::Image img;
    img.w = w;
    img.h = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
        // Distance to the nearest border: 0 to 2 is the empty margin, 3 to 5 the translucent ring,
        // 6 and up the opaque inside.
        int edge = std::min({x, y, w - 1 - x, h - 1 - y});
        // For 61x43 art the hole spans x 31 to 34 and y 15 to 19.
        bool hole = x > w / 2 && x < w / 2 + 5 && y > h / 3 && y < h / 3 + 6;
        // Skipped pixels keep the zeros of the assign above, so they are transparent black.
        if (edge < 3 || hole) continue;
        p[0] = static_cast<std::uint8_t>(x * 255 / w), p[1] = static_cast<std::uint8_t>(y * 255 / h);
        // The frame number shifts the blue, so drawing the wrong frame shows up in the colours.
        p[2] = static_cast<std::uint8_t>((x * 7 + y * 3 + f * 50) & 255);
        // The ring's alpha runs from 40 to 239, never fully clear or fully opaque.
        p[3] = edge < 6 ? static_cast<std::uint8_t>(40 + rng() % 200) : 255;
      }
    s.frames.push_back(std::move(img));
  }
  s.frame_count = frames;
  return s;
}

// One colour all over, at one alpha.
rt::Sprite flat_sprite(const std::string& name, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       std::uint8_t a) {
  rt::Sprite s;
  s.name = name;
  s.w = w;
  s.h = h;
  rt::Image img;
  img.w = w;
  img.h = h;
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, a});
  s.frames.push_back(std::move(img));
  return s;
}

// The sprites that the tests draw. Only art has a second frame, and glass is white at alpha 26,
// about a tenth opaque.
struct Scene {
  rt::Assets assets;
  rt::SpriteId art, wide, flat, glass;
  Scene() {
    art = assets.add_sprite(art_sprite("art", 61, 43, 2, 1));
    wide = assets.add_sprite(art_sprite("wide", 300, 180, 1, 2));
    flat = assets.add_sprite(flat_sprite("flat", 8, 8, 200, 40, 90, 255));
    glass = assets.add_sprite(flat_sprite("glass", 40, 24, 255, 255, 255, 26));
  }
  // Starts a command that shows the whole of a frame about the sprite's own origin. The sizes and
  // origin are copied here, so later changes to the sprite do not reach the command.
  rt::DrawCmd cmd(rt::SpriteId id, double x, double y) const {
    rt::DrawCmd c;
    const rt::Sprite& s = assets.sprite(id);
    c.sprite = id;
    c.src_w = s.w;
    c.src_h = s.h;
    c.origin_x = s.origin_x;
    c.origin_y = s.origin_y;
    c.x = x;
    c.y = y;
    return c;
  }
};

// Counts colour bytes rather than pixels: one pixel off in both red and blue adds 2. Alpha, every
// fourth byte, is left out of the count.
long pixels_apart(const rt::Image& a, const rt::Image& b) {
  long n = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (a.rgba[i] != b.rgba[i] && i % 4 != 3) ++n;
  return a.rgba.size() == b.rgba.size() ? n : -1;
}

// Draws on a fresh canvas whose rows have no padding. The renderer is the caller's, so pictures it
// prepared for earlier lists can be used again here, which the tests of replaced frames rely on.
rt::Image soft(rt::sdl::SoftRenderer& r, const rt::DrawList& list, const rt::Assets& a, int w, int h) {
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  rt::sdl::Canvas c{px.data(), w, h, w};
  r.render(list, a, c);
  rt::Image img;
  rt::sdl::canvas_to_image(c, img);
  return img;
}

std::string describe(const rt::DrawCmd& c) {
  std::ostringstream o;
  o << "sprite " << c.sprite << " frame " << c.frame << " src " << c.src_x << "," << c.src_y << " " << c.src_w << "x"
    << c.src_h << " at " << c.x << "," << c.y << " scale " << c.xscale << "," << c.yscale << " angle " << c.angle
    << " blend " << c.blend.r << "," << c.blend.g << "," << c.blend.b << " alpha " << c.alpha;
  return o.str();
}

// The positions in the cases below are chosen for this size: a command at 300,190 runs over the
// right and bottom edges.
constexpr int kW = 320, kH = 200;

// One edit to a command that Scene::cmd has already filled in. The lambdas capture nothing, so
// they convert to plain function pointers.
struct Case {
  const char* what;
  void (*set)(rt::DrawCmd&);
};

// Every edit is applied to art, flat and glass alike, so it means different things for each.
// Source 9,5 lies inside the 61x43 art but wholly outside the 8x8 flat, and frame 1 exists only in
// art, so the reference skips it for the other two. An alpha of 0.001 is positive, so it passes
// the reference's early test, yet comes to only 0.255 of a 255 scale.
const Case kCases[] = {
    {"plain", [](rt::DrawCmd&) {}},
    {"at fractions of a pixel", [](rt::DrawCmd& c) { c.x += 0.7, c.y -= 0.4; }},
    {"a part of the frame", [](rt::DrawCmd& c) { c.src_x = 9, c.src_y = 5, c.src_w = 30, c.src_h = 20; }},
    {"a part reaching past the frame", [](rt::DrawCmd& c) { c.src_x = 40, c.src_w = 60; }},
    {"the second frame", [](rt::DrawCmd& c) { c.frame = 1; }},
    {"scaled up", [](rt::DrawCmd& c) { c.xscale = 2.37, c.yscale = 1.6; }},
    {"scaled down", [](rt::DrawCmd& c) { c.xscale = 0.43, c.yscale = 0.785; }},
    {"mirrored", [](rt::DrawCmd& c) { c.xscale = -1; }},
    {"upside down", [](rt::DrawCmd& c) { c.yscale = -1; }},
    {"mirrored both ways and scaled", [](rt::DrawCmd& c) { c.xscale = -0.75, c.yscale = -1.3; }},
    {"a hair's turn", [](rt::DrawCmd& c) { c.angle = 0.23; }},
    {"a hair's turn back", [](rt::DrawCmd& c) { c.angle = -0.55; }},
    {"turned", [](rt::DrawCmd& c) { c.angle = 33.3; }},
    {"turned far", [](rt::DrawCmd& c) { c.angle = 241.07; }},
    {"a right angle", [](rt::DrawCmd& c) { c.angle = 90; }},
    {"upturned", [](rt::DrawCmd& c) { c.angle = 180; }},
    {"three right angles back", [](rt::DrawCmd& c) { c.angle = -270; }},
    {"a right angle mirrored", [](rt::DrawCmd& c) { c.angle = 90, c.xscale = -1; }},
    {"turned and scaled", [](rt::DrawCmd& c) { c.angle = 62.57, c.xscale = 2.188, c.yscale = 2.188; }},
    {"turned and mirrored", [](rt::DrawCmd& c) { c.angle = 12, c.xscale = -1.2, c.yscale = -0.8; }},
    {"turned, a part", [](rt::DrawCmd& c) { c.angle = 20, c.src_x = 5, c.src_w = 40; }},
    {"tinted", [](rt::DrawCmd& c) { c.blend = {62, 80, 94}; }},
    {"faint", [](rt::DrawCmd& c) { c.alpha = 0.045; }},
    {"half see-through", [](rt::DrawCmd& c) { c.alpha = 0.5; }},
    {"tinted, faint, scaled and turned",
     [](rt::DrawCmd& c) { c.blend = {230, 230, 230}, c.alpha = 0.27, c.xscale = c.yscale = 1.5, c.angle = 187.36; }},
    {"tinted and mirrored", [](rt::DrawCmd& c) { c.blend = {211, 211, 211}, c.xscale = -0.75, c.yscale = 0.75; }},
    {"past the left and top edges", [](rt::DrawCmd& c) { c.x = 5, c.y = 3; }},
    {"past the right and bottom edges, scaled", [](rt::DrawCmd& c) { c.x = 300, c.y = 190, c.xscale = 1.7; }},
    {"turned past the corner", [](rt::DrawCmd& c) { c.x = 310, c.y = -5, c.angle = 45; }},
    {"off the view", [](rt::DrawCmd& c) { c.x = -400; }},
    {"scaled to nothing", [](rt::DrawCmd& c) { c.xscale = 0.001; }},
    {"wholly transparent", [](rt::DrawCmd& c) { c.alpha = 0.001; }},
};

// Each case drawn over a busy canvas (an opaque picture, a flat field and a
// see-through band) and under a picture that covers part of it.
TEST(SoftRender, EveryKindOfCallMatchesSdlsSoftwareRenderer) {
  Scene s;
  rt::testing::ReferenceRenderer ref(kW, kH);
  // One renderer serves all the cases, so a picture prepared for one case and wrongly reused in
  // another would show as a mismatch.
  rt::sdl::SoftRenderer soft_r;
  for (const Case& k : kCases) {
    for (rt::SpriteId id : {s.art, s.flat, s.glass}) {
      rt::DrawList l;
      l.clear = {30, 60, 90};
      rt::DrawCmd under = s.cmd(s.wide, 40, 30);
      // With its origin at zero the 300x180 picture starts exactly at 40,30 and runs past the
      // right and bottom edges of the canvas.
      under.origin_x = under.origin_y = 0;
      l.cmds.push_back(under);
      rt::DrawCmd field = s.cmd(s.flat, 150, 100);
      // The 8x8 sprite becomes a field of 80x48 pixels.
      field.xscale = 10, field.yscale = 6;
      l.cmds.push_back(field);
      rt::DrawCmd c = s.cmd(id, 120, 90);
      // Runs after the position is set, so a case may move the sprite away from 120,90.
      k.set(c);
      l.cmds.push_back(c);
      rt::DrawCmd band = s.cmd(s.glass, 0, 80);
      // Nine times 40 is 360 pixels, wider than the canvas.
      band.xscale = 9;
      l.cmds.push_back(band);
      rt::DrawCmd over = s.cmd(s.art, 150, 120);
      // Drawn last, about 85x60 pixels, so its opaque inside hides part of what lies below while
      // its ring and hole let it through.
      over.xscale = over.yscale = 1.4;
      l.cmds.push_back(over);
      SCOPED_TRACE(std::string(k.what) + ": " + describe(c));
      EXPECT_EQ(pixels_apart(soft(soft_r, l, s.assets, kW, kH), ref.render(l, s.assets)), 0);
    }
  }
}

TEST(SoftRender, RandomListsMatchSdlsSoftwareRenderer) {
  Scene s;
  rt::testing::ReferenceRenderer ref(kW, kH);
  rt::sdl::SoftRenderer soft_r;
  // The fixed seed repeats the same lists on every run of one build. Another compiler may make
  // other lists, since the order in which arguments are evaluated and the numbers a distribution
  // yields are not fixed by the standard.
  std::mt19937 rng(11);
  auto u = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const rt::SpriteId ids[] = {s.art, s.wide, s.flat, s.glass};
  for (int trial = 0; trial < 60; ++trial) {
    rt::DrawList l;
    l.clear = {static_cast<double>(rng() % 256), 90, 20};
    for (int k = 0; k < 12; ++k) {
      // Positions reach 60 pixels beyond each side, so some sprites are cut off or missed
      // entirely.
      rt::DrawCmd c = s.cmd(ids[rng() % 4], u(-60, kW + 60), u(-60, kH + 60));
      // The remainder keeps the frame in range: a sprite of one frame always gets 0.
      c.frame = static_cast<int>(rng() % 2) % s.assets.sprite(c.sprite).frame_count;
      // Half the commands are scaled; of those about a third are mirrored across and a quarter
      // upside down.
      if (rng() % 2) c.xscale = u(0.2, 3) * (rng() % 3 ? 1 : -1), c.yscale = u(0.2, 3) * (rng() % 4 ? 1 : -1);
      // Of the turned ones, about one in five gets an exact multiple of 90 degrees, which a random
      // angle would practically never hit.
      if (rng() % 2) c.angle = rng() % 5 ? u(-360, 360) : 90.0 * static_cast<int>(rng() % 4);
      if (rng() % 2) c.blend = {static_cast<double>(rng() % 256), static_cast<double>(rng() % 256), 255};
      if (rng() % 3 == 0) c.alpha = u(0, 1);
      l.cmds.push_back(c);
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    EXPECT_EQ(pixels_apart(soft(soft_r, l, s.assets, kW, kH), ref.render(l, s.assets)), 0);
  }
}

TEST(SoftRender, ReplacedFramesAreDrawnAnew) {
  Scene s;
  rt::testing::ReferenceRenderer ref(kW, kH);
  rt::sdl::SoftRenderer soft_r;
  rt::DrawList l;
  // The same sprite goes in twice, upright and turned, so both ways of drawing it must notice the
  // new frames.
  rt::DrawCmd c = s.cmd(s.art, 100, 80);
  c.xscale = 1.5;
  l.cmds.push_back(c);
  c.angle = 17;
  l.cmds.push_back(c);
  rt::Image before = soft(soft_r, l, s.assets, kW, kH);
  rt::Sprite other = art_sprite("other", 61, 43, 1, 9);
  rt::Image strip = other.frames[0];
  // Steps by four, so only the red bytes are inverted and alpha stays. Without this the new art
  // would differ from the old only in the random alpha of its ring.
  for (size_t i = 0; i < strip.rgba.size(); i += 4) strip.rgba[i] = 255 - strip.rgba[i];
  ASSERT_TRUE(s.assets.replace_frames(s.art, strip, 1, 20, 20));
  rt::Image after = soft(soft_r, l, s.assets, kW, kH);
  EXPECT_GT(pixels_apart(before, after), 0);
  // The reference first draws here, after the change, so it holds nothing of the old frames. Only
  // the CPU renderer has seen both.
  EXPECT_EQ(pixels_apart(after, ref.render(l, s.assets)), 0);
}

TEST(SoftRender, DrawsInsideTheCanvasRowsOnly) {
  Scene s;
  rt::testing::ReferenceRenderer ref(301, 203);
  rt::sdl::SoftRenderer soft_r;
  rt::DrawList l;
  // At 1.3 the picture is 390x234 and, upright, spans x 20 to 410, well past the last column of
  // the 301 wide canvas.
  for (double a : {0.0, 30.0}) {
    rt::DrawCmd c = s.cmd(s.wide, 150, 100);
    c.xscale = c.yscale = 1.3;
    c.angle = a;
    l.cmds.push_back(c);
  }
  // Each row has 19 spare pixels after its 301 visible ones. They hold a marker value that must
  // survive the drawing.
  const int stride = 320;
  std::vector<std::uint32_t> px(static_cast<size_t>(stride) * 203, 0x12345678u);
  rt::sdl::Canvas canvas{px.data(), 301, 203, stride};
  soft_r.render(l, s.assets, canvas);
  for (int y = 0; y < 203; ++y)
    for (int x = 301; x < stride; ++x) ASSERT_EQ(px[static_cast<size_t>(y) * stride + x], 0x12345678u) << x << "," << y;
  rt::Image got;
  rt::sdl::canvas_to_image(canvas, got);
  EXPECT_EQ(pixels_apart(got, ref.render(l, s.assets)), 0);
}

TEST(SoftRender, PreparedPicturesLastWhileTheyAreDrawn) {
  Scene s;
  rt::sdl::SoftRenderer soft_r;
  std::vector<std::uint32_t> px(static_cast<size_t>(kW) * kH);
  rt::sdl::Canvas c{px.data(), kW, kH, kW};
  rt::DrawList once, empty;
  once.cmds.push_back(s.cmd(s.wide, 100, 100));
  soft_r.render(once, s.assets, c);
  EXPECT_GT(soft_r.picture_bytes(), 0u);
  // Frames are counted by render calls, so an empty list still ages the prepared pictures.
  for (int i = 0; i < 3; ++i) soft_r.render(empty, s.assets, c);
  EXPECT_EQ(soft_r.picture_bytes(), 0u) << "a picture drawn in one frame only goes soon";
  // Sixty frames in a row earn the picture a longer stay: it must outlast kKeepFrames empty frames
  // and be gone two frames later.
  for (int i = 0; i < 60; ++i) soft_r.render(once, s.assets, c);
  for (int i = 0; i < rt::sdl::SoftRenderer::kKeepFrames; ++i) soft_r.render(empty, s.assets, c);
  EXPECT_GT(soft_r.picture_bytes(), 0u) << "one that stayed on the view is kept a while";
  for (int i = 0; i < 2; ++i) soft_r.render(empty, s.assets, c);
  EXPECT_EQ(soft_r.picture_bytes(), 0u);
  // A new size every frame never holds more than the budget.
  rt::DrawList grow;
  grow.cmds.push_back(s.cmd(s.wide, 10, 10));
  std::size_t most = 0;
  for (int i = 0; i < 300; ++i) {
    // The scale climbs from 1 to 1.299 and the angle alternates between 0 and 10, so no frame can
    // reuse a picture prepared for an earlier scale.
    grow.cmds[0].xscale = grow.cmds[0].yscale = 1 + i * 0.001;
    grow.cmds[0].angle = i % 2 ? 10 : 0;
    soft_r.render(grow, s.assets, c);
    most = std::max(most, soft_r.picture_bytes());
  }
  EXPECT_LE(most, rt::sdl::SoftRenderer::kBudgetBytes);
  // The wide sprite's own pixels take 300 * 180 * 4 = 216000 bytes, so this limit of 2097152
  // leaves room for fewer than ten such pictures out of 300 frames.
  EXPECT_LT(most, std::size_t{2} << 20) << "pictures of passing sizes do not pile up";
}

}  // namespace
