#include "hazards/boss_body_front.hpp"

#include "core/base/save.hpp"
#include "core/base/sounds.hpp"
#include "extras/achievement_controller.hpp"
#include "hazards/boss_body_end.hpp"
#include "hazards/boss_effects.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/boss_spawner.hpp"
#include "missions/completion.hpp"
#include "missions/menu_mission_reward.hpp"
#include "player/player.hpp"

namespace game {

namespace {

constexpr double kBlastInterval = 6;
constexpr double kPlateDelay = 30;   // from the nose's blast to the completion
constexpr double kRewardDelay = 90;  // from the completion to the reward panel
constexpr double kMachineOffSpeed = -10;
constexpr double kBlastVolume = 0.75;

template <class... Types>
void remove_all(rt::World& w) {
  (w.destroy_all<Types>(), ...);
}

void set_boss_state(rt::World& w, double v) {
  if (master_vars* m = run_control(w).controller(w)) m->klara_bossen = v;
}

}  // namespace

void boss_body_front::on_create() {
  sprite = world().assets().find_sprite("boss_body_front_sprite");
  image_index = 0;
  image_speed = 0;
  join_pause(*this, *this);
}

void boss_body_front::on_step() {
  if (g().pause == pause_state::paused) return;
  shake_with_boss(*this);
  if (x <= win_x && klara_bossen == boss_state::not_beaten) {
    klara_bossen = boss_state::bursting;
    world().each<boss_body_end>([](boss_body_end& t) { t.explode = explode_state::over; });
    timers.set(timer::first_blast, 2);
  }
}

void boss_body_front::on_timer(int k) {
  switch (static_cast<timer>(k)) {
    case timer::first_blast:
      break_up();
      break;
    case timer::second_blast:
      burst<boss_body_straight_end2>();
      timers.set(timer::third_blast, kBlastInterval);
      break;
    case timer::third_blast:
      burst<boss_body_straight_end3>();
      timers.set(timer::nose_blast, kBlastInterval);
      break;
    case timer::nose_blast:
      nose_blast();
      break;
    case timer::completion:
      completion();
      break;
    case timer::reward:
      reward();
      break;
  }
}

template <class Segment>
void boss_body_front::burst() {
  rt::World& w = world();
  w.each<Segment>([&](Segment& s) {
    boss_blast(w, s.x, s.y);
    s.destroy();
  });
}

// Everything but the tail, the end segments and the nose goes at once; the
// view stands still while the boss bursts.
void boss_body_front::break_up() {
  rt::World& w = world();
  remove_all<boss_body_straight, boss_pipes_corner_down, boss_pipes_corner_up, boss_pipes_end, boss_pipes_start,
             boss_pipes_straight, boss_pipes_straight_side, boss_pipes_t, boss_wing_back, boss_wing_side,
             boss_wing_solid, boss_crack>(w);
  set_boss_state(w, boss_state::bursting);
  w.audio().stop(snd::sound_boss_engine);
  w.audio().set_volume(snd::sound_boss_exploding, kBlastVolume);
  burst<boss_body_straight_end1>();
  timers.set(timer::second_blast, kBlastInterval);
}

// The spawner goes, so what is left keeps its last speed.
void boss_body_front::nose_blast() {
  rt::World& w = world();
  w.destroy_all<boss_spawner>();
  visible = false;
  if (g().sound_toggle == 1) w.audio().play(snd::sound_boss_exploding);
  w.audio().stop(snd::sound_boss_crumbling);
  boss_blast_particles(w, x, y);
  w.each<boss_body_end>([](boss_body_end& t) { t.start_shaking = shaking_state::still; });
  timers.set(timer::completion, kPlateDelay);
}

void boss_body_front::completion() {
  rt::World& w = world();
  complete_mission_without_panel(w, mission_final);
  w.create<boss_win_sign>(0, 0);
  w.each<player>([](player& p) { p.hspeed = kMachineOffSpeed; });
  timers.set(timer::reward, kRewardDelay);
}

// The camera heads for the air, where the panel stands; the run's scores and
// scrap are saved as at a run's end, and the run goes on behind the panel.
void boss_body_front::reward() {
  rt::World& w = world();
  State& s = g();
  set_boss_state(w, boss_state::beaten);
  w.create<menu_mission_reward_boss>(w.view().w / 2.0, w.view().h / 2.0 - 190);
  post_score_and_sync(w);
  settle_run_scores(s);
  rt::Audio& a = w.audio();
  for (int n : {snd::sound_bubbles, snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_digging})
    a.stop(n);
}

}  // namespace game
