/*
 * A small state machine runs from hold through let_go to closing and never goes back. One counter,
 * tutorial_step, serves two pages: it measures holding on the first, then is set to 90 and counts
 * down free frames on the second. A separate count of finished touches gives a second way off the
 * first page. The closing page runs on a timer that ends in finish(), which stores the result and
 * removes the object.
 */
#include "extras/tutorial_object.hpp"

#include "core/base/save.hpp"
#include "extras/workshop_hints.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menus/menu_button.hpp"

namespace game {

namespace {

// Layout of the pages around the screen centre.
constexpr double kMachineLeft = 400;  // the silhouette stands this far left of the centre
constexpr double kMachineScale = 0.75;
constexpr double kMachineTilt = 20;
constexpr double kArrowGap = 110;  // arrow centre from the silhouette's centre
constexpr double kPictureBelow = 120;
constexpr double kLineGap = 60;

// The parts share one position, scale and angle, and the black tint merges them into a single
// shape.
void draw_silhouette(rt::Draw& d, const rt::Assets& a, double x, double y, double angle) {
  for (const char* part : {"machine", "machine_propeller_on", "machine_animation_plane"})
    d.sprite(a.find_sprite(part), 0, x, y, kMachineScale, kMachineScale, angle, rt::kBlack);
}

}  // namespace

void tutorial_object::on_create() {
  pausable = true;
  tutorial_flip = tutorial_flip_state::hold;
  tutorial_step = 0;
  tutorial_click = 0;
}

void tutorial_object::on_step() {
  rt::World& w = world();
  // Leaves before the spawner hold as well, so a pause changes neither the counters nor the
  // spawner from here.
  if (g().pause == pause_state::paused) return;
  // Every running timer loses a frame a frame; one frame back keeps the
  // scheduler's segment timers still.
  w.each<obsticle_spawner>([](obsticle_spawner& o) { o.hold_for_tutorial(); });
  if (w.touch_held()) {
    // Set again on every held frame, so it runs out only after the touch has ended; a long hold,
    // or taps less than 15 frames apart, count as one touch.
    timers.set(timer::click_done, kClickFrames);
    // On the let_go page holding does not raise the counter, it only stops it from falling.
    if (tutorial_flip == tutorial_flip_state::hold) tutorial_step += 1;
  } else if (tutorial_step > 0) {
    tutorial_step -= 1;
  }
  // An unbroken hold passes on its 46th frame; each free frame takes one back, so short gaps slow
  // progress without resetting it.
  if (tutorial_step > kHoldToPass) {
    if (tutorial_flip == tutorial_flip_state::hold) tutorial_step = kLetGoFrames;
    // Runs again on the next page while the counter is above 45, without effect. It can't undo
    // closing, which begins with the counter at 0 and never raises it.
    tutorial_flip = tutorial_flip_state::let_go;
  }
  // The fourth finished touch passes, for a player who taps and never holds long enough.
  if (tutorial_click > kClicksToPass && tutorial_flip == tutorial_flip_state::hold) {
    tutorial_step = kLetGoFrames;
    tutorial_flip = tutorial_flip_state::let_go;
  }
  if (tutorial_flip == tutorial_flip_state::let_go && tutorial_step == 0) {
    // Leaving let_go keeps this block from running again, so the closing timer is set just once.
    tutorial_flip = tutorial_flip_state::closing;
    timers.set(timer::close, kEndFrames);
  }
}

void tutorial_object::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::click_done:
      tutorial_click += 1;
      break;
    case timer::close:
      finish();
      break;
  }
}

void tutorial_object::finish() {
  State& s = g();
  // Only a fresh hint state is moved on; any later state is kept, and then only the tutorial flag
  // is written.
  if (s.visa_hint_workshop == visa_hint_workshop_state::fresh) {
    s.visa_hint_workshop = visa_hint_workshop_state::first_due;
    write_through(s, kSettingsFile,
                  {{"tutorial", "tutorial_on", 0}, {"tutorial", "hint_workshop_on", visa_hint_workshop_state::first_due}});
  } else {
    write_through(s, kSettingsFile, "tutorial", "tutorial_on", 0);
  }
  s.visa_tutorial = 0;
  destroy();
}

void tutorial_object::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  if (s.pause == pause_state::paused) return;
  rt::World& w = world();
  const rt::Assets& a = w.assets();
  double cx = vw(w) / 2, cy = vh(w) / 2;
  auto line = [&](const char* key, double y) {
    d.text(s.font_text, s.text(key), cx, y, rt::HAlign::center, rt::VAlign::middle);
  };
  rt::SpriteId picture = a.find_sprite("tutorial_sprite");
  rt::SpriteId arrow = a.find_sprite("tutorial_arrow_sprite");
  double mx = cx - kMachineLeft;
  if (tutorial_flip == tutorial_flip_state::hold) {
    line("text_tutorial_control1_1", cy - 2 * kLineGap - 30);
    line("text_tutorial_control1_2", cy - kLineGap - 30);
    d.sprite(picture, 0, cx, cy + kPictureBelow);
    draw_silhouette(d, a, mx, cy, kMachineTilt);
    d.sprite(arrow, 0, mx, cy - kArrowGap, kMachineScale, kMachineScale, 0, rt::kBlack);
  } else if (tutorial_flip == tutorial_flip_state::let_go) {
    line("text_tutorial_control2_1", cy - kLineGap - 30);
    d.sprite(picture, 1, cx, cy + kPictureBelow);
    // The sinking machine is drawn 60 below the centre, nose tilted the other way, with the arrow
    // turned 180 degrees and placed below it at cy + 170.
    double my = cy + kLineGap;
    draw_silhouette(d, a, mx, my, -kMachineTilt);
    d.sprite(arrow, 0, mx, my + kArrowGap, kMachineScale, kMachineScale, 180, rt::kBlack);
  } else {
    line("text_tutorial_control3_1", cy - kLineGap);
    line("text_tutorial_control3_2", cy);
    line("text_tutorial_control3_3", cy + kLineGap);
    // The x scale of -1 mirrors the picture, which stands 110 in from the left and bottom edges.
    d.sprite(picture, 0, 110, vh(w) - 110, -1, 1);
  }
}

}  // namespace game
