// The frame loop's pace on a fake clock: 30 frames a second when the work
// fits, and a late frame costs only its own lateness.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rt/pacing.hpp"

namespace {

constexpr std::uint64_t kStep = 1000;  // ticks of one frame at 30 frames a second

// Runs frames whose work takes the given ticks, each on a clock that only
// moves by the work and the waits; returns the time between frame starts.
std::vector<std::uint64_t> periods(const std::vector<std::uint64_t>& work) {
  rt::FramePacer pacer(kStep);
  std::uint64_t now = 5000, start = now;
  std::vector<std::uint64_t> out;
  for (std::uint64_t w : work) {
    now += w;
    std::uint64_t next = pacer.frame_done(now);
    if (next > now) now = next;  // the wait
    out.push_back(now - start);
    start = now;
  }
  return out;
}

std::vector<std::uint64_t> repeat(std::uint64_t work, int frames) { return std::vector<std::uint64_t>(frames, work); }

TEST(Pacing, AFrameTakesOneStepWhenOnTimeAndOnlyItsWorkWhenLate) {
  const struct {
    std::uint64_t work;
    std::uint64_t period;
  } cases[] = {{0, kStep},    {300, kStep},  {999, kStep},  {1000, 1000},
               {1020, 1020}, {1560, 1560}, {3780, 3780}};
  for (const auto& c : cases) {
    SCOPED_TRACE("work " + std::to_string(c.work));
    std::vector<std::uint64_t> p = periods(repeat(c.work, 40));
    // The first frame sets the schedule; every later one keeps it.
    for (size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i], c.period) << "frame " << i;
  }
}

TEST(Pacing, ALateFrameNeverMakesTheNextOneWaitLongerOrCatchUp) {
  // Fast frames, one slow one, fast ones again: the frame after the slow one
  // starts at once, and the ones after it keep whole steps from there.
  std::vector<std::uint64_t> work = repeat(200, 5);
  work.push_back(2500);
  for (std::uint64_t w : repeat(200, 5)) work.push_back(w);
  std::vector<std::uint64_t> p = periods(work);
  std::vector<std::uint64_t> want = {kStep, kStep, kStep, kStep, 2500, kStep, kStep, kStep, kStep, kStep};
  EXPECT_EQ(std::vector<std::uint64_t>(p.begin() + 1, p.end()), want);
}

}  // namespace
