// The mission briefing panel: its texts, its empty plate and the goal
// picture of every mission.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/base/sounds.hpp"
#include "menus/menu_scenes.hpp"
#include "missions/menu_mission_description.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// The goal picture of each mission, left to right. Pn is pickup frame n,
// plane/sub/drill a black machine of that form, a text is a label or number
// with its scale, ":" the colon sprite, other sprites name[#frame]@scale.
const char* kPictures[51] = {
    "",
    "3:@0.75 saucer@0.7",
    "P0 P1 P2",
    "enemy_shark@0.7",
    "drill :@0.75 500@0.75",
    "P5",
    "5:@0.75 enemy_drill@0.6",
    "P6",
    "5:@0.75 mine@0.6",
    "P4",
    "1@1 :@1 13@1",
    "50:@0.75 pickup_scrap@1",
    "sub :@0.75 750@0.75",
    "3:@0.75 sub",
    "3:@0.75 enemy_jellyfish@0.7 enemy_jellyfish_blob@0.5 enemy_jellyfish_blob@0.3",
    "plane :@0.75 1500@0.75",
    "P1 P3 P0",
    "10:@0.75 enemy_bullet@0.7",
    "P3 P4 P2 P5",
    "plane :@0.75 2500@0.75",
    "5:@0.5 saucer@0.5 mine@0.5 enemy_shark@0.5 enemy_jellyfish@0.5 enemy_jellyfish_blob@0.35 "
    "enemy_jellyfish_blob@0.2 enemy_drill@0.5 enemy_bullet@0.5",
    "P3 P3",
    "5:@0.75 menu_gadget#2@1",
    "drill :@0.75 1500@0.75",
    "20:@0.75 enemy_shark@0.7",
    "3:@0.75 plane",
    "P0 P0 P2 P3",
    "3500@1",
    "P7 P8",
    "5:@0.75 menu_gadget#3@1",
    "P2 P2",
    "3:@0.75 drill",
    "P0 P1 P2 P4 P4 P5",
    "sub :@0.75 1500@0.75",
    "15:@0.75 saucer_scrap#2@0.6 saucer_scrap#1@0.6 saucer_scrap@0.6 mine@0.6",
    "P0 P3 P3 P4 P5 P5",
    "5:@0.75 menu_gadget#4@1",
    "2:@0.75 P0 P1 P2 P3 P4 P5",
    "20:@0.75 P11",
    "2:@0.75 plane sub drill",
    "172:@0.75 pickup_scrap#3@1",
    "30:@0.75 saucer@0.7",
    "P0 P0 P0",
    "20:@0.75 menu_gadget#9@1",
    "plane :@0.75 2500@0.75",
    "10:@0.75 menu_gadget#8@1",
    "150:@0.75 menu_gadget#4@1 menu_gadget#9@1",
    "P1 P1 P1 P4",
    "30:@0.75 enemy_drill@0.6",
    "P5 P5 P5 P5",
    "boss_icon@1",
};

