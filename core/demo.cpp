/*
 * Bobs and tilts a sprite on the view's vertical centre line, and draws a step count and a tap
 * count. on_create plays a click and arms timer 0; on_timer arms it again each time, which keeps
 * the click repeating.
 */
#include "core/demo.hpp"

namespace game {

void demo_entity::on_create() {
  sprite = world().assets().find_sprite("demo_sprite");
  image_speed = 0.5;
  base_y = y;
  int click = world().assets().sound_number("sound_menu_click");
  if (click >= 0) world().audio().play(click);
  timers.set(0, 45);
}

void demo_entity::on_timer(int k) {
  if (k != 0) return;
  int click = world().assets().sound_number("sound_menu_click");
  if (click >= 0) world().audio().play(click);
  timers.set(0, 45);
}

void demo_entity::on_step() {
  ++t;
  // With dsin in degrees, 6 a step gives a 60-step cycle around base_y. The added 90 puts the tilt
  // a quarter cycle ahead: at t = 15 the offset is 20 and the tilt 0.
  y = base_y + 20 * rt::dsin(t * 6.0);
  image_angle = 8 * rt::dsin(t * 6.0 + 90);
  if (world().touch_pressed()) ++taps;
  const rt::View& v = world().view();
  x = v.w / 2.0;
}

void demo_entity::on_draw_screen(rt::Draw& d) {
  const rt::View& v = world().view();
  d.text(font_text, "Scrapdive", v.w / 2.0, 90, rt::HAlign::center, rt::VAlign::top, 1.4);
  d.text(font_text, "Tryck för att flyga  Åka Ä Ö", v.w / 2.0, v.h - 150, rt::HAlign::center, rt::VAlign::top, 0.8,
         rt::Rgb{255, 230, 120});
  d.number(font_numbers, t, v.w - 33, v.h - 86, rt::HAlign::right, rt::VAlign::top, 0.8);
  d.number(font_numbers, taps, 33, v.h - 86, rt::HAlign::left, rt::VAlign::top, 0.8, rt::Rgb{140, 220, 255});
}

}  // namespace game
