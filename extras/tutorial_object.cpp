#include "extras/tutorial_object.hpp"

#include "core/base/save.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "menus/menu_button.hpp"

namespace game {

namespace {

// The scheduler's timers that stand still while the tutorial runs.
constexpr int kHeldTimers[] = {1, 7, 8};

// Layout of the pages around the screen centre.
constexpr double kMachineLeft = 400;  // the silhouette stands this far left of the centre
constexpr double kMachineScale = 0.75;
constexpr double kMachineTilt = 20;
constexpr double kArrowGap = 110;  // arrow centre from the silhouette's centre
constexpr double kPictureBelow = 120;
constexpr double kLineGap = 60;

void draw_silhouette(rt::Draw& d, const rt::Assets& a, double x, double y, double angle) {
  for (const char* part : {"machine", "machine_propeller_on", "machine_animation_plane"})
    d.sprite(a.find_sprite(part), 0, x, y, kMachineScale, kMachineScale, angle, rt::kBlack);
}

}  // namespace

void tutorial_object::on_create() {
  pausable = true;
  tutorial_flip = 0;
  tutorial_step = 0;
  tutorial_click = 0;
}

void tutorial_object::on_step() {
  rt::World& w = world();
  if (g().pause == 1) return;
  // Every running timer loses a frame a frame; one frame back keeps these still.
  w.each<obsticle_spawner>([](obsticle_spawner& o) {
    for (int k : kHeldTimers) o.timers.add(k, 1);
  });
  if (w.touch_held()) {
    timers.set(kClickTimer, kClickFrames);
    if (tutorial_flip == 0) tutorial_step += 1;
  } else if (tutorial_step > 0) {
    tutorial_step -= 1;
  }
  if (tutorial_step > kHoldToPass) {
    if (tutorial_flip == 0) tutorial_step = kLetGoFrames;
    tutorial_flip = 1;
  }
  if (tutorial_click > kClicksToPass && tutorial_flip == 0) {
    tutorial_step = kLetGoFrames;
    tutorial_flip = 1;
  }
  if (tutorial_flip == 1 && tutorial_step == 0) {
    tutorial_flip = 2;
    timers.set(kEndTimer, kEndFrames);
  }
}

void tutorial_object::on_timer(int k) {
  if (k == kClickTimer) {
    tutorial_click += 1;
  } else if (k == kEndTimer) {
    finish();
  }
}

void tutorial_object::finish() {
  State& s = g();
  if (s.visa_hint_workshop == 0) {
    s.visa_hint_workshop = 1;
    write_through(s, kSettingsFile, {{"tutorial", "tutorial_on", 0}, {"tutorial", "hint_workshop_on", 1}});
  } else {
    write_through(s, kSettingsFile, "tutorial", "tutorial_on", 0);
  }
  s.visa_tutorial = 0;
  destroy();
}

void tutorial_object::on_draw_screen(rt::Draw& d) {
  const State& s = g();
  if (s.pause == 1) return;
  rt::World& w = world();
  const rt::Assets& a = w.assets();
  double cx = vw(w) / 2, cy = vh(w) / 2;
  auto line = [&](const char* key, double y) {
    d.text(s.font_text, s.text(key), cx, y, rt::HAlign::center, rt::VAlign::middle);
  };
  rt::SpriteId picture = a.find_sprite("tutorial_sprite");
  rt::SpriteId arrow = a.find_sprite("tutorial_arrow_sprite");
  double mx = cx - kMachineLeft;
  if (tutorial_flip == 0) {
    line("text_tutorial_control1_1", cy - 2 * kLineGap - 30);
    line("text_tutorial_control1_2", cy - kLineGap - 30);
    d.sprite(picture, 0, cx, cy + kPictureBelow);
    draw_silhouette(d, a, mx, cy, kMachineTilt);
    d.sprite(arrow, 0, mx, cy - kArrowGap, kMachineScale, kMachineScale, 0, rt::kBlack);
  } else if (tutorial_flip == 1) {
    line("text_tutorial_control2_1", cy - kLineGap - 30);
    d.sprite(picture, 1, cx, cy + kPictureBelow);
    double my = cy + kLineGap;
    draw_silhouette(d, a, mx, my, -kMachineTilt);
    d.sprite(arrow, 0, mx, my + kArrowGap, kMachineScale, kMachineScale, 180, rt::kBlack);
  } else {
    line("text_tutorial_control3_1", cy - kLineGap);
    line("text_tutorial_control3_2", cy);
    line("text_tutorial_control3_3", cy + kLineGap);
    d.sprite(picture, 0, 110, vh(w) - 110, -1, 1);
  }
}

}  // namespace game
