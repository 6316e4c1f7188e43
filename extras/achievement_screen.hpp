// The achievement popup: one notice at a time at the top of the screen, for
// 90 frames, earlier achievements of the table first.
#pragma once

#include <array>

#include "core/base/object.hpp"

namespace game {

// The values of an entry of `visa_achievement` and of `visat_achievement`.
namespace visa_achievement_state {
inline constexpr double idle = 0, requested = 1;
}
namespace visat_achievement_state {
inline constexpr double waiting = 0, shown = 1;
}

class achievement_screen final : public object<achievement_screen> {
 public:
  static void declare(rt::TypeDecl<achievement_screen>& d) { d.name("achievement_screen"); }
  // notice_end: the notice on screen has had its 90 frames.
  enum class timer { notice_end = 0 };

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;

  // Request and shown flags, per achievement in table order
  // (visa_achievement_ufo_hunter ..., visat_achievement_ufo_hunter ...;
  // Swedish "show" and "shown").
  std::array<double, kAchievements> visa_achievement{};
  std::array<double, kAchievements> visat_achievement{};

  // The achievement whose notice is on screen, or -1.
  int showing() const;
};

}  // namespace game