// Default stream formatting drops trailing zeros, so a scale of 1.0 reads "1" and 0.75 reads
// "0.75", the way the table of pictures spells them.
std::string num(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// Flattens a picture into one line of space-separated words so that it can be compared with its
// entry in kPictures. The order of the parts counts. Their positions and tints are left out, so
// other tests here have to check those.
std::string signature(const std::vector<PictogramElement>& parts) {
  std::string out;
  auto add = [&](const std::string& t) { out += (out.empty() ? "" : " ") + t; };
  for (const PictogramElement& p : parts) {
    using K = PictogramElement::Kind;
    if (p.kind == K::label || p.kind == K::number) {
      add(p.text + "@" + num(p.scale));
    } else if (p.kind == K::colon) {
      // The colon sprite prints as ":@0.75", with a space before it. A label such as "3:" carries
      // its colon inside its text and prints as "3:@0.75", so the table tells the two apart.
      add(":@" + num(p.scale));
    } else if (p.sprite == "pickup_sprite" && p.scale == 0.7) {
      add("P" + std::to_string(p.frame));
    } else if (p.sprite == "machine") {
      // The frame picks the form: 0 is the plane, 1 the submarine, anything else reads as the
      // drill. The scale is not printed; the silhouette tests check it.
      add(p.frame == 0 ? "plane" : p.frame == 1 ? "sub" : "drill");
    } else if (p.sprite.rfind("machine_", 0) == 0) {
      // the overlays of the machine above
    } else {
      // Table names omit the "_sprite" ending, so "enemy_shark_sprite" becomes "enemy_shark" while
      // "menu_gadget" stays whole. The length test comes first because size() - 7 would wrap
      // around on a shorter name.
      std::string name = p.sprite;
      if (name.size() > 7 && name.substr(name.size() - 7) == "_sprite") name.resize(name.size() - 7);
      add(name + (p.frame ? "#" + std::to_string(p.frame) : "") + "@" + num(p.scale));
    }
  }
  return out;
}

// Gives each test a freshly launched game that already stands in the main menu.
struct BriefingTest : ::testing::Test {
  Launch l{menu_config()};
  void SetUp() override {
    l.start();
    to_main_menu(l);
  }
  double cx() { return l.w().view().w / 2; }
  // Builds the picture straight from the mission number, with no panel involved. The row height is
  // 400 and the left margin 230 left of the centre, and the position tests below measure against
  // these same numbers.
  std::vector<PictogramElement> picture(int n) {
    return mission_pictogram(l.w().assets(), l.s(), n, cx(), 400, cx() - 230);
  }
  // A panel of its own, briefing mission_current = m, after one frame.
  menu_mission_description& panel(double m) {
    // Panels already on the screen go first, otherwise their sprites and texts would mix into the
    // counts. The mission is set before the new panel exists, and the frame run at the end puts
    // the panel into the draw list that the tests read.
    l.w().destroy_all<menu_mission_description>();
    l.s().mission_current = m;
    auto& p = l.w().create<menu_mission_description>(cx(), 200);
    l.h->run(1);
    return p;
  }
  int count(const char* sprite) { return l.h->draws().count_sprite(l.w().assets().find_sprite(sprite)); }
};

// The table index is the mission number itself, which is why entry 0 is an empty placeholder and
// the loop starts at 1.
TEST_F(BriefingTest, EveryMissionPicturesItsOwnGoal) {
  for (int n = 1; n <= 50; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(signature(picture(n)), kPictures[n]);
  }
  // The numbers just outside 1 to 50 must give an empty picture, not a neighbour's.
  EXPECT_EQ(picture(0).size(), 0u);
  EXPECT_EQ(picture(51).size(), 0u);
}

// Text is measured from its left edge to its right edge, while a sprite is checked by its point
// alone. The limits are 245 to either side of the centre and 35 above and below the row, so a
// count at the left margin, at -230, still passes.
TEST_F(BriefingTest, PicturesStayInTheSecondRowAndInsideThePlate) {
  const rt::Assets& a = l.w().assets();
  for (int n = 1; n <= 50; ++n) {
    SCOPED_TRACE(n);
    for (const PictogramElement& p : picture(n)) {
      double left = p.x, right = p.x;
      if (p.kind == PictogramElement::Kind::label || p.kind == PictogramElement::Kind::number)
        right = p.x + rt::measure_text(a, l.s().font_numbers, rt::decode_utf8(p.text), p.scale);
      EXPECT_GT(left, cx() - 245) << p.sprite << p.text;
      EXPECT_LT(right, cx() + 245) << p.sprite << p.text;
      EXPECT_GT(p.y, 400 - 35);
      EXPECT_LT(p.y, 400 + 35);
    }
  }
}

// Half the room each element of a picture takes.
double half_room(const PictogramElement& p, const rt::Assets& a, const State& s, bool narrow_machines) {
  switch (p.kind) {
    case PictogramElement::Kind::label:
    case PictogramElement::Kind::number:
      // Half the width, so that text can be treated like a sprite; a caller that starts from the
      // left edge of a text has to add it twice.
      return rt::measure_text(a, s.font_numbers, rt::decode_utf8(p.text), p.scale) / 2;
    case PictogramElement::Kind::colon:
      return 12 * p.scale;
    case PictogramElement::Kind::sprite:
      // The prefix also matches the overlays, which take the room of their machine. The narrow
      // value of 60 fits mission 39, whose machines stand 120 apart and so touch without
      // overlapping.
      if (p.sprite.rfind("machine", 0) == 0) return narrow_machines ? 60 : 80;
      return p.sprite == "menu_gadget" ? 40 : 35;
  }
  return 0;
}

TEST_F(BriefingTest, PictureGroupsAreCentredAndReadLeftToRight) {
  const rt::Assets& a = l.w().assets();
  // Only groups laid out around the centre are listed. Mission 20 is absent because its count is
  // pinned to the left margin, and plain pickup rows have a test of their own.
  for (int n : {1, 3, 4, 6, 10, 11, 12, 13, 14, 17, 22, 24, 27, 34, 38, 39, 40, 46, 50}) {
    SCOPED_TRACE(n);
    std::vector<PictogramElement> parts = picture(n);
    ASSERT_FALSE(parts.empty());
    const PictogramElement& first = parts.front();
    const PictogramElement& last = parts.back();
    bool text_first = first.kind != PictogramElement::Kind::sprite;
    bool text_last = last.kind == PictogramElement::Kind::label || last.kind == PictogramElement::Kind::number;
    // Text and a colon at the start are taken to begin at their x, so that x is already the
    // group's left end. A sprite's x is its middle, so half its room is subtracted.
    double lo = text_first ? first.x : first.x - half_room(first, a, l.s(), n == 39);
    // A closing text runs its full width to the right of x. With x at centre + 20 and a width of
    // 60, half_room gives 30 and the right end is centre + 80.
    double hi = text_last ? last.x + 2 * half_room(last, a, l.s(), false)
                          : last.x + half_room(last, a, l.s(), n == 39);
    EXPECT_NEAR((lo + hi) / 2, cx(), 0.01) << lo - cx() << " .. " << hi - cx();
    // Starts far to the left so that the first part passes the strict comparison.
    double prev = -1e9;
    for (const PictogramElement& p : parts) {
      // These parts may share the x of their neighbour, which the strict comparison would reject.
      // The trailing underscore matters: "machine_" skips the overlays but still lets the body,
      // "machine", be checked.
      if (p.sprite.rfind("machine_", 0) == 0 || p.sprite == "enemy_jellyfish_blob_sprite" ||
          p.sprite == "saucer_scrap_sprite")
        continue;  // drawn at the point of the part before them
      EXPECT_GT(p.x, prev) << p.sprite << p.text;
      prev = p.x;
    }
  }
}

// Applies to pictures that open with a label. Those that open with a number, a sprite or nothing
// are skipped, and the emptiness test must come first because front() needs an element.
TEST_F(BriefingTest, CountsStandLeftOfWhatTheyCount) {
  for (int n = 1; n <= 50; ++n) {
    std::vector<PictogramElement> parts = picture(n);
    if (parts.empty() || parts.front().kind != PictogramElement::Kind::label) continue;
    SCOPED_TRACE(n);
    EXPECT_EQ(parts.front().text.back(), ':');
    for (size_t i = 1; i < parts.size(); ++i) EXPECT_GT(parts[i].x, parts.front().x);
  }
}

// With k pickups the one at index i stands at 70 * (i - (k - 1) / 2) from the centre. For four
// that gives -105, -35, 35 and 105. An even row therefore has no pickup on the centre itself.
TEST_F(BriefingTest, PickupRowsAreSeventyApartAroundTheCentre) {
  struct Case {
    int mission;
    std::vector<double> at;
  } cases[] = {{5, {0}},
               {21, {-35, 35}},
               {2, {-70, 0, 70}},
               {18, {-105, -35, 35, 105}},
               {32, {-175, -105, -35, 35, 105, 175}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    std::vector<PictogramElement> parts = picture(c.mission);
    ASSERT_EQ(parts.size(), c.at.size());
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].x - cx(), c.at[i]);
  }
}

