// The frame loop: creation with a motion, which instances each phase walks,
// destruction during a frame, access through a type name, and room restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/fixture.hpp"

namespace {

using fixture::journal;
using fixture::line;

// ---- creation with a motion ----

struct launched : rt::Entity<launched> {
  // Starts at a value the test does not expect, so an on_create that is skipped shows up as -1
  // instead of 0.
  double speed_in_create = -1;
  double h_after = 0, v_after = 0, g_after = 0;
  void on_create() override {
    speed_in_create = speed();
    // These speeds are what a creation without a motion keeps; a given motion overwrites both.
    // Gravity is not part of a motion and stays 1 either way.
    hspeed = 5;
    vspeed = 3;
    gravity = 1;
  }
  void on_after_create() override {
    h_after = hspeed;
    v_after = vspeed;
    g_after = gravity;
  }
};

struct MotionCase {
  const char* name;
  // No motion and a motion of speed 0 are different things: nullopt leaves the 5 and 3 from
  // on_create, while Motion{0, 45} sets both speeds to 0.
  std::optional<rt::Motion> motion;
  // Expected speeds with y pointing down: 4 at 90 degrees is h 0, v -4. A negative speed goes
  // against its direction, so -8 at 180 degrees gives h +8.
  double h, v;
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class CreateWithMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(CreateWithMotion, MotionReplacesSpeedsButKeepsGravity) {
  const MotionCase& c = GetParam();
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  launched& l = w.create<launched>(10, 20, c.motion);
  EXPECT_EQ(l.speed_in_create, 0) << "the creation motion is applied after on_create";
  // Exact: the directions are multiples of 90 degrees.
  EXPECT_EQ(l.hspeed, c.h);
  EXPECT_EQ(l.vspeed, c.v);
  EXPECT_EQ(l.gravity, 1);
  EXPECT_EQ(l.h_after, c.h) << "on_after_create sees the final motion";
  EXPECT_EQ(l.v_after, c.v);
  EXPECT_EQ(l.g_after, 1);
  // One frame moves the instance by its speeds first and adds gravity afterwards. That is why y
  // changes by c.v alone while vspeed already reads c.v + 1.
  tw.run();
  EXPECT_EQ(l.x, 10 + c.h);
  EXPECT_EQ(l.y, 20 + c.v);
  EXPECT_EQ(l.vspeed, c.v + 1);
}

INSTANTIATE_TEST_SUITE_P(World, CreateWithMotion,
                         ::testing::Values(MotionCase{"NoMotion", std::nullopt, 5, 3},
                                           MotionCase{"Up4", rt::Motion{4, 90}, 0, -4},
                                           MotionCase{"Minus8Left", rt::Motion{-8, 180}, 8, 0},
                                           MotionCase{"Down10", rt::Motion{10, 270}, 0, 10},
                                           MotionCase{"Right3", rt::Motion{3, 0}, 3, 0},
                                           MotionCase{"Still", rt::Motion{0, 45}, 0, 0}),
                         [](const ::testing::TestParamInfo<MotionCase>& i) { return std::string(i.param.name); });

// ---- which phases see an instance created during a frame ----

// Notes every phase it joins.
struct newcomer : rt::Entity<newcomer> {
  static void declare(rt::TypeDecl<newcomer>& d) { d.name("newcomer"); }
  // Entries take the form "step new 1", with the world's frame at the end, so the log shows both
  // the phase and the frame it was joined in.
  void note(const char* what) { journal(world()).note(line(what, "new", world().frame())); }
  void on_begin_step() override { note("begin"); }
  void on_step() override { note("step"); }
  void on_end_step() override { note("end"); }
  void on_draw(rt::Draw& d) override {
    note("draw");
    d.self(*this);
  }
};

// Exists to be touched: without something to overlap, the spawner's collision handler would not
// run.
struct post : rt::Entity<post> {
  static void declare(rt::TypeDecl<post>& d) { d.name("post"); }
};

// Makes a newcomer in the chosen phase of frame 1.
struct spawner : rt::Entity<spawner> {
  static void declare(rt::TypeDecl<spawner>& d) { d.name("spawner").on_collision<post>(&spawner::hit); }
  // None of the handlers passes idle to maybe(), so a spawner left at this value makes nothing.
  rt::Phase when = rt::Phase::idle;
  rt::SpriteId newcomer_sprite = rt::kNoSprite;
  // Also serves as the latch that keeps a second handler call in frame 1 from making another
  // newcomer.
  newcomer* made = nullptr;
  void maybe(rt::Phase p) {
    // Frame 0 is left out so that the test can first check that nothing has been made, and frame 1
    // is late enough for timer 0 to have fired.
    if (p != when || made || world().frame() != 1) return;
    made = &world().create<newcomer>(100, 100);
    made->sprite = newcomer_sprite;
    // The motion and animation speed are set after creation, still inside the spawning phase. A
    // later motion phase then takes x from 100 to 103, and a later animation phase takes
    // image_index from 0 to 1.
    made->hspeed = 3;
    made->image_speed = 1;
  }
  void on_begin_step() override { maybe(rt::Phase::begin_step); }
  void on_timer(int) override { maybe(rt::Phase::timers); }
  void on_touch_press() override { maybe(rt::Phase::touch); }
  void on_back_key() override { maybe(rt::Phase::back); }
  void on_step() override { maybe(rt::Phase::step); }
  void hit(post&) { maybe(rt::Phase::collisions); }
  void on_end_step() override { maybe(rt::Phase::end_step); }
  void on_animation_end() override { maybe(rt::Phase::animation); }
};

struct SpawnCase {
  const char* name;
  rt::Phase phase;
  std::vector<std::string> seen;  // the newcomer's phases in frame 1
  bool moved, animated;
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class CreatedDuringFrame : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(CreatedDuringFrame, JoinsOnlyThePhasesThatBeginAfterIt) {
  const SpawnCase& c = GetParam();
  fixture::TestWorld tw;
  // Four animation frames let the newcomer's index reach 1 without wrapping round to 0, which
  // would look like no animation at all.
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 20, 20, 0, 0, 4));
  rt::SpriteId blip = tw.assets.add_sprite(fixture::box_sprite("blip", 20, 20));
  rt::World& w = tw.launch();
  spawner& s = w.create<spawner>(0, 0);
  s.when = c.phase;
  s.sprite = blip;
  s.newcomer_sprite = box;
  s.image_speed = 1;  // one frame: its animation ends every frame
  // Set before frame 0, the timer fires in frame 1, the frame in which the spawner may act.
  s.timers.set(0, 1);
  // At (5, 5) the 20 by 20 box overlaps the spawner's own box at (0, 0), so the collision handler
  // is called.
  w.create<post>(5, 5).sprite = box;
  tw.run();
  ASSERT_EQ(s.made, nullptr);

