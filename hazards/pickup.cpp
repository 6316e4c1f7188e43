#include "hazards/pickup.hpp"

#include "core/base/sounds.hpp"
#include "hazards/bonus_score.hpp"
#include "hazards/laser_gates.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "hazards/pickup_scrap.hpp"
#include "missions/completion.hpp"
#include "missions/trackers.hpp"
#include "player/player.hpp"

namespace game {

namespace {

// What an item kind pays and counts, and the mission its take completes.
struct item_info {
  double points;
  double player::*counter;
  int completes;  // 0: none
};
constexpr item_info kItems[pickup::kItemKinds] = {
    {25, &player::pickups_spring, mission_stockpile}, {45, &player::pickups_battery, mission_stockpile},
    {35, &player::pickups_gas, mission_stockpile},    {30, &player::pickups_barrel, 0},
    {40, &player::pickups_safe, mission_secret},      {50, &player::pickups_engine, mission_engine},
};

double& pity(obsticle_spawner& o, int k) {
  switch (k) {
    case 0: return o.since_pickup0;
    case 1: return o.since_pickup1;
    case 2: return o.since_pickup2;
    case 3: return o.since_pickup3;
    case 4: return o.since_pickup4;
    default: return o.since_pickup5;
  }
}

// A mission item's offer: its pity counter and threshold, its die, and the
// tracker's flag and the timer that clears the flag 60 frames later.
struct item_offer {
  double obsticle_spawner::*counter;
  double forced_at;
  long one_in;
  double* spawned;  // null when the tracker is gone
  void (*clear_later)(rt::World&);
};
constexpr double kOfferFlag = 60;

// Offers the item: made when forced or when its die comes up while none is
// flagged; a failed die counts toward forcing it.
bool offer(rt::World& w, obsticle_spawner* o, const item_offer& it) {
  double no_counter = 0;
  double& since = o ? o->*it.counter : no_counter;
  bool make = false;
  if (since >= it.forced_at) {
    make = true;
  } else if (w.rng().chance(it.one_in)) {
    make = !(it.spawned && *it.spawned == 1);
  } else {
    since += 1;
  }
  if (!make) return false;
  if (it.spawned) *it.spawned = 1;
  it.clear_later(w);
  since = 0;
  return true;
}

// The mission guard of the items' offers and awards.
bool mission_open(const State& s, int m) { return s.mission == m && s.mission_current == m; }

}  // namespace

void pickup::declare(rt::TypeDecl<pickup>& d) {
  d.name("pickup").z(depth::pickup);
  d.on_collision<player>(&pickup::touch_machine);
  d.on_collision<pickup, pickup_scrap>(&pickup::overlap_collectible);
  on_gate_spark_or_beam(d, &pickup::overlap_gate);
}

double pickup::points(int k) { return k >= 0 && k < kItemKinds ? kItems[k].points : 0; }

void pickup::on_create() {
  rt::World& w = world();
  sprite = w.assets().find_sprite("pickup_sprite");
  image_index = random_pickup = spring;
  image_speed = 0;
  start(w.rng().random(10) - 5, blobba_state::growing);
  image_blend = collectible_tint(y);
}

void pickup::on_step() { drift(left_bound, pulled); }

void pickup::overlap_collectible(rt::Instance& other) {
  if (skapad == 0 && still_there(other)) other.destroy();
}

void pickup::overlap_gate(rt::Instance&) {
  if (skapad == 0) destroy();
}

// The mission item this pickup becomes, or k when none.
int pickup::mission_item(int k) {
  rt::World& w = world();
  const State& s = g();
  obsticle_spawner* o = w.first<obsticle_spawner>();
  if (mission_open(s, mission_jigrod) && y > 640 && y < 1124) {
    controller_jigrod* c = w.first<controller_jigrod>();
    item_offer rod{&obsticle_spawner::since_pickup_rod, 4, 3, c ? &c->jigrod_spawned : nullptr, [](rt::World& w) {
                     w.set_timer_all<controller_jigrod>(controller_jigrod::timer::rod_offered, kOfferFlag);
                   }};
    if (offer(w, o, rod)) return jig_rod;
  } else if (mission_open(s, mission_boots) && y > 1124) {
    controller_boots* c = w.first<controller_boots>();
    double left_picked = c ? c->boot_left_picked : 0;
    if (left_picked == 0) {
      item_offer left{&obsticle_spawner::since_pickup_boot_left, 4, 4, c ? &c->boot_left_spawned : nullptr,
                      [](rt::World& w) {
                        w.set_timer_all<controller_boots>(controller_boots::timer::left_offered, kOfferFlag);
                      }};
      if (offer(w, o, left)) return left_boot;
    } else {
      item_offer right{&obsticle_spawner::since_pickup_boot_right, 5, 4, c ? &c->boot_right_spawned : nullptr,
                       [](rt::World& w) {
                         w.set_timer_all<controller_boots>(controller_boots::timer::right_offered, kOfferFlag);
                       }};
      if (offer(w, o, right)) return right_boot;
    }
  }
  return k;
}

// The kind choice, 2 frames after creation: a random item kind, unless one
// has not come for 6 choices (the highest such kind wins); then the mission
// items, which leave the item kinds' counters alone.
void pickup::settle() {
  rt::World& w = world();
  obsticle_spawner* o = w.first<obsticle_spawner>();
  int k = static_cast<int>(w.rng().irandom(kItemKinds - 1));
  if (o)
    for (int i = 0; i < kItemKinds; ++i)
      if (pity(*o, i) >= kForcedAfter) k = i;
  k = mission_item(k);
  random_pickup = k;
  image_index = k;
  image_speed = 0;
  if (o && k < kItemKinds)
    for (int i = 0; i < kItemKinds; ++i) pity(*o, i) = i == k ? 0 : pity(*o, i) + 1;
}

void pickup::take_sound() { world().audio().play(snd::sound_pickup); }

// The payout, whatever the machine's state by now.
void pickup::award() {
  rt::World& w = world();
  State& s = g();
  int k = static_cast<int>(random_pickup);
  if (k < kItemKinds) {
    const item_info& it = kItems[k];
    w.each<player>([&](player& p) { p.*it.counter += 1; });
    if (it.completes != 0 && complete_mission(w, it.completes)) {
      if (it.completes == mission_stockpile)
        w.set_timer_all<collector_stockpile>(collector_stockpile::timer::removal, kTrackerRemoval);
      if (it.completes == mission_secret)
        w.set_timer_all<collector_secret>(collector_secret::timer::removal, kTrackerRemoval);
      if (it.completes == mission_engine)
        w.set_timer_all<collector_engine>(collector_engine::timer::removal, kTrackerRemoval);
    }
    s.score += it.points;
    create_bonus_score(w, it.points, x, y);
    return;
  }
  // The mission items pay nothing; each writes its tracker while one is there.
  switch (k) {
    case jig_rod:
      if (complete_mission(w, mission_jigrod)) {
        w.each<controller_jigrod>([](controller_jigrod& c) {
          c.jigrod_picked = 1;
          c.timers.set(controller_jigrod::timer::removal, kTrackerRemoval);
        });
      }
      break;
    case left_boot:
      w.each<controller_boots>([](controller_boots& c) { c.boot_left_picked = 1; });
      break;
    case right_boot:
      w.each<controller_boots>([](controller_boots& c) { c.boot_right_picked = 1; });
      break;
    default:
      break;
  }
}

}  // namespace game