TEST_F(BriefingTest, TheSupplyRowIsSixtyFiveApartFromOneThirtyLeft) {
  // Part 0 is the count and parts 1 to 6 are the pickups. Part 1 stands at -130 and part 6 at -130
  // + 65 * 5 = 195, so the row leans right to leave room for the count.
  std::vector<PictogramElement> parts = picture(37);
  ASSERT_EQ(parts.size(), 7u);
  for (size_t i = 1; i < 7; ++i) EXPECT_EQ(parts[i].x - cx(), -130 + 65.0 * (i - 1));
  EXPECT_EQ(parts.back().x - cx(), 195);
  EXPECT_LT(parts[0].x, parts[1].x - 30) << "the count at the left";
}

// This picture has nine parts, and its count starts at the left margin handed to mission_pictogram
// instead of being centred with the rest.
TEST_F(BriefingTest, TheShowdownCountStandsAtTheLeftMargin) {
  std::vector<PictogramElement> parts = picture(20);
  ASSERT_FALSE(parts.empty());
  EXPECT_EQ(parts.front().x, cx() - 230);
  EXPECT_EQ(parts.front().scale, 0.5);
}

TEST_F(BriefingTest, VerticalShowsTheThreeFormsAHundredTwentyApart) {
  std::vector<double> machines;
  // Comparing the whole name picks the three bodies and leaves out their overlays, which would add
  // more positions.
  for (const PictogramElement& p : picture(39))
    if (p.sprite == "machine") machines.push_back(p.x);
  ASSERT_EQ(machines.size(), 3u);
  EXPECT_EQ(machines[1] - machines[0], 120);
  EXPECT_EQ(machines[2] - machines[1], 120);
}

