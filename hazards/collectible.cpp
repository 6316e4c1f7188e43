/*
 * Runs the life the collectible kinds share, with `blobba` as the phase that links steps, touches
 * and timers. `start` has to come first, since it arms the pulse and settle timers; `drift` then
 * moves, turns and scales the piece by its phase on each unpaused step. A touch switches the phase
 * and starts a timer chain that ends in the kind's own `award` and removal.
 */
#include "hazards/collectible.hpp"

#include "hazards/laser_gates.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_balloon.hpp"
#include "hazards/pickup_scrap.hpp"
#include "player/player.hpp"

namespace game {

rt::Rgb collectible_tint(double y) { return water_depth_blend(y); }

// At level 2 the reach is 700: x 350 gives 16 * (1 - 0.5) = 8, and x 200 or less a flat 6.
double magnet_pull_speed(double level, double x) {
  if (level <= 0) return 0;
  double reach = 500 + 100 * level;
  if (x >= reach) return 0;
  return x > 200 ? 8 * level * (1 - x / reach) : 3 * level;
}

template <class Self>
void collectible<Self>::start(double angle, double first_blobba) {
  join_pause(*this, *this);
  this->image_angle = angle;
  snurr = this->world().rng().random(1) - 0.5;
  taken = 0;
  blobba = first_blobba;
  skapad = 0;
  this->timers.set(timer::settled, kWindow);
  this->timers.set(timer::pulse, kPulse);
}

template <class Self>
bool collectible<Self>::drift(double left_bound, bool pulled) {
  rt::World& w = this->world();
  State& s = this->g();
  if (s.pause == pause_state::paused) return false;
  if (this->x < left_bound) {
    this->destroy();
    return false;
  }
  // Clears the last step's pull, so a piece the magnet lets go of stops climbing or sinking.
  this->vspeed = 0;
  this->hspeed = s.hastighet7;
  if (pulled) {
    // The magnet pulls only in a run (the run controller hidden), and not
    // from the mission plate on.
    const rt::Instance* m = this->run().controller_instance(w);
    const player* p = w.first<player>();
    double pull = magnet_pull_speed(run_level(s, Gadget::skrotmagnet), this->x);
    if (pull > 0 && m && !m->visible && p && p->dying < dying_state::plate) {
      this->motion_towards(p->x + 50, p->y, pull);
      // `motion_towards` has overwritten hspeed, so the scroll is added again.
      this->hspeed += s.hastighet7;
    }
  }
  this->image_angle += snurr;
  double k = blobba_scale_step(blobba);
  this->image_xscale += k;
  this->image_yscale += k;
  return true;
}

template <class Self>
void collectible<Self>::touch_machine(player& p) {
  State& s = this->g();
  if (s.pause == pause_state::paused) return;
  if (p.dying >= dying_state::plate || taken != 0) return;
  blobba = blobba_state::take_growing;
  taken = 1;
  if (Self::counts_in_totals) s.total[total_pickups_collected] += 1;
  this->timers.set(timer::take_grown, kTakeStep);
}

template <class Self>
void collectible<Self>::on_timer(int k) {
  Self& self = static_cast<Self&>(*this);
  switch (static_cast<timer>(k)) {
    case timer::pulse:
      // During a take neither branch matches, so a late pulse can't undo the take phase.
      if (blobba == blobba_state::growing) {
        blobba = blobba_state::shrinking;
      } else if (blobba == blobba_state::shrinking) {
        blobba = blobba_state::growing;
      }
      this->timers.set(timer::pulse, kPulse);
      break;
    case timer::take_grown:
      blobba = blobba_state::take_shrinking;
      self.take_sound();
      this->timers.set(timer::award, kTakeStep);
      break;
    case timer::award:
      self.award();
      this->destroy();
      break;
    case timer::settled:
      skapad = 1;
      self.settle();
      break;
  }
}

// The template bodies live here, so each kind needs its instantiation for other sources to link.
template class collectible<pickup>;
template class collectible<pickup_scrap>;
template class collectible<pickup_balloon>;

}  // namespace game
