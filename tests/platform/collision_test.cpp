// Collisions: contacts fixed for the frame and dispatched in a set order,
// shapes (boxes, limited precise masks) under rotation and mirroring, and the
// pixel-centre rule at exact edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fixture.hpp"

namespace {

using fixture::journal;
using fixture::TestWorld;

// ---- dispatch: destruction inside handlers ----

struct rival;

// Two rivals touch each other; what each does in its handler is set by the test.
enum class Reaction { nothing, destroy_self, destroy_partner };

// A touching pair is dispatched from both sides, each rival running hit with the other as partner.
// The note is written before the reaction, so it records whether the partner was alive when the
// handler began and not what this handler then did to it.
struct rival : rt::Entity<rival> {
  static void declare(rt::TypeDecl<rival>& d) { d.name("rival").on_collision<rival>(&rival::hit); }
  std::string tag;
  Reaction reaction = Reaction::nothing;
  void hit(rival& other) {
    journal(world()).note(tag + " hits " + other.tag + (other.alive() ? "" : " (dead)"));
    if (reaction == Reaction::destroy_self) destroy();
    if (reaction == Reaction::destroy_partner) other.destroy();
  }
};

// One pair of reactions with the journal it must leave, line by line in order.
struct DispatchCase {
  const char* name;
  Reaction older, younger;
  std::vector<std::string> lines;
};

// GoogleTest finds this by the argument's type and prints the case's name where it would otherwise
// print the raw bytes of the struct.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class ContactDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ContactDispatch, ContactsAreFixedBeforeAnyHandlerRuns) {
  const DispatchCase& c = GetParam();
  TestWorld tw;
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 10, 10));
  rt::World& w = tw.launch();
  // The older rival is created first, and that alone puts its handler first. The boxes cover 0 to
  // 10 and 5 to 15 on both axes, so they overlap by 5 x 5 pixels.
  rival& older = w.create<rival>(0, 0);
  rival& younger = w.create<rival>(5, 5);
  older.tag = "older";
  younger.tag = "younger";
  older.sprite = younger.sprite = box;
  older.reaction = c.older;
  younger.reaction = c.younger;
  tw.run();
  EXPECT_EQ(tw.events.lines(), c.lines);
}

// A destroyed rival no longer runs its own handler, but it is still handed to a living partner
// whose contact was already fixed. So when the older destroys itself the younger still hits it,
// marked dead, and when the older destroys the younger only one line is left. The lambda turns
// each name into part of the test's name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Collisions, ContactDispatch,
    ::testing::Values(
        DispatchCase{"NobodyDies", Reaction::nothing, Reaction::nothing, {"older hits younger", "younger hits older"}},
        DispatchCase{"OlderDestroysItself",
                     Reaction::destroy_self,
                     Reaction::nothing,
                     {"older hits younger", "younger hits older (dead)"}},
        DispatchCase{"OlderDestroysTheYounger", Reaction::destroy_partner, Reaction::nothing, {"older hits younger"}},
        DispatchCase{"BothDestroyThemselves",
                     Reaction::destroy_self,
                     Reaction::destroy_self,
                     {"older hits younger", "younger hits older (dead)"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& i) { return std::string(i.param.name); });

// ---- dispatch order: handlers and partners ----

struct rock : rt::Entity<rock> {
  static void declare(rt::TypeDecl<rock>& d) { d.name("rock"); }
  std::string tag;
};
struct plank : rt::Entity<plank> {
  static void declare(rt::TypeDecl<plank>& d) { d.name("plank"); }
  std::string tag;
};

// Declares its rock handler first although every plank is older than every rock.
struct magnet : rt::Entity<magnet> {
  static void declare(rt::TypeDecl<magnet>& d) {
    d.name("magnet").on_collision<rock>(&magnet::hit_rock).on_collision<plank>(&magnet::hit_plank);
  }
  void hit_rock(rock& r) { journal(world()).note("rock " + r.tag); }
  void hit_plank(plank& p) { journal(world()).note("plank " + p.tag); }
};

// One handler for two partner types.
struct sweeper : rt::Entity<sweeper> {
  // The handler takes the common base rt::Instance, because one function has to accept both
  // partner types.
  static void declare(rt::TypeDecl<sweeper>& d) { d.name("sweeper").on_collision<rock, plank>(&sweeper::hit); }
  void hit(rt::Instance& other) {
    // The type is compared before the cast since static_cast checks nothing at run time. Treating
    // whatever is not a rock as a plank holds only while those two are the types declared for this
    // handler.
    const std::string& tag = other.type() == rock::type_id() ? static_cast<rock&>(other).tag
                                                             : static_cast<plank&>(other).tag;
    journal(world()).note(other.type_name() + " " + tag);
  }
};

TEST(Collisions, HandlersRunInDeclarationOrderAndPartnersInCreationOrder) {
  TestWorld tw;
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 10, 10));
  rt::World& w = tw.launch();
  plank& p = w.create<plank>(2, 2);
  p.tag = "p";
  rock& r1 = w.create<rock>(4, 4);
  r1.tag = "r1";
  rock& r2 = w.create<rock>(0, 0);  // made later, placed first
  r2.tag = "r2";
  w.create<magnet>(1, 1);
  for (rt::Instance* i : std::vector<rt::Instance*>{&p, &r1, &r2}) i->sprite = box;
  w.first<magnet>()->sprite = box;
  tw.run();
  // The plank is the oldest partner yet comes last, because the rock handler was declared first.
  // Between the rocks creation decides: r1 leads although r2 lies further up and to the left.
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"rock r1", "rock r2", "plank p"}));
}

