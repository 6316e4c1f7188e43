#include "rt/pacing.hpp"

namespace rt {

std::uint64_t FramePacer::frame_done(std::uint64_t now) {
  // No catching up: a frame that ended late lets the next one start at once
  // and the schedule counts on from there; one on time waits for its slot.
  std::uint64_t start = started_ && now < next_ ? next_ : now;
  started_ = true;
  next_ = start + step_;
  return start;
}

}  // namespace rt
