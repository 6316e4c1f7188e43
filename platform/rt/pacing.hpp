// The frame loop's pace: 30 frames a second on a clock of the backend's
// choosing, measured in whole ticks.
#pragma once

#include <cstdint>

namespace rt {

class FramePacer {
 public:
  explicit FramePacer(std::uint64_t ticks_per_frame) : step_(ticks_per_frame) {}
  // A frame's work ended at `now`: the time the next frame may start (the
  // loop waits until then; a time not after `now` means at once).
  std::uint64_t frame_done(std::uint64_t now);

 private:
  std::uint64_t step_;
  std::uint64_t next_ = 0;
};

}  // namespace rt
