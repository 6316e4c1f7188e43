#include "rt/pacing.hpp"

namespace rt {

std::uint64_t FramePacer::frame_done(std::uint64_t now) {
  if (next_ == 0 || now > next_ + step_) next_ = now;
  next_ += step_;
  return next_;
}

}  // namespace rt
