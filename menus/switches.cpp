/*
 * Flips a saved 0 or 1 setting, repaints the switch and applies the change to the audio. created()
 * reads the same setting, so a rebuilt switch shows the current state. Sound changes go through
 * helper entities, while music volumes are set directly.
 */
#include "menus/switches.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "core/base/volume_presets.hpp"

namespace game {

void show_switch(rt::Instance& sw, bool on) {
  if (on) {
    sw.image_blend = rt::kWhite;
    sw.image_alpha = 1;
  } else {
    sw.image_blend = rt::Rgb{128, 128, 128};
    sw.image_alpha = 0.5;
  }
}

// ---- sound ----

void menu_button_sound::created() { show_switch(*this, g().sound_toggle == 1); }

void menu_button_sound::act() {
  State& s = g();
  rt::World& w = world();
  if (s.sound_toggle == 0) {
    // Raised before anything else so that the click in feedback_over() can be heard.
    w.audio().set_volume(snd::sound_menu_click, 1);
    save_setting(s, &State::sound_toggle, "sound", "sound_on", 1);
    show_switch(*this, true);
    // In a paused run only the menu sounds come back; the others follow at
    // the resume.
    if (s.pause == pause_state::running) {
      w.create<sound_on_object>(0, 0);
    } else {
      w.create<sound_on_menu_object>(0, 0);
    }
  } else {
    // Played before sound_off_object exists, while the click still has its volume.
    w.audio().play(snd::sound_menu_click);
    save_setting(s, &State::sound_toggle, "sound", "sound_on", 0);
    show_switch(*this, false);
    w.create<sound_off_object>(0, 0);
  }
}

// Switching on clicks here, once the volumes are back.
void menu_button_sound::feedback_over() {
  rt::Audio& a = world().audio();
  // The check keeps a click that is still sounding from being started again.
  if (!a.playing(snd::sound_menu_click)) a.play(snd::sound_menu_click);
}

// ---- music ----

void menu_button_music::created() { show_switch(*this, g().music_toggle == 1); }

void menu_button_music::act() {
  State& s = g();
  bool on = s.music_toggle == 0;
  save_setting(s, &State::music_toggle, "sound", "music_on", on ? 1 : 0);
  show_switch(*this, on);
  // Relies on the song ids being consecutive. Switching on restores the player's music_volume, not
  // full volume.
  for (int n = snd::music_1; n <= snd::music_7; ++n) world().audio().set_volume(n, on ? s.music_volume : 0);
}

}  // namespace game