  rt::InputFrame in;
  // The input sets off the touch and back handlers together, with the press at (10, 10) inside the
  // spawner's box. One scene thus serves all cases, and s.when alone picks the phase that spawns.
  in.pressed = in.held = true;
  in.x = in.y = 10;
  in.back = true;
  tw.run_with(in);
  ASSERT_NE(s.made, nullptr);
  EXPECT_EQ(tw.events.lines(), c.seen);
  // The motion phase lies between step and collisions: a newcomer made in a step still moves in
  // that frame, one made in a collision does not.
  EXPECT_EQ(s.made->x, c.moved ? 103 : 100);
  EXPECT_EQ(s.made->image_index, c.animated ? 1 : 0);

  tw.events.clear();
  tw.run();
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"begin new 2", "step new 2", "end new 2", "draw new 2"}))
      << "from the next frame on it joins every phase";
}

// The lists shrink as the spawning phase gets later. A newcomer from a step misses the step phase
// already under way, and one from the end step is only drawn. One from the animation phase sees
// nothing, since drawing comes before it.
INSTANTIATE_TEST_SUITE_P(
    World, CreatedDuringFrame,
    ::testing::Values(
        SpawnCase{"InBeginStep", rt::Phase::begin_step, {"step new 1", "end new 1", "draw new 1"}, true, true},
        SpawnCase{"InTimer", rt::Phase::timers, {"step new 1", "end new 1", "draw new 1"}, true, true},
        SpawnCase{"InTouchPress", rt::Phase::touch, {"step new 1", "end new 1", "draw new 1"}, true, true},
        SpawnCase{"InBackKey", rt::Phase::back, {"step new 1", "end new 1", "draw new 1"}, true, true},
        SpawnCase{"InStep", rt::Phase::step, {"end new 1", "draw new 1"}, true, true},
        SpawnCase{"InCollision", rt::Phase::collisions, {"end new 1", "draw new 1"}, false, true},
        SpawnCase{"InEndStep", rt::Phase::end_step, {"draw new 1"}, false, true},
        SpawnCase{"InAnimation", rt::Phase::animation, {}, false, false}),
    [](const ::testing::TestParamInfo<SpawnCase>& i) { return std::string(i.param.name); });

