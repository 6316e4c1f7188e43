// The frame loop's pace: 30 frames a second on a clock of the backend's
// choosing, measured in whole ticks. A frame over budget costs only its own
// work: the next one starts as soon as it ends, never after a wait.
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
  std::uint64_t next_ = 0;  // when the frame under way is due to end
  bool started_ = false;
};

}  // namespace rt
