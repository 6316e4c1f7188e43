// Drawing: which animation frame is drawn and when an animation ends,
// sprite-font text (alignment, glyph widths, gaps, spaces, missing glyphs,
// UTF-8), and what a lookup of a sprite name the asset table lacks does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/fixture.hpp"

namespace {

using fixture::journal;

// ---- animation ----

struct reel : rt::Entity<reel> {
  static void declare(rt::TypeDecl<reel>& d) { d.name("reel"); }
  // Notes the bare frame number, so the journal reads as the list of frames that ended a loop and
  // compares directly with `AnimCase::ends`.
  void on_animation_end() override { journal(world()).note(std::to_string(world().frame())); }
};

// `drawn` also sets the length of the run: the test runs one frame per entry, so a loop end listed
// in `ends` must fall within that count.
struct AnimCase {
  const char* name;
  double start, speed;
  std::vector<int> drawn;         // frame drawn in each frame, from frame 0
  std::vector<std::string> ends;  // the frames whose animation phase ended a loop
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const AnimCase& c, std::ostream* os) { *os << c.name; }

class Animation : public ::testing::TestWithParam<AnimCase> {};

// A frame draws with the index as it stands and then adds `image_speed`, so the end is noted in
// the frame whose step leaves the range. With three sprite frames and speed 1, frame 2 draws index
// 2, steps to 3, ends the loop and wraps to 0.
TEST_P(Animation, DrawsTheFloorOfTheIndexAndEndsOncePerLoopInThePlayDirection) {
  const AnimCase& c = GetParam();
  fixture::TestWorld tw;
  rt::SpriteId three = tw.assets.add_sprite(fixture::box_sprite("three", 8, 8, 0, 0, 3));
  rt::World& w = tw.launch();
  reel& r = w.create<reel>(0, 0);
  r.sprite = three;
  r.image_index = c.start;
  r.image_speed = c.speed;
  std::vector<int> drawn;
  for (size_t f = 0; f < c.drawn.size(); ++f) {
    tw.run();
    // This has to stop the test on failure, since `cmds[0]` is read next. It also shows that the
    // list holds one frame's commands and does not grow from run to run.
    ASSERT_EQ(w.draws().cmds.size(), 1u);
    drawn.push_back(w.draws().cmds[0].frame);
  }
  EXPECT_EQ(drawn, c.drawn);
  EXPECT_EQ(tw.events.lines(), c.ends);
}

// At speed 0.5, frame 5 draws index 2.5 as 2, steps to 3 and ends the loop. Starting at -2,
// negative indices draw frame 0 and reaching 0 is no loop end, so the first end comes in frame 4.
// Going backward from 5, indices 5, 4 and 3 draw 2, 1 and 0 without an end; it comes in frame 5,
// when the step from 0 goes below zero.
INSTANTIATE_TEST_SUITE_P(
    Draw, Animation,
    ::testing::Values(AnimCase{"Forward", 0, 1, {0, 1, 2, 0, 1, 2, 0, 1, 2}, {"2", "5", "8"}},
                      AnimCase{"HalfSpeedSixFrames", 0, 0.5, {0, 0, 1, 1, 2, 2, 0, 0}, {"5"}},
                      AnimCase{"NegativeStartForward", -2, 1, {0, 0, 0, 1, 2, 0, 1}, {"4"}},
                      AnimCase{"Backward", 0, -1, {0, 2, 1, 0, 2, 1, 0}, {"0", "3", "6"}},
                      AnimCase{"BackwardFromPastTheEnd", 5, -1, {2, 1, 0, 2, 1, 0, 2}, {"5"}},
                      AnimCase{"Stopped", 1, 0, {1, 1, 1, 1}, {}}),
    [](const ::testing::TestParamInfo<AnimCase>& i) { return std::string(i.param.name); });

// ---- drawing order ----

struct layer : rt::Entity<layer> {
  // Repeats the instance's sprite in the screen pass. The world pass is left to the default
  // drawing, so a visible instance yields one command in each pass.
  void on_draw_screen(rt::Draw& d) override { d.sprite(sprite, 0, 0, 0); }
};
struct raised : rt::Entity<raised> {
  static void declare(rt::TypeDecl<raised>& d) { d.name("raised").z(3); }
  void on_draw_screen(rt::Draw& d) override { d.sprite(sprite, 0, 0, 0); }
};

TEST(Draw, WorldPassThenScreenPassEachByDepthThenCreation) {
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  std::vector<rt::Instance*> made;
  auto add = [&](rt::Instance& i, int z) {
    // The expected order below names sprite ids, which equal creation numbers because this fresh
    // table numbers sprites from 0 as they are added, one per instance.
    i.sprite = tw.assets.add_sprite(fixture::box_sprite("s" + std::to_string(made.size()), 4, 4));
    // 99 is a marker that leaves `z` alone, so the depth declared by the type stays in force.
    if (z != 99) i.z = z;
    made.push_back(&i);
  };
  add(w.create<raised>(0, 0), 99);  // 0: its type's depth, 3
  add(w.create<layer>(0, 0), 5);    // 1
  add(w.create<layer>(0, 0), -1);   // 2
  add(w.create<layer>(0, 0), 5);    // 3
  add(w.create<layer>(0, 0), 0);    // 4: hidden
  // Its depth of 0 would put this instance between 2 and 0, so its absence below shows that hiding
  // removes it from both passes.
  made[4]->visible = false;
  EXPECT_EQ(made[0]->z, 3);
  tw.run();
  std::vector<std::string> order;
  for (const rt::DrawCmd& c : w.draws().cmds)
    order.push_back(std::string(c.pass == rt::Pass::world ? "world " : "screen ") + std::to_string(c.sprite));
  // Lower depths come first: -1, 3, 5, 5. Instances 1 and 3 tie at 5 and keep their creation
  // order.
  EXPECT_EQ(order, (std::vector<std::string>{"world 2", "world 0", "world 1", "world 3", "screen 2", "screen 0",
                                             "screen 1", "screen 3"}));
}

// ---- text ----

// A proportional test font for codes 65 ('A') on, 12 x 8 frames:
//   A: opaque columns 2..6   -> left 2, width 5
//   B: opaque columns 0..9   -> left 0, width 10
//   C: blank                 -> drawn as a space
//   D: columns 1..2 and 7..8 -> left 1, width 8 (the extent, not the count)
//   E: only the last column  -> left 11, width 1
constexpr int kSpace = 4;

rt::FontId add_test_font(rt::Assets& assets) {
  // Frames start transparent and frame 2 stays so, which makes C the blank glyph. Some columns are
  // opaque in a single row, such as B's in row 3 and E's in row 7, so finding a glyph's extent
  // takes a look at the full height.
  std::vector<rt::Image> frames(5, fixture::solid_image(12, 8, 0));
  fixture::paint(frames[0], 2, 0, 6, 7, 255);
  fixture::paint(frames[1], 0, 3, 9, 3, 255);
  fixture::paint(frames[3], 1, 0, 2, 7, 255);
  fixture::paint(frames[3], 7, 5, 8, 5, 255);
  fixture::paint(frames[4], 11, 7, 11, 7, 255);
  rt::Sprite s;
  s.name = "font_test";
  s.w = 12;
  s.h = 8;
  s.frame_count = 5;
  s.frames = std::move(frames);
  // Spaces, blank glyphs and codes outside the font all advance by this width.
  s.space_width = kSpace;
  return assets.make_font(assets.add_sprite(std::move(s)), 65, true, 1);
}

// The digit font: 16 frames of 40 x 56 from '0', fixed width, 3 px gaps.
rt::FontId add_digit_font(rt::Assets& assets) {
  rt::Sprite s = fixture::box_sprite("digits", 40, 56, 0, 0, 16);
  return assets.make_font(assets.add_sprite(std::move(s)), 48, false, 3);
}

// `src_x` and `src_w` are unscaled columns inside the frame, while `x` is the scaled offset from
// the left edge of the text.
struct Glyphs {
  int frame, src_x, src_w;
  double x;
};

struct TextCase {
  const char* name;
  const char* text;
  double scale;
  double width;
  std::vector<Glyphs> glyphs;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ProportionalText : public ::testing::TestWithParam<TextCase> {};

// The recorded box and `text_width` must give the same width, so text can be measured without
// drawing it. A glyph's blank left columns are cut away rather than kept as padding: D reads from
// column 1 but is placed at offset 0.
TEST_P(ProportionalText, GlyphsFollowTheirOpaqueColumnsWithOnePixelGaps) {
  const TextCase& c = GetParam();
  rt::Assets assets;
  rt::FontId f = add_test_font(assets);
  rt::DrawList list;
  rt::Draw d(list, assets, rt::Pass::screen, 0, 0);
  d.text(f, c.text, 100, 50, rt::HAlign::left, rt::VAlign::top, c.scale);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_DOUBLE_EQ(list.texts[0].right - list.texts[0].left, c.width);
  EXPECT_DOUBLE_EQ(d.text_width(f, c.text, c.scale), c.width);
  ASSERT_EQ(list.cmds.size(), c.glyphs.size());
  for (size_t i = 0; i < c.glyphs.size(); ++i) {
    SCOPED_TRACE("glyph " + std::to_string(i));
    const rt::DrawCmd& cmd = list.cmds[i];
    EXPECT_EQ(cmd.frame, c.glyphs[i].frame);
    EXPECT_EQ(cmd.src_x, c.glyphs[i].src_x);
    EXPECT_EQ(cmd.src_w, c.glyphs[i].src_w);
    EXPECT_DOUBLE_EQ(cmd.x, 100 + c.glyphs[i].x);
    EXPECT_DOUBLE_EQ(cmd.y, 50);
    EXPECT_EQ(cmd.xscale, c.scale);
    EXPECT_EQ(cmd.text, 0);
  }
}

// Scaling covers gaps as well as glyphs: "AB" at 2 is (5 + 1 + 10) * 2 = 32 wide, with B at (5 +
// 1) * 2 = 12. A gap stands only between characters, so "zz" measures 4 + 1 + 4 = 9, and it emits
// no draw command.
INSTANTIATE_TEST_SUITE_P(
    Draw, ProportionalText,
    ::testing::Values(
        TextCase{"OneGlyph", "A", 1, 5, {{0, 2, 5, 0}}},
        TextCase{"TwoGlyphs", "AB", 1, 5 + 1 + 10, {{0, 2, 5, 0}, {1, 0, 10, 6}}},
        TextCase{"DoubleScale", "AB", 2, 32, {{0, 2, 5, 0}, {1, 0, 10, 12}}},
        TextCase{"ExtentNotCount", "DE", 1, 8 + 1 + 1, {{3, 1, 8, 0}, {4, 11, 1, 9}}},
        TextCase{"Space", "A B", 1, 5 + 1 + kSpace + 1 + 10, {{0, 2, 5, 0}, {1, 0, 10, 5 + 1 + kSpace + 1}}},
        TextCase{"MissingGlyphAdvancesLikeASpace", "AzB", 1, 5 + 1 + kSpace + 1 + 10,
                 {{0, 2, 5, 0}, {1, 0, 10, 5 + 1 + kSpace + 1}}},
        TextCase{"CodeBelowTheFont", "A!B", 1, 5 + 1 + kSpace + 1 + 10, {{0, 2, 5, 0}, {1, 0, 10, 5 + 1 + kSpace + 1}}},
        TextCase{"BlankGlyphAdvancesLikeASpace", "ACB", 1, 5 + 1 + kSpace + 1 + 10,
                 {{0, 2, 5, 0}, {1, 0, 10, 5 + 1 + kSpace + 1}}},
        TextCase{"OnlyMissing", "zz", 1, kSpace + 1 + kSpace, {}},
        TextCase{"Empty", "", 1, 0, {}}),
    [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// `digits` counts the characters after rounding, so 2.5, drawn as "3", has one.
struct AlignCase {
  rt::HAlign h;
  double value;
  int digits;
};

// At scale 0.8 the text "1234" is (4 * 40 + 3 * 3) * 0.8 = 135.2 px wide. Anchored at 500 it spans
// 364.8 to 500 when right aligned, 500 to 635.2 when left aligned and 432.4 to 567.6 when centred.
TEST(Draw, DigitFontNumbersEndAtTheirAnchorWhenRightAligned) {
  rt::Assets assets;
  rt::FontId f = add_digit_font(assets);
  const double scale = 0.8, x = 500;
  const AlignCase cases[] = {
      {rt::HAlign::right, 1234, 4}, {rt::HAlign::right, 7, 1},    {rt::HAlign::right, 2.5, 1},
      {rt::HAlign::left, 1234, 4},  {rt::HAlign::center, 1234, 4}, {rt::HAlign::center, 90, 2},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value) + " align " + std::to_string(static_cast<int>(c.h)));
    rt::DrawList list;
    rt::Draw d(list, assets, rt::Pass::screen, 0, 0);
    d.number(f, c.value, x, 30, c.h, rt::VAlign::top, scale);
    ASSERT_EQ(list.texts.size(), 1u);
    const rt::TextRecord& t = list.texts[0];
    double width = (c.digits * 40 + (c.digits - 1) * 3) * scale;
    EXPECT_NEAR(t.right - t.left, width, 1e-9);
    double anchor = c.h == rt::HAlign::right ? t.right : c.h == rt::HAlign::left ? t.left : (t.left + t.right) / 2;
    EXPECT_DOUBLE_EQ(anchor, x);
    ASSERT_EQ(list.cmds.size(), static_cast<size_t>(c.digits));
    for (int i = 0; i < c.digits; ++i) {
      // Whole frames, 40 + 3 px apart at scale 1.
      EXPECT_EQ(list.cmds[i].src_x, 0);
      EXPECT_EQ(list.cmds[i].src_w, 40);
      EXPECT_NEAR(list.cmds[i].x, t.left + i * 43 * scale, 1e-9);
    }
    // A gap counted after the last digit would move this edge by 3 * 0.8 = 2.4 px.
    EXPECT_NEAR(list.cmds.back().x + 40 * scale, t.right, 1e-9) << "the last glyph ends at the box's right";
  }
}

// Rounding half to even would turn 2.5 into "2". Results that round to zero carry no minus sign,
// NaN reads as "0", and 1e9 is written out without an exponent.
TEST(Draw, NumberTextRoundsHalvesAwayFromZero) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{2.5, "3"},  {-2.5, "-3"}, {0.4, "0"},   {-0.4, "0"}, {1199.5, "1200"},
               {7, "7"},    {-0.0, "0"},  {1e9, "1000000000"}, {std::numeric_limits<double>::quiet_NaN(), "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(rt::number_text(c.v), c.text);
  }
}

// The offset passed to `Draw` is added to world positions: y 400 becomes 100, and middle alignment
// centres the 56 px digits on it, from 72 to 128. The text record must be shifted along with the
// commands, or its box would no longer surround the glyphs.
TEST(Draw, WorldPassTextMovesWithTheViewLikeItsGlyphs) {
  rt::Assets assets;
  rt::FontId f = add_digit_font(assets);
  rt::DrawList list;
  rt::Draw d(list, assets, rt::Pass::world, 0, -300);  // the view 300 px down
  d.text(f, "12", 200, 400, rt::HAlign::right, rt::VAlign::middle, 1);
  ASSERT_EQ(list.texts.size(), 1u);
  const rt::TextRecord& t = list.texts[0];
  EXPECT_DOUBLE_EQ(t.right, 200);
  EXPECT_DOUBLE_EQ(t.top, 400 - 300 - 28);
  EXPECT_DOUBLE_EQ(t.bottom, 400 - 300 + 28);
  ASSERT_EQ(list.cmds.size(), 2u);
  EXPECT_DOUBLE_EQ(list.cmds[0].y, t.top);
  EXPECT_DOUBLE_EQ(list.cmds[0].x, t.left);
  EXPECT_EQ(list.cmds[0].pass, rt::Pass::world);
}

// A byte that starts no complete, shortest-form sequence becomes the code point of its own value,
// and decoding resumes at the next byte. E2 82 AC gives 0x2000 + 0x80 + 0x2C = 0x20AC, while C0
// AF, an overlong form of '/', stays two code points. The literal before "b" is split because
// \xE5b would be read as a single hex escape.
TEST(Draw, DecodeUtf8ReadsStrayBytesAsLatin1) {
  const struct {
    const char* name;
    std::string bytes;
    std::u32string cps;
  } cases[] = {
      {"swedish letters", "\xC3\xA5\xC3\xA4\xC3\xB6", {229, 228, 246}},
      {"a stray 0xE5", "\xE5", {229}},
      {"a stray byte between letters", "a\xE5" "b", {97, 229, 98}},
      {"a cut three-byte sequence", "\xE5\xA4", {0xE5, 0xA4}},
      {"an overlong two-byte form", "\xC0\xAF", {0xC0, 0xAF}},
      {"a three-byte letter", "\xE2\x82\xAC", {0x20AC}},
      {"a four-byte letter", "\xF0\x9F\x98\x80", {0x1F600}},
      {"plain text", "Hi 5", {'H', 'i', ' ', '5'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::decode_utf8(c.bytes), c.cps);
  }
}

// ---- sprite names the table lacks ----

TEST(SpriteNames, AMissingNameIsAnErrorOrReportedOnceAndANameToComeIsQuiet) {
  rt::Assets a;
  rt::SpriteId known = a.add_sprite(fixture::box_sprite("known_sprite", 4, 4));
  a.expect_later({"later_sprite"});

  // Set explicitly because the default differs between debug and release builds.
  a.on_missing_sprite(rt::OnMissingSprite::raise);
  EXPECT_EQ(a.find_sprite("known_sprite"), known);
  EXPECT_EQ(a.find_sprite("later_sprite"), rt::kNoSprite);
  // A try block rather than `EXPECT_THROW`, so that the name and message carried by the exception
  // can be checked too.
  try {
    a.find_sprite("lost_sprite");
    ADD_FAILURE() << "no error";
  } catch (const rt::MissingSprite& e) {
    EXPECT_EQ(e.name(), "lost_sprite");
    EXPECT_NE(std::string(e.what()).find("lost_sprite"), std::string::npos);
  }

  std::vector<std::string> reports;
  // "lost_sprite" has already raised an error above and is still reported below, so raising does
  // not use up a name's one report.
  a.on_missing_sprite(rt::OnMissingSprite::report_once);
  a.set_missing_report([&](const std::string& line) { reports.push_back(line); });
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.find_sprite("lost_sprite"), rt::kNoSprite);
    EXPECT_EQ(a.find_sprite("other_sprite"), rt::kNoSprite);
    EXPECT_EQ(a.find_sprite("later_sprite"), rt::kNoSprite);
  }
  // Stops here on a wrong count, since both entries are indexed next. They follow the order in
  // which the names were first looked up.
  ASSERT_EQ(reports.size(), 2u) << "once per name, none for a name to come";
  EXPECT_NE(reports[0].find("\"lost_sprite\""), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("\"other_sprite\""), std::string::npos) << reports[1];
}

// No mode is set here, so this checks the default. `NDEBUG` as seen by this test picks the
// expectation, so the runtime has to be built with the same setting.
TEST(SpriteNames, DebugBuildsTreatAMissingNameAsAnErrorReleaseBuildsReportIt) {
  rt::Assets a;
#ifdef NDEBUG
  int reports = 0;
  a.set_missing_report([&](const std::string&) { ++reports; });
  EXPECT_EQ(a.find_sprite("lost_sprite"), rt::kNoSprite) << "release builds report it and draw nothing";
  EXPECT_EQ(reports, 1);
#else
  EXPECT_THROW(a.find_sprite("lost_sprite"), rt::MissingSprite);
#endif
}

}  // namespace
