// The whole ladder: missions 1 to 49 in order, each run started from the main
// menu, brought just short of its goal by the test, finished by the game's
// own entities, returned from on the mission-completed panel and rewarded,
// then back to the main menu for the next one.
#include <gtest/gtest.h>

#include <type_traits>

#include "menus/run_end_buttons.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/mission_completed.hpp"
#include "missions/mission_scenes.hpp"
#include "player/drops.hpp"
#include "player/shots.hpp"
#include "hazards/enemy_scenes.hpp"
#include "hazards/obsticle_spawner.hpp"
#include "hazards/pickup.hpp"
#include "hazards/pickup_balloon.hpp"
#include "hazards/pickup_scrap.hpp"

namespace game {
namespace {

using testing::band;
using testing::Finger;
using testing::census_of;
using testing::Launch;

// One run of the ladder.
struct Climb {
  Launch& l;
  Finger finger{l};
  player& p() { return *l.w().first<player>(); }
  template <class T>
  T& tracker() {
    return *l.w().first<T>();
  }
  // Opens the barriers and flies the machine into a medium.
  void settle(band b) {
    testing::clear_barriers(l.w());
    finger.settle(b);
  }
  // Takes away the collectibles the spawners sent that lie where a row makes
  // its own thing: made on one of them, a mine or a scrap piece would vanish.
  void clear_spot(double x, double y) {
    l.w().each_instance([&](rt::Instance& i) {
      const std::string t = i.type_name();
      bool collectible = t == "pickup" || t == "pickup_scrap" || t == "pickup_balloon";
      if (collectible && std::abs(i.x - x) < kSpot && std::abs(i.y - y) < kSpot) i.destroy();
    });
  }
  static constexpr double kSpot = 150;
  // Flies in the band until the machine holds its height: levelled off at
  // the top of the air, at the turn of its bob in the water, on the floor
  // underground.
  void hold_steady(band b) {
    for (int i = 0; i < 400; ++i) {
      if (Finger::in(b, p().y) && std::abs(p().vspeed) < 1) return;
      finger.fly(b);
    }
    ADD_FAILURE() << "the machine did not hold its height";
  }
  // A collectible of type T just ahead of the machine holding its height in
  // the band, drifting in with the ground: the machine flies into it and
  // takes it.
  template <class T>
  T& ahead_of_machine(band b = band::air) {
    hold_steady(b);
    player& m = p();
    clear_spot(m.x + kInReach, m.y);
    return l.w().create<T>(m.x + kInReach, m.y);
  }
  // A pickup ahead of the machine that chooses kind k two frames on: the
  // scheduler's pity counters make k the one item kind due (or, for a
  // mission item, its offer overdue), so the kind choice falls on it.
  void pickup_of_kind(int k, band b = band::air) {
    hold_steady(b);
    obsticle_spawner& o = *l.w().first<obsticle_spawner>();
    double* items[pickup::kItemKinds] = {&o.since_pickup0, &o.since_pickup1, &o.since_pickup2,
                                         &o.since_pickup3, &o.since_pickup4, &o.since_pickup5};
    for (int i = 0; i < pickup::kItemKinds; ++i) *items[i] = i == k ? pickup::kForcedAfter : 0;
    if (k == pickup::jig_rod) o.since_pickup_rod = kOverdue;
    if (k == pickup::right_boot) o.since_pickup_boot_right = kOverdue;
    rt::Serial id = ahead_of_machine<pickup>(b).serial();
    int chosen = -1;
    for (int i = 0; i <= pickup::kWindow && chosen < 0; ++i) {
      finger.fly(b);
      l.w().each<pickup>([&](pickup& q) {
        if (q.serial() == id && q.skapad != 0) chosen = static_cast<int>(q.random_pickup);
      });
    }
    EXPECT_EQ(chosen, k) << "the kind chosen";
  }
  static constexpr double kInReach = 160;  // just beyond the nose: a few frames of drift
  static constexpr double kOverdue = 10;   // past the failed draws that force a mission item
  // A saucer where the machine flies: the machine drills through it and it
  // dies 5 frames later.
  void saucer_on_machine() {
    player& m = p();
    l.w().create<saucer>(m.x + 40, m.y);
  }
  // A shark where the machine flies: the machine drills through it and it
  // dies 5 frames later.
  void shark_on_machine() {
    player& m = p();
    l.w().create<enemy_shark>(m.x + 40, m.y);
  }
  // A jellyfish where the machine swims with a battery charge: the charge
  // takes the sting and the jellyfish dies the next frame.
  void jellyfish_on_machine_with_a_charge() {
    player& m = p();
    m.temp_gadget_batteri = 1;
    l.w().create<enemy_jellyfish>(m.x, m.y);
  }
  // A shark on its last life in the water ahead of the machine, and the
  // weapon that takes it: a net (its gadget bought) or a torpedo.
  template <class Weapon>
  void shark_taken_by() {
    if (std::is_same_v<Weapon, net>) l.s().gadget[fiskenet] = 1;
    l.w().create<enemy_shark>(kAhead, kWet).liv = 1;
    l.w().create<Weapon>(kAhead, kWet);
  }
  // A saucer ahead of the machine with three bullets in it.
  void saucer_shot_down() {
    l.w().create<saucer>(kAhead, kHigh);
    for (int i = 0; i < 3; ++i) l.w().create<bullet>(kAhead, kHigh);
  }
  // A mine ahead of the machine, and what sets it off: a piece of a
  // saucer's debris or a gas cloud. The pickups and scrap are cleared
  // first: a fresh mine made on one vanishes.
  template <class Cause>
  void mine_set_off_by() {
    clear_spot(kAhead, kHigh);
    l.w().create<mine>(kAhead, kHigh);
    l.w().create<Cause>(kAhead, kHigh);
  }
  // A run underground with a ground mine bought and an enemy drill far ahead
  // to raise its flag: the machine drops ground mines.
  void ground_mines_fired() {
    settle(band::underground);
    l.s().gadget[minor] = 1;
    l.w().create<enemy_drill>(l.w().view().w + 3000, 1400);
  }
  // An enemy drill where the machine drills along underground: the machine
  // destroys it and it dies 5 frames later.
  void drill_on_machine() {
    settle(band::underground);
    player& m = p();
    l.w().create<enemy_drill>(m.x + 40, m.y);
  }
  // Something of the ground's enemies ahead in the ground with one of the
  // machine's underground weapons in it.
  template <class Enemy, class Weapon>
  void met_by_a_weapon() {
    l.w().create<Enemy>(kAhead, kDeep);
    l.w().create<Weapon>(kAhead, kDeep);
  }
  static constexpr double kAhead = 800, kHigh = 300, kWet = 880, kDeep = 1400;
};

struct Rung {
  int mission;
  const char* tracker;
  int photo;  // the reward panel's frame of menu_photo
  band keep;  // where the finger keeps the machine from the last step on
  // Flies into place and sets the run just short of its goal; the game's
  // own entities take the last step while the finger flies.
  void (*short_of_goal)(Climb&);
};

// clang-format off
const Rung kLadder[] = {
    {1, "counter_ufohunt", 0, band::air,
     [](Climb& c) { c.p().kills_ufos = 2, c.saucer_on_machine(); }},
    {2, "collector_stockpile", 1, band::air, [](Climb& c) { c.pickup_of_kind(pickup::gas_can); }},
    {3, "counter_sharkattack", 2, band::air, [](Climb& c) { c.shark_on_machine(); }},
    {4, "meter_tunneling", 9, band::underground,
     [](Climb& c) { c.settle(band::underground); c.tracker<meter_tunneling>().underground_distance = 499; }},
    {5, "collector_engine", 8, band::air, [](Climb& c) { c.pickup_of_kind(pickup::engine); }},
    {6, "counter_drill", 15, band::underground, [](Climb& c) { c.p().kills_drills = 4, c.drill_on_machine(); }},
    {7, "controller_jigrod", 5, band::water,
     [](Climb& c) { c.settle(band::water); c.pickup_of_kind(pickup::jig_rod, band::water); }},
    {8, "counter_detonate", 12, band::air,
     [](Climb& c) { c.p().kills_mines = 4, c.mine_set_off_by<saucer_scrap>(); }},
    {9, "collector_secret", 17, band::air, [](Climb& c) { c.pickup_of_kind(pickup::safe); }},
    {10, "timer", 4, band::air, [](Climb& c) { c.tracker<timer>().time = 1; }},
    {11, "counter_maintenance", 3, band::air,
     [](Climb& c) { c.p().pickups_nuts = 49, c.ahead_of_machine<pickup_scrap>(); }},
    {12, "meter_submarine", 13, band::water,
     [](Climb& c) { c.settle(band::water); c.tracker<meter_submarine>().water_distance = 749; }},
    {13, "transforming_controller", 18, band::water,
     [](Climb& c) { c.settle(band::air); c.p().times_in_water = 2; }},
    {14, "counter_catching", 14, band::water,
     [](Climb& c) { c.settle(band::water), c.p().kills_jellyfishes = 2, c.jellyfish_on_machine_with_a_charge(); }},
    {15, "meter_propeller", 16, band::air,
     [](Climb& c) { c.settle(band::air); c.tracker<meter_propeller>().air_distance = 1499; }},
    {16, "collector_festivity", 6, band::air,
     [](Climb& c) { c.p().pickups_battery = 1, c.p().pickups_barrel = 1, c.pickup_of_kind(pickup::spring); }},
    {17, "counter_mole", 7, band::air,
     [](Climb& c) { c.p().kills_bullets = 9, c.met_by_a_weapon<enemy_bullet, ground_mine>(); }},
    {18, "collector_drone", 10, band::air,
     [](Climb& c) {
       c.p().pickups_gas = 1, c.p().pickups_barrel = 1, c.p().pickups_safe = 1;
       c.pickup_of_kind(pickup::engine);
     }},
    {19, "meter_surveillance", 11, band::air,
     [](Climb& c) { c.settle(band::water); c.tracker<meter_surveillance>().air_distance = 2500; }},
    {20, "collector_showdown", 6, band::air,
     [](Climb& c) {
       player& p = c.p();
       p.kills_mines = p.kills_sharks = p.kills_jellyfishes = p.kills_bullets = p.kills_drills = 5;
       p.kills_ufos = 4;
       c.saucer_on_machine();
     }},
    {21, "collector_apples", 27, band::air,
     [](Climb& c) { c.p().pickups_barrel = 1, c.pickup_of_kind(pickup::barrel); }},
    {22, "counter_gas", 19, band::air,
     [](Climb& c) { c.p().kills_with_gas = 4, c.mine_set_off_by<erosive_gase>(); }},
    {23, "meter_underground", 9, band::underground,
     [](Climb& c) { c.settle(band::underground); c.tracker<meter_underground>().underground_distance = 1499; }},
    {24, "counter_dolphin", 2, band::air, [](Climb& c) { c.p().kills_sharks = 19, c.shark_on_machine(); }},
    {25, "controller_ascend", 4, band::air, [](Climb& c) { c.settle(band::water); c.p().times_in_air = 3; }},
    {26, "collector_dog", 35, band::air,
     [](Climb& c) { c.p().pickups_spring = 2, c.p().pickups_gas = 1, c.pickup_of_kind(pickup::barrel); }},
    {27, "meter_fuel", 30, band::air, [](Climb& c) { c.tracker<meter_fuel>().distance = 3499; }},
    {28, "controller_boots", 33, band::underground,
     [](Climb& c) {
       c.settle(band::underground);
       c.tracker<controller_boots>().boot_left_picked = item_picked_state::taken;
       c.pickup_of_kind(pickup::right_boot, band::underground);
     }},
    {29, "counter_nets", 28, band::air, [](Climb& c) { c.p().kills_with_nets = 4, c.shark_taken_by<net>(); }},
    {30, "collector_gasstorage", 26, band::air,
     [](Climb& c) { c.p().pickups_gas = 1, c.pickup_of_kind(pickup::gas_can); }},
    {31, "controller_descend", 31, band::underground, [](Climb& c) { c.settle(band::water); c.p().times_in_ground = 2; }},
    {32, "collector_digger", 25, band::air,
     [](Climb& c) {
       player& p = c.p();
       p.pickups_spring = p.pickups_battery = p.pickups_gas = p.pickups_engine = 1;
       p.pickups_safe = 1;
       c.pickup_of_kind(pickup::safe);
     }},
    {33, "meter_nemo", 13, band::water,
     [](Climb& c) { c.settle(band::water); c.tracker<meter_nemo>().water_distance = 1499; }},
    {34, "counter_sensitivity", 12, band::air,
     [](Climb& c) { c.p().kills_indirectly = 14, c.mine_set_off_by<saucer_scrap>(); }},
    {35, "collector_robot", 23, band::air,
     [](Climb& c) {
       player& p = c.p();
       p.pickups_spring = p.pickups_safe = p.pickups_engine = 1;
       p.pickups_barrel = 2;
       c.pickup_of_kind(pickup::engine);
     }},
    {36, "counter_mines", 29, band::air,
     [](Climb& c) { c.p().kills_with_mines = 4, c.met_by_a_weapon<enemy_drill, ground_mine>(); }},
    {37, "collector_supply", 1, band::air,
     [](Climb& c) {
       player& p = c.p();
       p.pickups_spring = p.pickups_battery = p.pickups_gas = p.pickups_barrel = p.pickups_engine = 2;
       p.pickups_safe = 1;
       c.pickup_of_kind(pickup::safe);
     }},
    {38, "controller_balloons", 32, band::air,
     [](Climb& c) { c.tracker<controller_balloons>().balloons_picked = 19, c.ahead_of_machine<pickup_balloon>(); }},
    {39, "controller_vertical", 18, band::underground,
     [](Climb& c) {
       c.settle(band::water);
       player& p = c.p();
       p.times_in_air = 3, p.times_in_water = 2, p.times_in_ground = 1;
     }},
    {40, "counter_lotsofbolts", 22, band::air,
     [](Climb& c) { c.p().pickups_nuts = 171, c.ahead_of_machine<pickup_scrap>(); }},
    {41, "counter_pigeon", 0, band::air, [](Climb& c) { c.p().kills_ufos = 29, c.saucer_shot_down(); }},
    {42, "collector_reverb", 34, band::air,
     [](Climb& c) { c.p().pickups_spring = 2, c.pickup_of_kind(pickup::spring); }},
    {43, "counter_attackdrills", 21, band::air,
     [](Climb& c) { c.p().kills_with_drills = 19, c.met_by_a_weapon<enemy_drill, gadget_drill>(); }},
    {44, "meter_airshow", 16, band::air,
     [](Climb& c) { c.settle(band::air); c.tracker<meter_airshow>().air_distance = 2499; }},
    {45, "counter_torpedoes", 20, band::air,
     [](Climb& c) { c.p().kills_with_torpedoes = 9, c.shark_taken_by<torped>(); }},
    {46, "counter_soilwar", 7, band::underground,
     [](Climb& c) { c.ground_mines_fired(), c.p().session_underground_weapons = 149; }},
    {47, "collector_battery", 24, band::air,
     [](Climb& c) { c.p().pickups_battery = 3, c.pickup_of_kind(pickup::safe); }},
    {48, "counter_worm", 15, band::underground, [](Climb& c) { c.p().kills_drills = 29, c.drill_on_machine(); }},
    {49, "collector_newengine", 8, band::air,
     [](Climb& c) { c.p().pickups_engine = 3, c.pickup_of_kind(pickup::engine); }},
};
// clang-format on

const char* const kAllTrackers[] = {
    "counter_ufohunt", "collector_stockpile", "counter_sharkattack", "meter_tunneling", "collector_engine",
    "counter_drill", "controller_jigrod", "counter_detonate", "collector_secret", "timer", "counter_maintenance",
    "meter_submarine", "transforming_controller", "counter_catching", "meter_propeller", "collector_festivity",
    "counter_mole", "collector_drone", "meter_surveillance", "collector_showdown", "collector_apples", "counter_gas",
    "meter_underground", "counter_dolphin", "controller_ascend", "collector_dog", "meter_fuel", "controller_boots",
    "counter_nets", "collector_gasstorage", "controller_descend", "collector_digger", "meter_nemo",
    "counter_sensitivity", "collector_robot", "counter_mines", "collector_supply", "controller_balloons",
    "controller_vertical", "counter_lotsofbolts", "counter_pigeon", "collector_reverb", "counter_attackdrills",
    "meter_airshow", "counter_torpedoes", "counter_soilwar", "collector_battery", "counter_worm",
    "collector_newengine", "meter_final"};

// The one tracker of the run, by name.
std::string the_tracker(rt::World& w) {
  std::string found;
  for (const char* t : kAllTrackers)
    if (int n = census_of(w, t)) found += (found.empty() ? "" : " ") + std::string(t) + (n > 1 ? "x" + std::to_string(n) : "");
  return found;
}

void climb(Launch& l, const Rung& rung) {
  const int n = rung.mission;
  State& s = l.s();
  ASSERT_EQ(s.mission, n);
  ASSERT_EQ(s.mission_current, n);
  const double bank_before = s.scrap_saved;

  ASSERT_GE(testing::take_off(l), 0);
  ASSERT_EQ(the_tracker(l.w()), rung.tracker);
  // The finger keeps to its band and dodges nothing: the spawners send no
  // enemies but those a row makes itself.
  testing::hold_enemy_phases(l.w());
  s.score = 10 * n;  // the run's scrap

  Climb c{l};
  rung.short_of_goal(c);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_EQ(s.mission, n) << "just short of the goal";

  // The completing frame F.
  int f = -1;
  for (int i = 0; i < 600 && f < 0; ++i) {
    int frame = l.w().room_frame();
    c.finger.fly(rung.keep);
    if (s.mission != n) {
      f = frame;
      EXPECT_EQ(s.mission, n + 1);
      EXPECT_EQ(l.h->files().ini_real("settings.ini", "misc", "mission", -1), n + 1) << "saved in frame F";
    }
  }
  ASSERT_GE(f, 0) << "the goal was not met";
  EXPECT_EQ(l.w().first<player>()->dying, dying_state::alive);

  // The tracker goes, then the panel comes.
  const int gone = n == 8 ? f : n == 10 ? f + 29 : f + 30;
  const int panel = n == 19 ? f + 120 : f + 30;
  if (n == 8) {
    EXPECT_EQ(the_tracker(l.w()), "") << "gone in frame F";
  }
  while (l.w().room_frame() <= std::max(gone, panel)) {
    int frame = l.w().room_frame();
    c.finger.fly(rung.keep);
    if (frame == gone - 1) {
      EXPECT_EQ(the_tracker(l.w()), rung.tracker) << "frame " << frame;
    }
    if (frame == gone) {
      EXPECT_EQ(the_tracker(l.w()), "") << "frame " << frame;
    }
    if (frame == panel - 1) {
      EXPECT_FALSE(l.w().exists<mission_completed>()) << "frame " << frame;
    }
    if (frame == panel) {
      EXPECT_TRUE(l.w().exists<mission_completed>()) << "frame " << frame;
    }
  }
  c.finger.hold(false);
  l.h->run(2);
  ASSERT_EQ(s.pause, 1);
  mission_completed* done = l.w().first<mission_completed>();
  ASSERT_NE(done, nullptr);

  // Return, and the reward at the room start.
  const double score = s.score;
  l.h->tap(done->x, done->y + 183 - l.w().view().y);
  ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_mission_reward>(); }, 20), 0);
  const double bonus = 25 + 25 * n;
  EXPECT_EQ(s.scrap_saved, bank_before + score + bonus);
  l.h->run(16);
  EXPECT_EQ(s.scrap_saved, bank_before + score + bonus) << "paid once";
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "scrap", "scrap_saved", -1), bank_before + score + bonus);
  rt::SpriteId photo = l.w().assets().find_sprite("menu_photo");
  int photos = 0;
  for (const rt::DrawCmd& d : l.h->draws().cmds)
    if (d.sprite == photo) {
      ++photos;
      EXPECT_EQ(d.frame, rung.photo);
    }
  EXPECT_EQ(photos, 1);
  EXPECT_NE(l.h->draws().find_text(rt::number_text(bonus)), nullptr);

  // Back into the main menu with the next mission.
  testing::tap_on<menu_button_back_from_reward>(l);
  testing::to_main_menu(l);
  EXPECT_EQ(s.mission_current, n + 1);
}

TEST(Ladder, FromTheFirstMissionToTheFinalOne) {
  Launch l(testing::menu_config());
  l.file("settings.ini", testing::veteran_at(1));
  l.start();
  testing::to_main_menu(l);
  int expected = 1;
  for (const Rung& rung : kLadder) {
    ASSERT_EQ(rung.mission, expected++) << "the table runs in mission order";
    SCOPED_TRACE(::testing::Message() << "mission " << rung.mission << " (" << rung.tracker << ")");
    climb(l, rung);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(l.s().mission, 50);
  ASSERT_GE(testing::take_off(l), 0);
  EXPECT_EQ(the_tracker(l.w()), "meter_final");
}

}  // namespace
}  // namespace game