TEST(Collisions, OneHandlerForSeveralTypesSeesAllPartnersInCreationOrder) {
  TestWorld tw;
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 10, 10));
  rt::World& w = tw.launch();
  // Rocks and planks are made in turn, so partners grouped by type would give a, c, b and fail.
  // The sweeper is made last, which shows that partners need not be younger than the one that
  // handles them.
  rock& r = w.create<rock>(3, 0);
  r.tag = "a";
  plank& p = w.create<plank>(0, 3);
  p.tag = "b";
  rock& r2 = w.create<rock>(3, 3);
  r2.tag = "c";
  plank& far = w.create<plank>(300, 300);
  far.tag = "far";
  sweeper& s = w.create<sweeper>(0, 0);
  for (rt::Instance* i : std::vector<rt::Instance*>{&r, &p, &r2, &far, &s}) i->sprite = box;
  tw.run();
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"rock a", "plank b", "rock c"}));
}

// ---- debris made in the collision phase ----

struct wall;
// Debris and wall each have a handler for the other, so a contact between them leaves two lines,
// and each line carries the frame it happened in.
struct debris : rt::Entity<debris> {
  static void declare(rt::TypeDecl<debris>& d) { d.name("debris").on_collision<wall>(&debris::hit); }
  void hit(wall&) { journal(world()).note(fixture::line("debris-hit", "wall", world().frame())); }
};

struct wall : rt::Entity<wall> {
  static void declare(rt::TypeDecl<wall>& d) { d.name("wall").on_collision<debris>(&wall::hit); }
  void hit(debris&) { journal(world()).note(fixture::line("wall-hit", "debris", world().frame())); }
};

// The bomb keeps touching the wall and notes it every frame, but burst lets it make debris only
// once. The note comes before that check, so later contacts still show in the journal.
struct bomb : rt::Entity<bomb> {
  static void declare(rt::TypeDecl<bomb>& d) { d.name("bomb").on_collision<wall>(&bomb::hit); }
  bool burst = false;
  void hit(wall&) {
    journal(world()).note(fixture::line("bomb-hit", "wall", world().frame()));
    if (burst) return;
    burst = true;
    // The debris gets the bomb's own place and sprite, so it overlaps the wall from the moment it
    // exists and only the fixed contact list can keep it from colliding.
    world().create<debris>(x, y).sprite = sprite;
  }
};

TEST(Collisions, DebrisMadeInTheCollisionPhaseTouchesNothingUntilTheNextFrame) {
  TestWorld tw;
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 10, 10));
  rt::World& w = tw.launch();
  w.create<bomb>(0, 0).sprite = box;
  w.create<wall>(2, 2).sprite = box;
  tw.run(2);
  // Frame 0 has the bomb's contact alone, though the debris is made during it. In frame 1 the
  // handlers run in the creation order of their owners: bomb, wall, then debris.
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"bomb-hit wall 0", "bomb-hit wall 1", "wall-hit debris 1",
                                                         "debris-hit wall 1"}));
}

