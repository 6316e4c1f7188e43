/*
 * Draws the goals of the medium-entry and item missions, and runs the item missions' timers. The
 * draw handlers first ask goal_shown, then read counters and flags without changing them. The
 * boots and the balloons test their goal in the step and, once complete_mission accepts it, set a
 * timer whose handler destroys the controller. The rod's controller has no step and only answers
 * its timers and draws.
 */
#include "missions/controllers.hpp"

#include <array>

namespace game {

namespace {

// The item icons: frames of the pickup sprite.
constexpr int kRodFrame = 6, kLeftBootFrame = 7, kRightBootFrame = 8, kBalloonFrame = 11;
constexpr std::array<goal::part, 1> kBalloon{{{"pickup_sprite", kBalloonFrame, 0, 0, goal::kPickupScale}}};
// The boots stand either side of the centre.
constexpr double kBootOffset = 35;
// The vertical mission's three silhouettes, from the centre.
constexpr double kVerticalSpacing = 130;

void draw_pickup(rt::Draw& d, const rt::Assets& a, int frame, double x, double y, goal::tint t) {
  d.sprite(a.find_sprite("pickup_sprite"), frame, x, y, goal::kPickupScale, goal::kPickupScale, 0, t.blend, t.alpha);
}

}  // namespace

void draw_entry_count(rt::Draw& d, rt::World& w, const entry_count& e, const goal::extent& room) {
  if (!goal_shown(w)) return;
  // For the ascend mission shown_less is 1: a times_in_air of 3 shows as 2, and the goal of 3 is
  // reached at 4.
  double shown = w.value_of<player>(e.count, 0.0) - e.shown_less;
  goal::draw_count(d, w.assets(), state_of(w), w.view().w, w.view().h,
                   {goal::machine(e.form), room, goal::kMachineLine, goal::kBlack}, shown, e.target);
}

void controller_vertical::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  if (!goal_shown(w)) return;
  // May be null; the entries below then count as 0 and all three silhouettes stay faint.
  const player* p = run_machine(w);
  double cx = w.view().w / 2.0, y = w.view().h - goal::kMachineLine;
  struct medium {
    goal::form form;
    double entries;  // beyond the run's start
    double dx;
  };
  const std::array<medium, 3> media{{
      {goal::form::plane, p ? p->times_in_air - 1 : 0, -kVerticalSpacing},
      {goal::form::submarine, p ? p->times_in_water : 0, 0},
      {goal::form::drill, p ? p->times_in_ground : 0, kVerticalSpacing},
  }};
  const rt::Assets& a = w.assets();
  for (const medium& m : media) {
    double x = cx + m.dx;
    // The half filling goes over the faint silhouette, so this draw must come first. An air
    // counter of 2 is one entry, as the start's 1 is taken off.
    goal::draw(d, a, goal::machine_and_propeller(m.form), x, y, m.entries >= 2 ? goal::kBlack : goal::kBlackFaint);
    if (m.entries == 1) goal::draw_half_machine(d, a, m.form, x, y);
  }
}

void controller_jigrod::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::rod_offered:
      jigrod_spawned = item_spawned_state::none;
      break;
    case timer::removal:
      destroy();
      break;
  }
}

void controller_jigrod::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  if (!goal_shown(w)) return;
  draw_pickup(d, w.assets(), kRodFrame, w.view().w / 2.0, w.view().h - goal::kIconLine,
              goal::lit_if(jigrod_picked == item_picked_state::taken));
}

void controller_boots::on_step() {
  // A goal met during a pause waits here for the first unpaused step.
  if (g().pause == pause_state::paused) return;
  // complete_mission changes the run, so it must stay last in this test, behind both flags. In
  // later steps its guard fails, which keeps the timer from being set again and the removal from
  // being put off each frame.
  if (boot_left_picked == item_picked_state::taken && boot_right_picked == item_picked_state::taken &&
      complete_mission(world(), kMission))
    timers.set(timer::removal, 30);
}

void controller_boots::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::left_offered:
      boot_left_spawned = item_spawned_state::none;
      break;
    case timer::right_offered:
      boot_right_spawned = item_spawned_state::none;
      break;
    case timer::removal:
      destroy();
      break;
  }
}

void controller_boots::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  if (!goal_shown(w)) return;
  double cx = w.view().w / 2.0, y = w.view().h - goal::kIconLine;
  draw_pickup(d, w.assets(), kLeftBootFrame, cx - kBootOffset, y, goal::lit_if(boot_left_picked == item_picked_state::taken));
  draw_pickup(d, w.assets(), kRightBootFrame, cx + kBootOffset, y, goal::lit_if(boot_right_picked == item_picked_state::taken));
}

void controller_balloons::on_create() {
  join_pause(*this, *this);
  // Measuring scans sprite pixels, so it is done once here and each draw reuses the result.
  room_ = goal::measure(world().assets(), kBalloon);
}

void controller_balloons::on_step() {
  if (g().pause == pause_state::paused) return;
  // The test is >= so that two takes in one frame, from 19 to 21, still meet the goal.
  if (balloons_picked >= kBalloons && complete_mission(world(), kMission)) timers.set(timer::removal, 30);
}

void controller_balloons::on_timer(int k) {
  if (static_cast<timer>(k) == timer::removal) destroy();
}

void controller_balloons::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  if (!goal_shown(w)) return;
  // With kBalloons as the widest value, room for two digits is kept from the first balloon on.
  goal::draw_count(d, w.assets(), g(), w.view().w, w.view().h, {kBalloon, room_, goal::kIconLine, goal::kLit},
                   balloons_picked, kBalloons);
}

}  // namespace game