// The overlays differ by form, and the drill has one fewer than the others. Comparing whole sets
// makes a surplus overlay fail as well as an absent one.
TEST_F(BriefingTest, SilhouettesAreBlackWithTheirFormsOverlays) {
  struct Case {
    int mission;
    std::set<std::string> parts;
  } cases[] = {{25, {"machine", "machine_propeller_on", "machine_animation_plane"}},
               {13, {"machine", "machine_propeller_sub", "machine_animation_sub"}},
               {31, {"machine", "machine_propeller_drill"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    std::set<std::string> seen;
    // A negative value means that no position has been seen yet; the first machine part sets it
    // and the later ones must match it.
    double x = -1;
    for (const PictogramElement& p : picture(c.mission)) {
      if (p.sprite.rfind("machine", 0) != 0) continue;
      seen.insert(p.sprite);
      EXPECT_EQ(p.blend, rt::kBlack) << p.sprite;
      EXPECT_EQ(p.scale, 0.7) << p.sprite;
      // The form of an overlay lies in its sprite name, so its frame stays 0. Only the body
      // chooses its form by frame.
      if (p.sprite != "machine") {
        EXPECT_EQ(p.frame, 0) << p.sprite;
      }
      if (x < 0) x = p.x;
      EXPECT_EQ(p.x, x) << "one point for the machine and its overlays";
    }
    EXPECT_EQ(seen, c.parts);
  }
}

// The paint is set before the panel is made, so a silhouette that took the machine's colours would
// show up here as not black.
TEST_F(BriefingTest, SilhouetteIsDrawnBlackWhateverThePaint) {
  l.s().color_scheme = 3;
  panel(4);
  // Each matching command overwrites the result, so the last drill body drawn decides, and no
  // drill at all leaves it false.
  bool black_drill = false;
  for (const rt::DrawCmd& c : l.h->draws().cmds)
    if (c.sprite == l.w().assets().find_sprite("machine") && c.frame == 2)
      black_drill = c.blend == rt::kBlack && c.xscale == 0.7 && c.pass == rt::Pass::world;
  EXPECT_TRUE(black_drill);
  EXPECT_EQ(count("menu_numbers_colon"), 1);
  const rt::TextRecord* t = l.h->draws().find_text("500");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->font, l.s().font_numbers);
  EXPECT_EQ(t->scale, 0.75);
  EXPECT_EQ(t->halign, rt::HAlign::left);
}

TEST_F(BriefingTest, TextsOfEveryMissionInTheirPlaces) {
  for (int n = 1; n <= 50; ++n) {
    SCOPED_TRACE(n);
    auto& p = panel(n);
    // The name table counts from 0, so mission n is at n - 1. Mission 7 is the exception: its
    // texts are filed under "fishingrod".
    std::string stem = n == 7 ? "fishingrod" : std::string(kMissionNames[static_cast<size_t>(n - 1)]);
    const State& s = l.s();
    const rt::DrawList& d = l.h->draws();
    std::string key = "text_mission_" + stem;
    ASSERT_NE(s.text(key + "_head"), "A") << "the catalogue has the mission";
    EXPECT_TRUE(d.has_text(s.text(key + "_head"), p.x - 168, p.y + 47, rt::HAlign::left));
    EXPECT_TRUE(d.has_text(s.text(key + "_body1"), p.x - 230, p.y + 87, rt::HAlign::left));
    EXPECT_TRUE(d.has_text(s.text(key + "_body2"), p.x - 230, p.y + 113, rt::HAlign::left));
    EXPECT_TRUE(d.has_text(s.text(key + "_foot"), p.x, p.y + 245, rt::HAlign::center));
    EXPECT_EQ(d.find_text(s.text(key + "_head"))->scale, 0.75);
    EXPECT_EQ(d.find_text(s.text(key + "_body1"))->scale, 0.5);
    EXPECT_EQ(d.find_text(s.text(key + "_foot"))->scale, 0.5);
    EXPECT_EQ(d.find_text(s.text(key + "_foot"))->font, s.font_text);
    EXPECT_EQ(count("menu_mission_icon_sprite"), 1);
  }
}

// A number past the last mission gives an empty stem, so no catalogue key can be built from it.
TEST_F(BriefingTest, FishingRodMissionUsesItsOwnStem) {
  EXPECT_EQ(mission_text_stem(7), "fishingrod");
  EXPECT_EQ(mission_text_stem(1), "ufohunt");
  EXPECT_EQ(mission_text_stem(50), "final");
  EXPECT_EQ(mission_text_stem(51), "");
  panel(7);
  EXPECT_NE(l.h->draws().find_text(l.s().text("text_mission_fishingrod_head")), nullptr);
}

TEST_F(BriefingTest, NoMissionLeavesThePlateEmpty) {
  // 7.5 lies inside the range but is not a whole number. It must leave the plate empty and not be
  // cut down to mission 7.
  for (double m : {51.0, 0.0, 77.0, 7.5}) {
    SCOPED_TRACE(m);
    auto& p = panel(m);
    for (const char* piece : {"menu_plate_head_sprite", "menu_plate_bottom_sprite"}) EXPECT_EQ(count(piece), 1);
    EXPECT_EQ(count("menu_plate_row1_sprite"), 2);
    EXPECT_EQ(count("menu_mission_icon_sprite"), 0);
    // Texts elsewhere on the menu are allowed. Only the area of the plate, 512 wide and 282 high
    // from the panel's point at its top centre, has to be free of them.
    for (const rt::TextRecord& t : l.h->draws().texts)
      EXPECT_FALSE(t.x > p.x - 256 && t.x < p.x + 256 && t.y > p.y && t.y < p.y + 282) << t.utf8;
  }
}

TEST_F(BriefingTest, ThePlateIsDrawnFromItsPiecesAtItsPlace) {
  auto& p = panel(3);
  const rt::Assets& a = l.w().assets();
  struct Piece {
    const char* sprite;
    double dy;
  } pieces[] = {{"menu_plate_head_sprite", 0},
                {"menu_plate_row1_sprite", 78},
                {"menu_plate_row1_sprite", 148},
                {"menu_plate_bottom_sprite", 218}};
  // The row piece is used twice, at 78 and 70 lower at 148, so each piece is looked for by sprite
  // and place together. A count by sprite alone would miss two rows drawn on top of each other.
  for (const Piece& pc : pieces) {
    bool found = false;
    for (const rt::DrawCmd& c : l.h->draws().cmds)
      found = found || (c.sprite == a.find_sprite(pc.sprite) && c.x == p.x && c.y == p.y + pc.dy);
    EXPECT_TRUE(found) << pc.sprite << " at y + " << pc.dy;
  }
}

TEST_F(BriefingTest, MissionScreenBriefsTheComingMissionWithOnePlateSound) {
  l.s().mission_current = 12;
  // Clears the sounds made on the way to the main menu, so that the counts below start at the tap.
  l.h->audio().clear_log();
  tap_on<menu_button_mission>(l);
  l.h->run(3);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  EXPECT_NE(l.h->draws().find_text(l.s().text("text_mission_submarine_head")), nullptr);
  // A sound played again on later frames would raise the count during this stretch.
  l.h->run(30);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1) << "once, at its creation";
  EXPECT_FALSE(l.w().first<menu_mission_description>()->pausable);
}

}  // namespace
}  // namespace game