// ---- destruction during a frame ----

struct victim;

struct watcher : rt::Entity<watcher> {
  // Both sides of the pair register a handler, so a touch is reported once by the watcher and once
  // by the victim. The test can then see that neither is called after the destruction.
  static void declare(rt::TypeDecl<watcher>& d) { d.name("watcher").on_collision<victim>(&watcher::hit); }
  void hit(victim&) { journal(world()).note(line("watcher-hit", "victim", world().frame())); }
};

struct victim : rt::Entity<victim> {
  static void declare(rt::TypeDecl<victim>& d) { d.name("victim").on_collision<watcher>(&victim::hit); }
  // Part of the victim's log entries, as in "step victim2 1", which tells the doomed victim from
  // the one that stays.
  int id = 0;
  void note(const char* what) { journal(world()).note(line(what, "victim" + std::to_string(id), world().frame())); }
  void hit(watcher&) { note("hit"); }
  void on_step() override { note("step"); }
  void on_end_step() override { note("end"); }
  void on_draw(rt::Draw& d) override {
    note("draw");
    d.self(*this);
  }
  void on_animation_end() override { note("anim"); }
  void on_destroy() override { note("destroy"); }
};

// Destroys the first victim in its step and looks at what is left at once.
struct killer : rt::Entity<killer> {
  victim* target = nullptr;
  // The -1 marks a step that has not run; a plain 0 could be taken for an empty result.
  int count_after = -1, each_after = -1;
  victim* first_after = nullptr;
  void on_step() override {
    if (world().frame() != 1) return;
    // The destroy handler runs inside this call, and the queries below follow in the same step.
    // They must leave the dead victim out at once, not from the next frame on.
    target->destroy();
    count_after = world().count<victim>();
    first_after = world().first<victim>();
    each_after = 0;
    world().each<victim>([this](victim&) { ++each_after; });
  }
};

// Made after the victims: reads the destroyed one's fields late in the frame.
struct reader : rt::Entity<reader> {
  victim* target = nullptr;
  int id_seen = 0;
  double x_seen = 0;
  bool alive_seen = true;
  // The end step comes well after the killer's step in the same frame, so these reads go to an
  // instance that is already destroyed. They rely on its memory being kept until the frame is
  // over.
  void on_end_step() override {
    if (world().frame() != 1) return;
    id_seen = target->id;
    x_seen = target->x;
    alive_seen = target->alive();
  }
};

TEST(World, DestroyedInStepLeavesEveryLaterPhaseAtOnce) {
  fixture::TestWorld tw;
  // With two animation frames at speed 1 the animation ends in every second frame: index 1 after
  // frame 0, 2 after frame 1. So frame 1 has an "anim" entry for the surviving victim.
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 20, 20, 0, 0, 2));
  rt::World& w = tw.launch();
  // Creation order matters here. The killer steps before the victims, and the reader comes after
  // them.
  killer& k = w.create<killer>(0, 0);
  victim& doomed = w.create<victim>(40, 0);
  doomed.id = 1;
  victim& other = w.create<victim>(200, 0);
  other.id = 2;
  for (victim* v : {&doomed, &other}) {
    v->sprite = box;
    v->image_speed = 1;
  }
  w.create<watcher>(45, 5).sprite = box;  // touches the doomed one only
  reader& r = w.create<reader>(0, 0);
  k.target = r.target = &doomed;

  // Frame 0 proves that the pair really touches. Without it, a missing collision in frame 1 would
  // prove nothing.
  tw.run();
  ASSERT_TRUE(tw.events.has("hit victim1 0") && tw.events.has("watcher-hit victim 0"))
      << "the doomed victim and the watcher touch";
  tw.events.clear();
  tw.run();

  // The killer is older, so the doomed victim dies before its own step; after
  // that it joins no phase of the frame, collisions included.
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"destroy victim1 1", "step victim2 1", "end victim2 1",
                                                         "draw victim2 1", "anim victim2 1"}));
  EXPECT_EQ(k.count_after, 1);
  // The doomed victim was the older of the two, so first() has to move on to the next live one.
  EXPECT_EQ(k.first_after, &other);
  EXPECT_EQ(k.each_after, 1);
  EXPECT_EQ(r.id_seen, 1) << "the memory stays valid to the end of the frame";
  EXPECT_EQ(r.x_seen, 40);
  EXPECT_FALSE(r.alive_seen);
  EXPECT_EQ(w.count<victim>(), 1);

  // Three more frames make sure that the dead victim does not come back into a phase once the
  // frame of its destruction is over.
  tw.events.clear();
  tw.run(3);
  for (const std::string& l : tw.events.lines()) EXPECT_EQ(l.find("victim1"), std::string::npos) << l;
}

