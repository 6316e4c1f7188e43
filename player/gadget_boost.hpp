// The flame behind the machine during its kamikaze boost: it rides at the
// machine's tail and flickers every 3 frames until the blast removes it.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class gadget_boost final : public object<gadget_boost> {
 public:
  static void declare(rt::TypeDecl<gadget_boost>& d) { d.name("gadget_boost").z(depth::gadget_boost); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;

  enum class timer {
    flicker = 0,  // a new flicker, every 3 frames
  };

 private:
  void flicker();
};

}  // namespace game
