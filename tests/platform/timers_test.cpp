// Frame timers: a timer set to n fires exactly n frames later, whichever
// phase, handler or instance set it; holding keeps it still.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/fixture.hpp"

namespace {

using fixture::journal;
using fixture::line;

// An instance whose timer, begin-step and step reactions are set by the test.
struct ticker : rt::Entity<ticker> {
  static void declare(rt::TypeDecl<ticker>& d) { d.name("ticker"); }
  std::string tag;
  std::function<void(ticker&, int)> timer_fn;
  std::function<void(ticker&)> begin_fn, step_fn;

  std::uint64_t now() const { return world().frame(); }
  // The firing is noted before timer_fn runs, so the log keeps the order of firing even when the
  // callback stops or arms other timers. An entry reads "timer6 a 1": timer number, tag, frame.
  void on_timer(int k) override {
    journal(world()).note(line("timer" + std::to_string(k), tag, now()));
    if (timer_fn) timer_fn(*this, k);
  }
  void on_begin_step() override {
    if (begin_fn) begin_fn(*this);
  }
  void on_step() override {
    if (step_fn) step_fn(*this);
  }
};

struct TimerCase {
  const char* name;
  // Runs before frame 0 with `a` created first and `b` second.
  std::function<void(ticker& a, ticker& b)> setup;
  // Frames 0 to frames - 1 are run, so an expected firing has to lie below this number.
  int frames;
  std::vector<std::string> fired;  // every firing, in order
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Runs fn from frame `from` up to and including frame `to`.
std::function<void(ticker&)> during(std::uint64_t from, std::uint64_t to, std::function<void(ticker&)> fn) {
  // The closure copies from, to and fn, since it is called long after during() has returned. Both
  // ends count: during(2, 11, fn) runs fn in ten frames, during(4, 4, fn) in one.
  return [=](ticker& t) {
    if (t.now() >= from && t.now() <= to) fn(t);
  };
}

const TimerCase kTimerCases[] = {
    {"HandlerArmsAnotherTimer56Ahead",
     [](ticker& a, ticker&) {
       a.timers.set(6, 1);
       // A count of 1 set before frame 0 runs out in frame 1. The handler sets 56 there, and 1 +
       // 56 = 57.
       a.timer_fn = [](ticker& t, int k) {
         if (k == 6) t.timers.set(7, 56);
       };
     },
     80,
     {"timer6 a 1", "timer7 a 57"}},
    {"HandlerSetsLaterTimerTo1FiresNextFrame",
     [](ticker& a, ticker&) {
       a.timers.set(7, 3);
       // Timer 8 is set while the timers phase of frame 3 is still going on. Its 1 has to last
       // until frame 4 and must not run out in the same phase.
       a.timer_fn = [](ticker& t, int k) {
         if (k == 7) t.timers.set(8, 1);
       };
     },
     10,
     {"timer7 a 3", "timer8 a 4"}},
    {"HandlerRearmsItselfEveryTenFrames",
     [](ticker& a, ticker&) {
       a.timers.set(4, 10);
       // The new count is set while the timer is firing and must survive the handler's return. A
       // fourth firing would fall in frame 40, past the 35 frames run.
       a.timer_fn = [](ticker& t, int k) { t.timers.set(k, 10); };
     },
     35,
     {"timer4 a 10", "timer4 a 20", "timer4 a 30"}},
    {"SetInBeginStepTo5",
     [](ticker& a, ticker&) { a.begin_fn = during(4, 4, [](ticker& t) { t.timers.set(2, 5); }); },
     20,
     {"timer2 a 9"}},
    {"SetInBeginStepTo1FiresNextFrameNotThisOne",
     [](ticker& a, ticker&) { a.begin_fn = during(4, 4, [](ticker& t) { t.timers.set(2, 1); }); },
     20,
     {"timer2 a 5"}},
    {"SetInStepTo3",
     [](ticker& a, ticker&) { a.step_fn = during(4, 4, [](ticker& t) { t.timers.set(2, 3); }); },
     20,
     {"timer2 a 7"}},
    {"HoldRunningInBeginStepForTenFrames",
     [](ticker& a, ticker&) {
       a.timers.set(0, 5);
       a.timers.set(1, 8);
       // Ten held frames move both timers by ten: 5 + 10 = 15 and 8 + 10 = 18.
       a.begin_fn = during(2, 11, [](ticker& t) { t.timers.hold_running(); });
     },
     30,
     {"timer0 a 15", "timer1 a 18"}},
    {"HeldForeverNeverFires",
     [](ticker& a, ticker&) {
       a.timers.set(0, 1);
       // The hold applies from frame 0 on, so the count of 1 is not used up in any of the 50
       // frames.
       a.begin_fn = [](ticker& t) { t.timers.hold_running(); };
     },
     50,
     {}},
    {"AddOnStoppedTimerKeepsItStopped",
     [](ticker& a, ticker&) { a.begin_fn = [](ticker& t) { t.timers.add(3, 2); }; },
     20,
     {}},
    {"MinusOneStops",
     [](ticker& a, ticker&) {
       a.timers.set(3, 4);
       a.begin_fn = during(2, 2, [](ticker& t) { t.timers.set(3, -1); });
     },
     20,
     {}},
    {"ZeroStops",
     [](ticker& a, ticker&) {
       a.timers.set(3, 4);
       a.begin_fn = during(2, 2, [](ticker& t) { t.timers.set(3, 0); });
     },
     20,
     {}},
    {"ZeroInTheDueFrameStops",
     [](ticker& a, ticker&) {
       a.timers.set(3, 4);
       // In the begin step of frame 4 the count already reads 0, but the timers phase is still to
       // come. Setting 0 there has to mean stopped, not due now.
       a.begin_fn = during(4, 4, [](ticker& t) { t.timers.set(3, 0); });
     },
     20,
     {}},
    {"NaNAndInfinityStop",
     [](ticker& a, ticker&) {
       a.timers.set(3, 4);
       a.timers.set(5, 4);
       // Both timers are already running when these values arrive, so merely ignoring the values
       // would let them fire in frame 4.
       a.timers.set(3, kNaN);
       a.timers.set(5, kInf);
     },
     20,
     {}},
    {"TwoAndAHalfFiresAfterThree",
     [](ticker& a, ticker&) {
       a.timers.set(9, 2.5);
       // A fraction is rounded up: 2.5 counts as 3 frames, both when set before frame 0 (fires in
       // 3) and when set in frame 6 (fires in 9).
       a.begin_fn = during(6, 6, [](ticker& t) { t.timers.set(10, 2.5); });
     },
     20,
     {"timer9 a 3", "timer10 a 9"}},
    {"StoppedByAnEarlierTimerOfTheSameFrame",
     [](ticker& a, ticker&) {
       a.timers.set(0, 3);
       a.timers.set(1, 3);
       // Both timers are due in frame 3 and timer 0 goes first, so its handler can still take
       // timer 1 out of the same phase.
       a.timer_fn = [](ticker& t, int k) {
         if (k == 0) t.timers.stop(1);
       };
     },
     10,
     {"timer0 a 3"}},
    {"EarlierInstanceArmsLaterInstance",
     [](ticker& a, ticker& b) {
       a.timers.set(0, 2);
       // The captured reference names the ticker itself, not the parameter, so it stays good while
       // b is in the world.
       a.timer_fn = [&b](ticker&, int) { b.timers.set(5, 10); };
     },
     20,
     {"timer0 a 2", "timer5 b 12"}},
    {"EarlierInstanceArmsLaterInstanceWithOne",
     [](ticker& a, ticker& b) {
       a.timers.set(0, 2);
       // This is the tightest case: a sets the 1 in the timers phase of frame 2, and b must wait
       // for frame 3 although it comes after a in creation order.
       a.timer_fn = [&b](ticker&, int) { b.timers.set(5, 1); };
     },
     20,
     {"timer0 a 2", "timer5 b 3"}},
    {"LaterInstanceArmsEarlierInstance",
     [](ticker& a, ticker& b) {
       b.timers.set(0, 2);
       // With the order turned round the sum is the same, 2 + 10 = 12, so creation order does not
       // shift the due frame.
       b.timer_fn = [&a](ticker&, int) { a.timers.set(5, 10); };
     },
     20,
     {"timer0 b 2", "timer5 a 12"}},
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure instead of raw bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerFiring : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerFiring, FiresExactlyWhenDue) {
  const TimerCase& c = GetParam();
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  ticker& a = w.create<ticker>(0, 0);
  a.tag = "a";
  ticker& b = w.create<ticker>(0, 0);
  b.tag = "b";
  // Setup needs both tickers to exist, and it has to come before the first frame so that the
  // counts start at frame 0.
  c.setup(a, b);
  tw.run(c.frames);
  // The whole log is compared, so an extra, missing or misplaced firing fails as surely as a late
  // one.
  EXPECT_EQ(tw.events.lines(), c.fired);
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerFiring, ::testing::ValuesIn(kTimerCases),
                         [](const ::testing::TestParamInfo<TimerCase>& i) { return std::string(i.param.name); });

// While a timer is held its frames left stay where they were, and it counts
// down from there once the hold ends.
struct HoldCase {
  const char* name;
  bool in_begin_step;  // else in the step
  // Adding 1 makes up for the 1 that the frame takes off, so both ways must leave the same number
  // of frames.
  bool all_timers;     // hold_running(), else add(0, +1)
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class TimerHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(TimerHold, FramesLeftFreezeAndResume) {
  const HoldCase& c = GetParam();
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  ticker& t = w.create<ticker>(0, 0);
  t.tag = "t";
  t.timers.set(0, 5);
  auto hold = during(2, 11, [&c](ticker& x) {
    if (c.all_timers)
      x.timers.hold_running();
    else
      x.timers.add(0, 1);
  });
  (c.in_begin_step ? t.begin_fn : t.step_fn) = hold;
  std::vector<double> left;
  // 17 frames reach the firing in frame 15 and one frame beyond it, where the timer must still
  // read as stopped.
  for (int f = 0; f < 17; ++f) {
    tw.run();
    left.push_back(t.timers.get(0));
  }
  // Frames left after each frame: 4, then 3 after frame 1 and through the ten
  // held frames, then 2, 1, 0, and it fires in frame 15.
  std::vector<double> want{4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0, -1, -1};
  EXPECT_EQ(left, want);
  EXPECT_EQ(tw.events.lines(), std::vector<std::string>{"timer0 t 15"});
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerHold,
                         ::testing::Values(HoldCase{"HoldRunningInBeginStep", true, true},
                                           HoldCase{"HoldRunningInStep", false, true},
                                           HoldCase{"AddOneInBeginStep", true, false},
                                           HoldCase{"AddOneInStep", false, false}),
                         [](const ::testing::TestParamInfo<HoldCase>& i) { return std::string(i.param.name); });

TEST(Timers, GetCountsDownToZeroInTheDueFrameThenReadsStopped) {
  struct reader : rt::Entity<reader> {
    // The begin step lies before the timers phase and the step after it, so the two lists show on
    // which side of that phase the count ends.
    std::vector<double> in_begin_step, in_step;
    void on_begin_step() override { in_begin_step.push_back(timers.get(11)); }
    void on_step() override { in_step.push_back(timers.get(11)); }
  };
  fixture::TestWorld tw;
  rt::World& w = tw.launch();
  reader& r = w.create<reader>(0, 0);
  r.timers.set(11, 3);
  EXPECT_EQ(r.timers.get(11), 3);
  tw.run(5);
  // Before the timers phase of the due frame (frame 3) it reads 0.
  EXPECT_EQ(r.in_begin_step, (std::vector<double>{3, 2, 1, 0, -1}));
  // The lists differ in frame 3 alone: by the step of that frame the timer has fired and reads -1
  // instead of 0.
  EXPECT_EQ(r.in_step, (std::vector<double>{3, 2, 1, -1, -1}));
}

}  // namespace
