// Input: which instances a press reaches (the sprite frame's rectangle under
// scale, rotation and origin), the back key, how events between two frames
// become one frame's input, and input scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fixture.hpp"

namespace {

using fixture::journal;

// ---- touch presses ----

struct button : rt::Entity<button> {
  static void declare(rt::TypeDecl<button>& d) { d.name("button"); }
  // The handlers only count, so a test can tell one delivery from none and also from two.
  int presses = 0, backs = 0;
  void on_touch_press() override { ++presses; }
  void on_back_key() override { ++backs; }
};

enum class Art { full, inset };

// One row of the table: how the button is placed and drawn, how far the view is scrolled, where
// the press lands, and whether it must arrive.
struct PressCase {
  const char* name;
  Art art;  // 100 x 40, origin at its centre; inset: art only in 40..59 x 15..24
  double x, y, xscale, yscale, angle;
  bool visible;
  double view_y;
  double px, py;  // the press, in screen pixels
  bool hit;
};

// googletest finds this by overload and prints the case name in messages. Without it a struct is
// shown as raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class TouchPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(TouchPress, HitsTheTransformedFrameRectangle) {
  const PressCase& c = GetParam();
  fixture::TestWorld tw;
  rt::Sprite art = c.art == Art::full ? fixture::box_sprite("art", 100, 40, 50, 20)
                                      : fixture::inset_sprite("art", 100, 40, 40, 15, 59, 24);
  // Both kinds of art get the same origin here, so a full and an inset case differ only in which
  // pixels are filled.
  art.origin_x = 50;
  art.origin_y = 20;
  rt::SpriteId sp = tw.assets.add_sprite(art);
  rt::World& w = tw.launch();
  button& b = w.create<button>(c.x, c.y);
  b.sprite = sp;
  b.image_xscale = c.xscale;
  b.image_yscale = c.yscale;
  b.image_angle = c.angle;
  b.visible = c.visible;
  // The press is given in screen pixels and the button in world units. With the view at 1000, a
  // press at y 200 means world y 1200.
  w.view().y = c.view_y;
  tw.press(c.px, c.py);
  EXPECT_EQ(b.presses, c.hit ? 1 : 0);
}