TEST(World, DestroyingTwiceRunsTheDestroyHandlerOnce) {
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  victim& v = w.create<victim>(0, 0);
  v.id = 7;
  v.destroy();
  // No frame has ended since the first call, so the reference is still good. The second call must
  // notice that the victim is already dead.
  v.destroy();
  EXPECT_EQ(tw.events.count("destroy victim7 0"), 1);
  tw.run();
  EXPECT_EQ(w.count<victim>(), 0);
}

// ---- access through a type name ----

struct nobody : rt::Entity<nobody> {
  double level = 3;
  int events = 0;
  void on_user_event(int) override { ++events; }
};

// Has the same members as nobody so that expect_no_instance works on both. The timer handler is
// added because instances of this type do exist for a while and could keep a timer.
struct gone : rt::Entity<gone> {
  double level = 3;
  int events = 0;
  void on_user_event(int) override { ++events; }
  void on_timer(int) override { ADD_FAILURE() << "a destroyed instance's timer fired"; }
};

// Puts each kind of access by type through its empty case. Queries must give null, false, zero or
// the fallback, and commands must pass without effect; T needs a double member named level.
template <class T>
void expect_no_instance(fixture::TestWorld& tw, rt::Instance& probe) {
  rt::World& w = tw.world();
  EXPECT_EQ(w.first<T>(), nullptr);
  EXPECT_FALSE(w.exists<T>());
  EXPECT_EQ(w.count<T>(), 0);
  // The fallback -9 differs from the levels used here (3, 1 and 2), so a value read from a dead
  // instance would be noticed.
  EXPECT_EQ(w.value_of(&T::level, -9.0), -9.0);
  int visits = 0;
  w.each<T>([&](T&) { ++visits; });
  EXPECT_EQ(visits, 0);
  // Were a dead instance reached, the timer would fire one frame later and the user event would
  // raise its counter. The caller looks for both afterwards.
  w.set_timer_all<T>(0, 1);
  w.user_event<T>(2);
  w.destroy_all<T>();
  // The dead instances stand where the probe stands and share its sprite, so only their being dead
  // keeps this false.
  EXPECT_FALSE(w.collides<T>(probe));
}

TEST(World, TypeAccessWithNoInstanceDoesNothing) {
  fixture::TestWorld tw;
  rt::SpriteId box = tw.assets.add_sprite(fixture::box_sprite("box", 20, 20));
  rt::World& w = tw.launch();
  newcomer& probe = w.create<newcomer>(0, 0);
  probe.sprite = box;
  {
    SCOPED_TRACE("a type never created");
    expect_no_instance<nobody>(tw, probe);
    tw.run(2);
    EXPECT_EQ(w.count<nobody>(), 0);
  }
  {
    SCOPED_TRACE("a type whose instances were all destroyed this frame");
    gone& a = w.create<gone>(0, 0);
    gone& b = w.create<gone>(0, 0);
    a.sprite = b.sprite = box;
    a.level = 1;
    b.level = 2;
    a.destroy();
    // a is dead and b still lives, so the answer has to skip a's level of 1 and come from b.
    EXPECT_EQ(w.value_of(&gone::level, -9.0), 2) << "the first live one answers";
    b.destroy();
    expect_no_instance<gone>(tw, probe);
    // Read before the next frame runs, while the memory of the two destroyed instances is still
    // valid.
    EXPECT_EQ(a.events + b.events, 0);
    tw.run(2);  // the timers set on the dead ones must not fire either
    EXPECT_EQ(w.count<gone>(), 0);
  }
}

