// The arrow signs the scheduler puts up at a medium change, in the band being
// left, pointing the new way. They scroll with the ground and glide the way
// they point, 2 pixels a frame, jumping back 60 every 30 frames.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

template <class Self>
class arrow_sign : public object<Self> {
 public:
  enum class timer { jump_back = 0 };

  double darkness = 255;

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
};

class arrow_down final : public arrow_sign<arrow_down> {
 public:
  static constexpr double glide = 2;  // pixels a frame, downward positive
  static void declare(rt::TypeDecl<arrow_down>& d) { d.name("arrow_down").z(depth::arrow_sign); }
};

class arrow_up final : public arrow_sign<arrow_up> {
 public:
  static constexpr double glide = -2;
  static void declare(rt::TypeDecl<arrow_up>& d) { d.name("arrow_up").z(depth::arrow_sign); }
};

extern template class arrow_sign<arrow_down>;
extern template class arrow_sign<arrow_up>;

}  // namespace game
