// Temporary: a small entity that shows the runtime draws sprites and both
// fonts and plays a sound, until the real room is built.
#pragma once

#include "rt/world.hpp"

namespace game {

class demo_entity final : public rt::Entity<demo_entity> {
 public:
  static void declare(rt::TypeDecl<demo_entity>& d) { d.name("demo_entity").z(0); }
  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;
  void on_draw_screen(rt::Draw& d) override;

  rt::FontId font_numbers = rt::kNoFont;
  rt::FontId font_text = rt::kNoFont;
  double base_y = 0;
  int taps = 0;
  int t = 0;
};

}  // namespace game
