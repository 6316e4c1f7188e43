/*
 * Makes the pieces thrown about as the boss is hit and bursts, and the plate shown after the win.
 * Callers give a place and a motion; on_create then draws a random look, and sparks, bubbles and
 * falling debris remove themselves there if they start out of range. Steps do nothing while the
 * game is paused, and timers end the sparks, the debris and the plate. boss_blast_particles
 * scatters a whole burst, and boss_blast adds the sound to it.
 */
#include "hazards/boss_effects.hpp"

#include <algorithm>

#include "core/base/sounds.hpp"
#include "hazards/boss_body_end.hpp"
#include "hazards/boss_body_front.hpp"
#include "world/world_common.hpp"

namespace game {

namespace {

constexpr double kSurface = 640;
// Cracks stay inside the body, whatever the machine's height.
constexpr double kCrackTop = 780, kCrackBottom = 980;
// Bubbles and sparks that would only show outside the boss are not made.
constexpr double kSparkRight = 1150, kBubbleTop = 500;
constexpr double kBubbleTintBase = 540;
// A segment's area, from its top-left corner.
constexpr double kSegmentWidth = 128, kSegmentHeight = 384;

bool paused(const rt::World& w) { return state_of(w).pause == pause_state::paused; }

// A piece of debris: falling, one of the three pieces at a size from lo up
// to hi on each axis, mirrored and flipped with a chance of one in two each.
void dress_debris(rt::Instance& i, double lo, double hi) {
  rt::World& w = i.world();
  rt::Random& r = w.rng();
  i.gravity = 0.75;
  i.sprite = w.assets().find_sprite("saucer_scrap_sprite");
  i.image_index = static_cast<double>(r.irandom(2));
  i.image_speed = 0;
  i.image_xscale = r.random_range(lo, hi);
  i.image_yscale = r.random_range(lo, hi);
  // The sign of the scale holds the mirroring, so the later shrinking, which multiplies, keeps it:
  // -1 becomes -0.98.
  if (r.chance(2)) i.image_xscale = -i.image_xscale;
  if (r.chance(2)) i.image_yscale = -i.image_yscale;
}

// At 0.98 a step, 40 steps leave a piece at about 0.45 of its first size.
constexpr double kDebrisLife = 40;

}  // namespace

// ---- crack ----

void boss_crack::on_create() {
  rt::World& w = world();
  rt::Random& r = w.rng();
  // The crack is created at the machine's position, so a machine at y 600 gives a crack at 780.
  y = std::clamp(y, kCrackTop, kCrackBottom);
  sprite = w.assets().find_sprite("boss_crack_sprite");
  image_index = static_cast<double>(r.irandom(1));
  image_speed = 0;
  random_scale = r.random_range(0.8, 1.2);
  image_xscale = -random_scale;
  image_yscale = random_scale;
  image_angle = static_cast<double>(r.irandom(360));
  join_pause(*this, *this);
}

void boss_crack::on_step() {
  if (paused(world())) return;
  // Keeps the crack in place on the shaking body. It has no life timer; the nose's break_up clears
  // the cracks.
  shake_with_boss(*this);
}

// ---- spark ----

void sparks_boss::on_create() {
  if (x > kSparkRight) {
    destroy();
    // Leaving here keeps a removed spark from setting a timer or joining the pause.
    return;
  }
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("spark_sprite");
  image_index = static_cast<double>(r.irandom(2));
  image_speed = 0;
  image_xscale = r.random_range(1.5, 2);
  image_yscale = r.random_range(1.5, 2);
  image_angle = r.random(360);
  // The tint is set once, from the starting height; scrap, which falls, is tinted again in its
  // steps.
  if (y > kSurface) {
    image_blend = depth_tint(y, kSurface);
    darkness = image_blend.g;
  }
  timers.set(timer::gone, 7);
  join_pause(*this, *this);
}

void sparks_boss::on_step() {
  if (paused(world())) return;
  hspeed -= 0.25;
  // Seven steps at 0.9 bring a spark to just under half its size.
  image_xscale *= 0.9;
  image_yscale *= 0.9;
  image_angle = 0;
}

void sparks_boss::on_timer(int k) {
  if (static_cast<timer>(k) == timer::gone) destroy();
}

// ---- bubble ----

void bubble_boss::on_create() {
  if (y < kBubbleTop) {
    destroy();
    return;
  }
  rt::World& w = world();
  rt::Random& r = w.rng();
  sprite = w.assets().find_sprite("bubbles_sprite");
  image_index = 0;
  image_speed = r.random_range(0.2, 0.4);
  image_xscale = r.random_range(1.25, 1.75);
  image_yscale = r.random_range(1.25, 1.75);
  image_angle = r.random(360);
  if (y > kSurface) {
    image_blend = depth_tint(y, kBubbleTintBase);
    darkness = image_blend.g;
  }
  join_pause(*this, *this);
}

// ---- scrap at the machine ----

void boss_scrap::on_create() {
  dress_debris(*this, 0.75, 1.25);
  rotation = world().rng().random_range(-10, 10);
  timers.set(timer::gone, kDebrisLife);
  join_pause(*this, *this);
}

void boss_scrap::on_step() {
  rt::World& w = world();
  if (paused(w)) return;
  if (x > w.view().w + 10) {
    destroy();
    return;
  }
  hspeed -= 0.25;
  image_xscale *= 0.98;
  image_yscale *= 0.98;
  image_angle = rotation;
  if (y > kSurface) {
    image_blend = depth_tint(y, kSurface);
    darkness = image_blend.g;
  }
}

void boss_scrap::on_timer(int k) {
  if (static_cast<timer>(k) == timer::gone) destroy();
}

// ---- the debris rain ----

void boss_scrap2::on_create() {
  rt::World& w = world();
  const boss_body_front* nose = w.first<boss_body_front>();
  // Debris past the nose would fall outside the body. With the nose at 700, a piece at 800 goes
  // and one at 700 stays; with no nose, every piece stays.
  if (nose && x > nose->x) {
    destroy();
    return;
  }
  dress_debris(*this, 0.5, 0.75);
  timers.set(timer::gone, kDebrisLife);
  join_pause(*this, *this);
}

void boss_scrap2::on_step() {
  if (paused(world())) return;
  image_xscale *= 0.98;
  image_yscale *= 0.98;
  image_angle = 0;
  // No surface test is needed: debris_rain starts these pieces at y 740 or more, already beyond
  // 640, and they fall from there.
  image_blend = depth_tint(y, kSurface);
  darkness = image_blend.g;
}

void boss_scrap2::on_timer(int k) {
  if (static_cast<timer>(k) == timer::gone) destroy();
}

// ---- the plate of the beaten boss ----

void boss_win_sign::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
  // Equal to the nose's wait between the completion and the reward panel, so the plate goes as the
  // panel comes. Change the two together.
  timers.set(timer::gone, 90);
}