// ---- who can collide at all ----

struct seeker;
struct target : rt::Entity<target> {};
struct seeker : rt::Entity<seeker> {
  static void declare(rt::TypeDecl<seeker>& d) { d.name("seeker").on_collision<target>(&seeker::hit); }
  int hits = 0;
  void hit(target&) { ++hits; }
};

// The four switches are independent, and hit is the expected answer for both the handler and the
// direct query.
struct PresenceCase {
  const char* name;
  bool seeker_visible, target_visible, target_has_sprite, seeker_has_sprite;
  bool hit;
};

void PrintTo(const PresenceCase& c, std::ostream* os) { *os << c.name; }

class CollisionPresence : public ::testing::TestWithParam<PresenceCase> {};

// The boxes at (0, 0) and (4, 4) always overlap in place, so only the switches can change the
// result. It is asked twice, once through the count of handler calls in a frame and once through
// collides after it, and the two must agree.
TEST_P(CollisionPresence, VisibilityDoesNotMatterAndNoSpriteNeverCollides) {
  const PresenceCase& c = GetParam();
  TestWorld tw;
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 10, 10));
  rt::World& w = tw.launch();
  seeker& s = w.create<seeker>(0, 0);
  target& t = w.create<target>(4, 4);
  s.visible = c.seeker_visible;
  t.visible = c.target_visible;
  s.sprite = c.seeker_has_sprite ? box : rt::kNoSprite;
  t.sprite = c.target_has_sprite ? box : rt::kNoSprite;
  tw.run();
  EXPECT_EQ(s.hits, c.hit ? 1 : 0);
  EXPECT_EQ(w.collides<target>(s), c.hit);
}

// Hiding either side changes nothing, while a missing sprite on either side is enough to prevent
// the hit, since there is then no shape to compare.
INSTANTIATE_TEST_SUITE_P(Collisions, CollisionPresence,
                         ::testing::Values(PresenceCase{"BothVisible", true, true, true, true, true},
                                           PresenceCase{"TargetInvisible", true, false, true, true, true},
                                           PresenceCase{"SeekerInvisible", false, true, true, true, true},
                                           PresenceCase{"TargetWithoutSprite", true, true, false, true, false},
                                           PresenceCase{"SeekerWithoutSprite", true, true, true, false, false},
                                           PresenceCase{"InvisibleWithoutSprite", false, false, false, true, false}),
                         [](const ::testing::TestParamInfo<PresenceCase>& i) { return std::string(i.param.name); });

// ---- shapes: the machine's limited precise mask, rotation, mirroring ----

// A one-pixel probe: at (x, y) it covers exactly the world pixel (x, y).
struct dot : rt::Entity<dot> {};
// Counts its contacts with dots; with a single dot in the world the count after one frame is 0 or
// 1.
struct hull : rt::Entity<hull> {
  static void declare(rt::TypeDecl<hull>& d) { d.name("hull").on_collision<dot>(&hull::hit); }
  int hits = 0;
  void hit(dot&) { ++hits; }
};