// The right edge is outside: 349.9 hits and 350 misses. Doubled, the button spans x 200..400 and y
// 160..240, so (395, 235) hits. At 0.75 it spans x 262.5..337.5, so 335 hits and 345 misses. The
// inset art covers only x 290..310 here, yet a press at 255 counts, because the frame decides and
// not the pixels. Mirroring about a centred origin leaves the rectangle where it was.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPress,
    ::testing::Values(
        // Unturned at (300, 200) the button spans x 250..350, y 180..220.
        PressCase{"Centre", Art::full, 300, 200, 1, 1, 0, true, 0, 300, 200, true},
        PressCase{"InsideRightEdge", Art::full, 300, 200, 1, 1, 0, true, 0, 349.9, 200, true},
        PressCase{"OnRightEdge", Art::full, 300, 200, 1, 1, 0, true, 0, 350, 200, false},
        PressCase{"Below", Art::full, 300, 200, 1, 1, 0, true, 0, 300, 225, false},
        PressCase{"DoubledReachesFurther", Art::full, 300, 200, 2, 2, 0, true, 0, 395, 235, true},
        PressCase{"ShrunkMissesNearOldEdge", Art::full, 300, 200, 0.75, 0.75, 0, true, 0, 345, 200, false},
        PressCase{"ShrunkStillHitsInside", Art::full, 300, 200, 0.75, 0.75, 0, true, 0, 335, 200, true},
        // Turned 90 degrees and doubled it spans x 260..340, y 100..300.
        PressCase{"TurnedDoubledBelowOldBox", Art::full, 300, 200, 2, 2, 90, true, 0, 300, 290, true},
        PressCase{"TurnedDoubledSide", Art::full, 300, 200, 2, 2, 90, true, 0, 335, 200, true},
        PressCase{"TurnedDoubledWhereUnturnedWould", Art::full, 300, 200, 2, 2, 90, true, 0, 380, 200, false},
        PressCase{"MirroredStillCentred", Art::full, 300, 200, -1, 1, 0, true, 0, 340, 210, true},
        PressCase{"TransparentMarginCounts", Art::inset, 300, 200, 1, 1, 0, true, 0, 255, 185, true},
        PressCase{"TransparentMarginOutsideFrame", Art::inset, 300, 200, 1, 1, 0, true, 0, 245, 185, false},
        PressCase{"Invisible", Art::full, 300, 200, 1, 1, 0, false, 0, 300, 200, false},
        PressCase{"ZeroScale", Art::full, 300, 200, 0, 1, 0, true, 0, 300, 200, false},
        // The world scrolled 1000 px down: a screen press lands 1000 px lower.
        PressCase{"ScrolledView", Art::full, 300, 1200, 1, 1, 0, true, 1000, 300, 200, true},
        PressCase{"ScrolledViewScreenPosition", Art::full, 300, 200, 1, 1, 0, true, 1000, 300, 200, false}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

TEST(Input, ShrinkingAButtonTakesItsOldEdgeAwayFromPresses) {
  fixture::TestWorld tw;
  rt::SpriteId sp = tw.assets.add_sprite(fixture::box_sprite("art", 100, 40, 50, 20));
  rt::World& w = tw.launch();
  button& b = w.create<button>(300, 200);
  b.sprite = sp;
  // Near the corner of the full rectangle, x 250..350 and y 180..220, and outside the shrunken
  // one. The same point is pressed again below to show that the current scale is used.
  tw.press(345, 215);
  EXPECT_EQ(b.presses, 1);
  b.image_xscale = b.image_yscale = 0.75;
  tw.press(345, 215);
  EXPECT_EQ(b.presses, 1) << "x 262.5..337.5, y 185..215 after shrinking";
  tw.press(336, 214);
  EXPECT_EQ(b.presses, 2);
}

TEST(Input, APressReachesEveryButtonUnderItOnceAndOnlyInItsFrame) {
  fixture::TestWorld tw;
  rt::SpriteId sp = tw.assets.add_sprite(fixture::box_sprite("art", 100, 40, 50, 20));
  rt::World& w = tw.launch();
  button& under = w.create<button>(300, 200);
  button& over = w.create<button>(320, 200);
  button& aside = w.create<button>(600, 200);
  under.sprite = over.sprite = aside.sprite = sp;
  // At x 310 the press lies in both overlapping rectangles, 250..350 and 270..370, but not in
  // 550..650. The upper button must not keep it from the lower one.
  tw.press(310, 200);
  rt::InputFrame held;
  held.held = true;
  held.x = 310;
  held.y = 200;
  // Two more frames with the finger still down but no new press must leave the counts at 1.
  tw.run_with(held);
  tw.run_with(held);
  EXPECT_EQ(under.presses, 1);
  EXPECT_EQ(over.presses, 1);
  EXPECT_EQ(aside.presses, 0);
}

TEST(Input, TheBackKeyReachesEveryInstanceInItsFrameOnly) {
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  button& a = w.create<button>(0, 0);
  button& hidden = w.create<button>(0, 0);
  // An invisible button gets no presses, but the back key has no position and must reach it all
  // the same.
  hidden.visible = false;
  rt::InputFrame in;
  in.back = true;
  tw.run_with(in);
  // Two frames without the key follow, so a back event that lingered would push the counts above
  // 1.
  tw.run(2);
  EXPECT_EQ(a.backs, 1);
  EXPECT_EQ(hidden.backs, 1);
}

// ---- events between two frames ----

struct Sample {
  std::vector<rt::InputEvent> events;  // pushed before the sample
  // These are the expected results. They have no defaults, and each row spells them out.
  bool pressed, released, held, suspended, back;
  double x = 0, y = 0;
  // Position and flag come last and have defaults, so a row can leave them out when the position
  // doesn't matter.
  bool check_position = false;
};

struct AccumCase {
  const char* name;
  std::vector<Sample> samples;
};

void PrintTo(const AccumCase& c, std::ostream* os) { *os << c.name; }

class Accumulator : public ::testing::TestWithParam<AccumCase> {};

TEST_P(Accumulator, EachSampleReportsWhatHappenedSinceTheLastOne) {
  // One accumulator serves all samples of a case, since what an earlier sample leaves behind, a
  // finger still down or a suspension, is part of what is tested.
  rt::InputAccumulator acc;
  int n = 0;
  for (const Sample& s : GetParam().samples) {
    SCOPED_TRACE("sample " + std::to_string(n++));
    for (const rt::InputEvent& e : s.events) acc.push(e);
    rt::InputFrame f = acc.sample();
    EXPECT_EQ(f.pressed, s.pressed);
    EXPECT_EQ(f.released, s.released);
    EXPECT_EQ(f.held, s.held);
    EXPECT_EQ(f.suspended, s.suspended);
    EXPECT_EQ(f.back, s.back);
    if (s.check_position) {
      EXPECT_EQ(f.x, s.x);
      EXPECT_EQ(f.y, s.y);
    }
  }
}

using K = rt::InputKind;
// The coordinates default to 0 for kinds without a position, such as back and suspend.
rt::InputEvent ev(K k, double x = 0, double y = 0) { return {k, x, y}; }

// Nothing that begins and ends between two samples may get lost. A tap shows pressed, released and
// held together for one sample, at the point where it went down. A suspend followed by a resume
// still gives one suspended sample, and so does the sample in which a longer suspension ends. Two
// back events in one sample count as one.
INSTANTIATE_TEST_SUITE_P(
    Input, Accumulator,
    ::testing::Values(
        // Each sample: the events pushed before it, then pressed, released, held,
        // suspended, back and (when checked) the position it reports.
        AccumCase{"TapWithinOneFrame",
                  {{{ev(K::down, 10, 20), ev(K::up, 10, 20)}, true, true, true, false, false, 10, 20, true},
                   {{}, false, false, false, false, false}}},
        AccumCase{"TapThatMovedReportsWhereItWentDown",
                  {{{ev(K::down, 10, 20), ev(K::move, 30, 40), ev(K::up, 30, 40)},
                    true, true, true, false, false, 10, 20, true}}},
        AccumCase{"PressHoldMoveRelease",
                  {{{ev(K::down, 5, 6)}, true, false, true, false, false, 5, 6, true},
                   {{}, false, false, true, false, false, 5, 6, true},
                   {{ev(K::move, 7, 8)}, false, false, true, false, false, 7, 8, true},
                   {{ev(K::up, 9, 9)}, false, true, false, false, false, 9, 9, true},
                   {{}, false, false, false, false, false}}},
        AccumCase{"SecondFingerIgnored",
                  {{{ev(K::down, 1, 1), ev(K::down, 50, 50)}, true, false, true, false, false, 1, 1, true}}},
        AccumCase{"UpWithoutDownIgnored", {{{ev(K::up, 3, 3)}, false, false, false, false, false}}},
        AccumCase{"SuspendAndResumeBetweenTwoFrames",
                  {{{ev(K::suspend), ev(K::resume)}, false, false, false, true, false},
                   {{}, false, false, false, false, false},
                   {{}, false, false, false, false, false}}},
        AccumCase{"SuspendedAcrossFrames",
                  {{{ev(K::suspend)}, false, false, false, true, false},
                   {{}, false, false, false, true, false},
                   {{ev(K::resume)}, false, false, false, true, false},
                   {{}, false, false, false, false, false}}},
        AccumCase{"BackOncePerSample",
                  {{{ev(K::back), ev(K::back)}, false, false, false, false, true},
                   {{}, false, false, false, false, false},
                   {{ev(K::back)}, false, false, false, false, true}}}),
    [](const ::testing::TestParamInfo<AccumCase>& i) { return std::string(i.param.name); });

TEST(Input, ATapWithinOneFrameReachesTheWorldAsPressedAndHeld) {
  struct tapped : rt::Entity<tapped> {
    bool pressed = false, held = false;
    void on_step() override {
      // The flags are latched, so a later step without input could not clear what an earlier one
      // saw.
      pressed = pressed || world().touch_pressed();
      held = held || world().touch_held();
    }
  };
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  tapped& t = w.create<tapped>(0, 0);
  rt::InputAccumulator acc;
  acc.push(ev(K::down, 40, 50));
  acc.push(ev(K::up, 40, 50));
  // The sampled input has to be handed over before the frame runs, because on_step reads it from
  // the world during that frame.
  w.set_input(acc.sample());
  w.run_frame();
  EXPECT_TRUE(t.pressed);
  EXPECT_TRUE(t.held);
  EXPECT_EQ(w.touch_x(), 40);
  EXPECT_EQ(w.touch_y(), 50);
}

// ---- input scripts ----

TEST(Input, ScriptReadsEveryKindOfLine) {
  const std::string text =
      "# a comment\n"
      "\n"
      "0 down 10 20\n"
      "  3 move 1.5 -2\r\n"
      "3 up\n"
      "5 back\n"
      "\t# indented comment\n"
      "6 suspend\n"
      "9 resume\n";
  std::vector<rt::ScriptedEvent> out;
  std::string error;
  ASSERT_TRUE(rt::parse_input_script(text, out, error)) << error;
  // Nine lines make six events, as two comments and a blank line yield none. The count is asserted
  // first because the loop below uses it to index want.
  ASSERT_EQ(out.size(), 6u);
  // Two events share frame 3 and must keep the order of their lines. Kinds without coordinates
  // must report 0, 0.
  const struct {
    long frame;
    K kind;
    double x, y;
  } want[] = {{0, K::down, 10, 20}, {3, K::move, 1.5, -2}, {3, K::up, 0, 0},
              {5, K::back, 0, 0},   {6, K::suspend, 0, 0}, {9, K::resume, 0, 0}};
  for (size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i));
    EXPECT_EQ(out[i].frame, want[i].frame);
    EXPECT_EQ(out[i].event.kind, want[i].kind);
    EXPECT_EQ(out[i].event.x, want[i].x);
    EXPECT_EQ(out[i].event.y, want[i].y);
  }
}

