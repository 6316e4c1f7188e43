// What the boss throws off while the machine is inside it and while it
// bursts: cracks left on the body, sparks, bubbles, scrap at the machine,
// the debris raining down inside the body, and the plate of the beaten boss.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// A crack decal left at the machine by each explosion, held inside the body
// (y 780 to 980), mirrored, sized and turned at random. It moves at the boss
// speed and shakes with the boss until the win removes it.
class boss_crack final : public object<boss_crack> {
 public:
  static void declare(rt::TypeDecl<boss_crack>& d) { d.name("boss_crack").z(depth::boss_crack); }
  void on_create() override;
  void on_step() override;
  double random_scale = 1;
};

// A spark that slows, shrinks and is gone after 7 frames; none is made
// right of x 1150.
class sparks_boss final : public object<sparks_boss> {
 public:
  enum class timer { gone = 0 };
  static void declare(rt::TypeDecl<sparks_boss>& d) { d.name("sparks_boss").z(depth::sparks_boss); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  double darkness = 255;
};

// A bubble that plays its animation once; none is made above y 500.
class bubble_boss final : public object<bubble_boss> {
 public:
  static void declare(rt::TypeDecl<bubble_boss>& d) { d.name("bubble_boss").z(depth::bubble_boss); }
  void on_create() override;
  void on_animation_end() override { destroy(); }
  double darkness = 255;
};

// A piece of scrap thrown off at the machine: it falls, slows, shrinks and
// is gone after 40 frames, or at once right of the view.
class boss_scrap final : public object<boss_scrap> {
 public:
  enum class timer { gone = 0 };
  static void declare(rt::TypeDecl<boss_scrap>& d) { d.name("boss_scrap").z(depth::boss_scrap); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  double rotation = 0;  // its fixed tilt
  double darkness = 255;
};

// A piece of the debris rain inside the body, launched with the boss speed;
// none is made right of the nose. Gone after 40 frames.
class boss_scrap2 final : public object<boss_scrap2> {
 public:
  enum class timer { gone = 0 };
  static void declare(rt::TypeDecl<boss_scrap2>& d) { d.name("boss_scrap2").z(depth::boss_scrap2); }
  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  double darkness = 255;
};

// The plate of the beaten boss: the mission plate's row with the completed
// text, for 90 frames.
class boss_win_sign final : public object<boss_win_sign> {
 public:
  enum class timer { gone = 0 };
  static void declare(rt::TypeDecl<boss_win_sign>& d) { d.name("boss_win_sign").z(depth::menu_panel); }
  void on_create() override;
  void on_timer(int k) override;
  void on_draw_screen(rt::Draw& d) override;
};

// A segment bursting with its top-left corner at (x, y): the explosion sound
// when sound is on, and sparks, scrap and bubbles over the segment's area.
void boss_blast(rt::World& w, double x, double y);
// The blast's particles alone.
void boss_blast_particles(rt::World& w, double x, double y);

}  // namespace game