void boss_win_sign::on_timer(int k) {
  if (static_cast<timer>(k) == timer::gone) destroy();
}

// Drawn as the mission plate of a run's end is.
void boss_win_sign::on_draw_screen(rt::Draw& d) {
  rt::World& w = world();
  const State& s = g();
  double vw = w.view().w, vh = w.view().h;
  d.sprite(w.assets().find_sprite("menu_plate_row1_sprite"), 0, vw / 2, vh / 2 - 35);
  d.text(s.font_text, s.text("text_mission_completed"), vw / 2, vh / 2 - 20, rt::HAlign::center, rt::VAlign::top);
}

// ---- a segment's blast ----

void boss_blast_particles(rt::World& w, double x, double y) {
  rt::Random& r = w.rng();
  double h = state_of(w).hastighet;
  // Each draw in its own statement, so the order of the draws is fixed.
  auto spot = [&](double& px, double& py) {
    px = x + r.random(kSegmentWidth);
    py = y + r.random(kSegmentHeight);
  };
  double px, py;
  // Ten is the most that can show, since a spark beyond x 1150 removes itself. For a segment at
  // 1100, only spots in the first 50 of its 128 pixels keep theirs.
  for (int i = 0; i < 10; ++i) {
    spot(px, py);
    double speed = r.random_range(4, 24);
    w.create<sparks_boss>(px, py, rt::Motion{speed, r.random(360)});
  }
  for (int i = 0; i < 20; ++i) {
    spot(px, py);
    double speed = r.random_range(2, 12);
    w.create<boss_scrap>(px, py, rt::Motion{speed, r.random(360)});
  }
  for (int i = 0; i < 30; ++i) {
    spot(px, py);
    // The bubbles stream left, up to 60 degrees either side of 180, and faster as hastighet grows:
    // at 8, the speeds run from 14 to 18.
    double speed = r.random_range(6 + h, 10 + h);
    w.create<bubble_boss>(px, py, rt::Motion{speed, r.random_range(120, 240)});
  }
}

void boss_blast(rt::World& w, double x, double y) {
  // The sound stays out of boss_blast_particles because nose_blast plays it itself before calling
  // that function.
  if (state_of(w).sound_toggle == 1) w.audio().play(snd::sound_boss_exploding);
  boss_blast_particles(w, x, y);
}

}  // namespace game