TEST(Input, ScriptRejectsBadLinesNamingTheLine) {
  const struct {
    const char* text;
    // Lines count from 1, blank lines and comments included: in "0 up\n# fine\n4 jump\n" the bad
    // line is 3. When a frame number goes backwards, as in "5 up\n3 up\n", the later line is
    // named.
    int line;
  } cases[] = {
      {"x down 1 2\n", 1},
      {"-1 up\n", 1},
      {"1.5 up\n", 1},
      {"0 up\n# fine\n4 jump\n", 3},
      {"5 up\n3 up\n", 2},
      {"1 down 5\n", 1},
      {"1 down 5 nan\n", 1},
      {"1 down five 5\n", 1},
      {"1 down 5 5 5\n", 1},
      {"0 up\n\n1 up now\n", 3},
      {"7\n", 1},
      {"0 back\n1 move 2 inf\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<rt::ScriptedEvent> out;
    std::string error;
    EXPECT_FALSE(rt::parse_input_script(c.text, out, error));
    EXPECT_NE(error.find("line " + std::to_string(c.line) + ":"), std::string::npos) << error;
  }
}

// An error quotes at most 80 characters of its line, control characters
// escaped, so a long or hostile line makes one short harmless line.
TEST(Input, ScriptErrorsQuoteAShortEscapedPieceOfTheLine) {
  std::string long_line = "3 jump " + std::string(1 << 20, 'q');
  // The literal is split before "31m" because a hex escape takes in every hex digit that follows,
  // and 3 and 1 would be read as part of \x9b.
  std::string hostile = std::string("4 down 1 \x1b]0;title\x07") + "\r\x9b" + "31m";
  // The explicit length 8 keeps the two NULs. Without it the string would end at the first one,
  // leaving "5 up ", which is not the case meant here.
  for (const std::string& line : {long_line, hostile, std::string("5 up \0 \0", 8)}) {
    std::vector<rt::ScriptedEvent> out;
    std::string error;
    EXPECT_FALSE(rt::parse_input_script("0 up\n" + line + "\n", out, error));
    EXPECT_NE(error.find("line 2:"), std::string::npos) << error;
    // This allows 100 characters for the message around the quote, then 2 quotes, 80 characters of
    // up to four each, and 3 dots: 425 in all, even for a line of over a million characters.
    EXPECT_LE(error.size(), 100 + 2 + 80 * 4 + 3u);
    for (char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
  }
  std::vector<rt::ScriptedEvent> out;
  std::string error;
  EXPECT_FALSE(rt::parse_input_script(hostile, out, error));
  // The '\r' in the middle is quoted as part of the line, so it does not end a line by itself.
  EXPECT_NE(error.find("\\x1B]0;title\\x07\\r\\x9B31m"), std::string::npos) << error;
  EXPECT_FALSE(rt::parse_input_script(long_line, out, error));
  // "3 jump " has 7 characters, so 73 of the q's fill the excerpt up to 80.
  EXPECT_NE(error.find("\"3 jump " + std::string(73, 'q') + "\"..."), std::string::npos) << error.substr(0, 200);
}

}  // namespace