TEST(World, TypeAccessReachesEveryLiveInstanceInCreationOrder) {
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  // Keeps pointers to the first three, whose event counters are read after the walk. The one made
  // during the walk is left out.
  std::vector<nobody*> made;
  for (int i = 0; i < 3; ++i) {
    made.push_back(&w.create<nobody>(0, 0));
    made.back()->level = 10 + i;
  }
  std::vector<double> order;
  w.each<nobody>([&](nobody& n) {
    order.push_back(n.level);
    // Made during the walk: not visited by it.
    if (order.size() == 1) w.create<nobody>(0, 0).level = 99;
  });
  EXPECT_EQ(order, (std::vector<double>{10, 11, 12}));
  // The event goes to all four instances, but the sum covers the three kept ones, hence 3 and not
  // 4.
  w.user_event<nobody>(1);
  EXPECT_EQ(made[0]->events + made[1]->events + made[2]->events, 3);
  // The instance made during the walk was skipped by that walk only. It is a full member from then
  // on and is counted here.
  EXPECT_EQ(w.count<nobody>(), 4);
  w.destroy_all<nobody>();
  EXPECT_EQ(w.count<nobody>(), 0);
}

// ---- room restart ----

struct resident : rt::Entity<resident> {
  static void declare(rt::TypeDecl<resident>& d) { d.name("resident"); }
  void note(const std::string& what) { journal(world()).note(what); }
  void on_create() override { note("create"); }
  void on_game_start() override { note("game start"); }
  void on_destroy() override { note("destroy resident"); }
  void on_step() override {
    // Writes both counters because a restart sets the room's back to 0 while the world's goes on.
    note("step room " + std::to_string(world().room_frame()) + " global " + std::to_string(world().frame()));
  }
};

// Not part of the room's placing, so it must be gone after a restart. Its destroy handler would
// leave an entry if the restart went through the normal destruction.
struct litter : rt::Entity<litter> {
  void on_destroy() override { journal(world()).note("destroy litter"); }
  void on_end_step() override { journal(world()).note("end litter " + std::to_string(world().frame())); }
};

TEST(World, RoomRestartStartsTheRoomAgainAtTheEndOfTheFrame) {
  fixture::TestWorld tw;
  // Both hooks have to be in place before launch(), which starts the room and runs them.
  tw.room.place = [](rt::World& w) { w.create<resident>(100, 200); };
  tw.room.creation_code = [](rt::World& w) { journal(w).note("creation code"); };
  rt::World& w = tw.launch();
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"create", "game start", "creation code"}));

  tw.run(2);
  // From here to the restart the test disturbs the room in several ways: an extra instance, a
  // moved view and a moved resident. The volume is changed too, as the one thing that must
  // survive.
  w.create<litter>(0, 0);
  w.view().y = 500;
  w.audio().set_volume(5, 0.25);
  w.first<resident>()->x = 7;
  w.restart_room();
  // Drops the entries of the first start and of frames 0 and 1, so the list below holds frame 2
  // and the restart alone.
  tw.events.clear();
  tw.run();  // frame 2: the restart happens at its end

  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"step room 2 global 2", "end litter 2", "create",
                                                         "creation code"}))
      << "no destroy handler and no game start; the frame itself runs to its end";
  // The world's frame counter is not reset: frame 2 ended, so it reads 3, while the room's own
  // counter is back at 0.
  EXPECT_EQ(w.frame(), 3u);
  EXPECT_EQ(w.room_frame(), 0);
  EXPECT_EQ(w.view().y, 0);
  EXPECT_EQ(w.count<litter>(), 0);
  ASSERT_EQ(w.count<resident>(), 1);
  EXPECT_EQ(w.first<resident>()->x, 100) << "a fresh instance from the room's placing";
  EXPECT_EQ(tw.audio.volume(5), 0.25) << "volumes belong to the audio, not the room";

  tw.events.clear();
  tw.run(2);
  // The first frame after the restart is 0 for the room and 3 for the world, and both then advance
  // together.
  EXPECT_EQ(tw.events.lines(), (std::vector<std::string>{"step room 0 global 3", "step room 1 global 4"}));
}

}  // namespace