struct ShapeCase {
  const char* name;
  bool machine;  // the machine sprite, else a 40 x 10 opaque box
  double x, y, xscale, angle;
  int px, py;  // the world pixel probed
  bool hit;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeContact : public ::testing::TestWithParam<ShapeCase> {};

// One pixel is probed per case, so a hit means the shape covers that very pixel. Scale and angle
// are set before the frame runs, because contacts are worked out from the values found in it.
TEST_P(ShapeContact, ProbedPixelCollidesOnlyWhereTheShapeIs) {
  const ShapeCase& c = GetParam();
  TestWorld tw;
  rt::SpriteId shape = c.machine ? fixture::add_machine_sprite(tw.assets)
                                 : tw.assets.add_sprite(fixture::box_sprite("bar", 40, 10));
  rt::SpriteId pixel = tw.assets.add_sprite(fixture::box_sprite("pixel", 1, 1));
  rt::World& w = tw.launch();
  hull& h = w.create<hull>(c.x, c.y);
  h.sprite = shape;
  // A scale of -1 mirrors about the sprite's origin and not about its middle, so the shape moves
  // to the other side of x.
  h.image_xscale = c.xscale;
  h.image_angle = c.angle;
  w.create<dot>(c.px, c.py).sprite = pixel;
  tw.run();
  EXPECT_EQ(h.hits, c.hit ? 1 : 0);
}

using M = fixture::MachineLayout;

// The bar's hits all probe the same point of it, about 20 along and 5 down. Plain that is (120,
// 105); turned by 90 it is (100 + 5, 100 - 20) = (105, 80), by 180 (80, 95), by 270 (95, 120), and
// mirrored (80, 105). The misses probe where the bar would be without the turn or mirror, or the
// other way round. For the machine turned at (0, 300), world (40, 250) is frame (50, 40) in the
// hull, while (40, 195) is frame (105, 40) in the window.
INSTANTIATE_TEST_SUITE_P(
    Collisions, ShapeContact,
    ::testing::Values(
        // The machine at (0, 0): opaque everywhere, colliding only inside the
        // hull box and outside its window.
        ShapeCase{"MachineLeftOfBox", true, 0, 0, 1, 0, M::box_l - 1, 40, false},
        ShapeCase{"MachineRightOfBox", true, 0, 0, 1, 0, M::box_r + 1, 40, false},
        ShapeCase{"MachineAboveBox", true, 0, 0, 1, 0, 100, M::box_t - 1, false},
        ShapeCase{"MachineBelowBox", true, 0, 0, 1, 0, 100, M::box_b + 1, false},
        ShapeCase{"MachineFarCorner", true, 0, 0, 1, 0, 2, 2, false},
        ShapeCase{"MachineBoxTopLeft", true, 0, 0, 1, 0, M::box_l, M::box_t, true},
        ShapeCase{"MachineBoxBottomRight", true, 0, 0, 1, 0, M::box_r, M::box_b, true},
        ShapeCase{"MachineWindow", true, 0, 0, 1, 0, 100, 40, false},
        ShapeCase{"MachineJustLeftOfWindow", true, 0, 0, 1, 0, M::window_l - 1, 40, true},
        ShapeCase{"MachineJustRightOfWindow", true, 0, 0, 1, 0, M::window_r + 1, 40, true},
        // Turned 90 degrees at (0, 300): frame (u, v) lands on world (v, 300 - u).
        ShapeCase{"MachineTurnedHull", true, 0, 300, 1, 90, 40, 250, true},
        ShapeCase{"MachineTurnedWindow", true, 0, 300, 1, 90, 40, 195, false},
        ShapeCase{"MachineTurnedOutsideBox", true, 0, 300, 1, 90, 40, 295, false},
        ShapeCase{"MachineTurnedWhereUnturnedHullWas", true, 0, 300, 1, 90, 100, 320, false},
        // Mirrored at (300, 0): frame u lands on world 300 - u.
        ShapeCase{"MachineMirroredHull", true, 300, 0, -1, 0, 250, 40, true},
        ShapeCase{"MachineMirroredWindow", true, 300, 0, -1, 0, 195, 40, false},
        ShapeCase{"MachineMirroredOutsideBox", true, 300, 0, -1, 0, 295, 40, false},
        ShapeCase{"MachineMirroredWhereUnmirroredHullWas", true, 300, 0, -1, 0, 350, 40, false},
        // A 40 x 10 bar at (100, 100), origin at its top-left corner.
        ShapeCase{"BarPlain", false, 100, 100, 1, 0, 120, 105, true},
        ShapeCase{"BarPlainAbove", false, 100, 100, 1, 0, 105, 80, false},
        ShapeCase{"BarTurned90", false, 100, 100, 1, 90, 105, 80, true},
        ShapeCase{"BarTurned90LeftBehind", false, 100, 100, 1, 90, 120, 105, false},
        ShapeCase{"BarTurned270", false, 100, 100, 1, 270, 95, 120, true},
        ShapeCase{"BarTurned180", false, 100, 100, 1, 180, 80, 95, true},
        ShapeCase{"BarMirrored", false, 100, 100, -1, 0, 80, 105, true},
        ShapeCase{"BarMirroredLeftBehind", false, 100, 100, -1, 0, 120, 105, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

TEST(Collisions, TransparentPixelsOfAPreciseMaskDoNotCollide) {
  // A 20 x 20 ring: the hole is transparent and the mask is precise.
  TestWorld tw;
  rt::SpriteId ring = tw.assets.add_sprite(fixture::holed_sprite("ring", 20, 20, 5, 5, 14, 14));
  rt::SpriteId pixel = tw.assets.add_sprite(fixture::box_sprite("pixel", 1, 1));
  rt::World& w = tw.launch();
  hull& h = w.create<hull>(0, 0);
  h.sprite = ring;
  dot& d = w.create<dot>(10, 10);
  d.sprite = pixel;
  tw.run();
  EXPECT_EQ(h.hits, 0);
  // Column 4 is the last one before the hole, so the dot now lies on the ring. The count goes from
  // 0 to 1, which shows that contacts are worked out afresh in each frame from the current
  // positions.
  d.x = 4;
  tw.run();
  EXPECT_EQ(h.hits, 1);
}

// ---- the pixel-centre rule at exact edges ----

struct lefty;
struct righty : rt::Entity<righty> {};
// Only this side has a handler, so each touching pair counts once and hits can be compared with 0
// or 1.
struct lefty : rt::Entity<lefty> {
  static void declare(rt::TypeDecl<lefty>& d) { d.name("lefty").on_collision<righty>(&lefty::hit); }
  int hits = 0;
  void hit(righty&) { ++hits; }
};

// The expected answer is the same for both mask kinds and for either box holding the handler.
struct EdgeCase {
  double x, y;  // of the second 10 x 10 box; the first is at (0, 0)
  bool touch;
};

TEST(Collisions, TwoBoxesTouchOnlyWhenAPixelCentreLiesInBoth) {
  // A world pixel belongs to a box when its centre (i + 0.5) lies inside it,
  // left and top edges included, right and bottom edges not. So boxes meeting
  // at an edge share no pixel, and a box moved left from 10 takes pixel 9
  // only once its left edge reaches 9.5.
  const EdgeCase cases[] = {
      {10, 0, false},    {9.6, 0, false},  {9.5, 0, true},   {9.4, 0, true},     {0, 10, false},
      {0, 9.6, false},   {0, 9.5, true},   {-10, 0, false},  {-9.6, 0, false},   {-9.5, 0, false},
      {-9.4, 0, true},   {0, -9.5, false}, {10, 10, false},  {9.5, 9.5, true},   {9.5, 9.6, false},
      {0.3, 0.7, true},
  };
  // At 9.5 the moved box includes the centre of pixel 9, and at 9.6 it starts past it. The other
  // side is not the mirror image: at -9.5 the box ends at 0.5, the centre of pixel 0, and leaves
  // it out, so it touches only from -9.4. Both axes must agree, so (9.5, 9.6) is a miss.
  for (bool precise : {false, true}) {
    for (bool swapped : {false, true}) {
      for (const EdgeCase& c : cases) {
        SCOPED_TRACE(std::string(precise ? "precise masks" : "boxes") + (swapped ? ", handler on the moved box" : "") +
                     ", moved box at x=" + std::to_string(c.x) + " y=" + std::to_string(c.y));
        TestWorld tw;
        // Each of the 2 x 2 x 16 combinations runs in its own world, so no box or count is left
        // from the one before.
        rt::Sprite s = fixture::box_sprite("square", 10, 10);
        // The square is opaque throughout, so a precise mask covers the same pixels as the box and
        // has to give the same answers.
        if (precise) s.mask_kind = rt::MaskKind::precise;
        rt::SpriteId square = tw.assets.add_sprite(s);
        rt::World& w = tw.launch();
        // The lefty is created first either way; swapping changes only which of the two stands at
        // the moved position.
        lefty& a = swapped ? w.create<lefty>(c.x, c.y) : w.create<lefty>(0, 0);
        righty& b = swapped ? w.create<righty>(0, 0) : w.create<righty>(c.x, c.y);
        a.sprite = b.sprite = square;
        tw.run();
        EXPECT_EQ(a.hits, c.touch ? 1 : 0);
      }
    }
  }
}

}  // namespace
