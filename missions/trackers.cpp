/*
 * Maps a mission number to a function that creates its tracker. Each row pairs a tracker type with
 * a number, which is checked against the one the type declares for itself. These checks run while
 * compiling, so at run time create_mission_tracker needs just a range test and an index.
 */
#include "missions/trackers.hpp"

#include <array>
#include <stdexcept>
#include <type_traits>

namespace game {

namespace {

struct maker {
  int mission;
  void (*make)(rt::World&);
};
template <class T>
void make(rt::World& w) {
  w.create<T>(0, 0);
}
// The mission a tracker type names for itself.
template <class T>
constexpr int own_mission() {
  // The first of kRule, kRecipe and kMission that the type has gives the number.
  if constexpr (requires { T::kRule.mission; }) {
    return T::kRule.mission;
  } else if constexpr (requires { T::kRecipe.mission; }) {
    return T::kRecipe.mission;
  } else if constexpr (requires { T::kMission; }) {
    return T::kMission;
  } else {
    // A type with none of the three must be meter_final; another one stops the build instead of
    // passing as the final mission.
    static_assert(std::is_same_v<T, meter_final>);
    return mission_final;
  }
}
template <class T>
constexpr maker row(int mission) {
  // kTrackers is constexpr, so reaching this throw is a compile error: row<timer>(11) does not
  // build.
  if (own_mission<T>() != mission) throw std::logic_error("a tracker in another mission's row");
  return {mission, &make<T>};
}

// In mission order, from mission 1.
constexpr std::array<maker, 50> kTrackers{{
    row<counter_ufohunt>(1),
    row<collector_stockpile>(2),
    row<counter_sharkattack>(3),
    row<meter_tunneling>(4),
    row<collector_engine>(5),
    row<counter_drill>(6),
    row<controller_jigrod>(7),
    row<counter_detonate>(8),
    row<collector_secret>(9),
    row<timer>(10),
    row<counter_maintenance>(11),
    row<meter_submarine>(12),
    row<transforming_controller>(13),
    row<counter_catching>(14),
    row<meter_propeller>(15),
    row<collector_festivity>(16),
    row<counter_mole>(17),
    row<collector_drone>(18),
    row<meter_surveillance>(19),
    row<collector_showdown>(20),
    row<collector_apples>(21),
    row<counter_gas>(22),
    row<meter_underground>(23),
    row<counter_dolphin>(24),
    row<controller_ascend>(25),
    row<collector_dog>(26),
    row<meter_fuel>(27),
    row<controller_boots>(28),
    row<counter_nets>(29),
    row<collector_gasstorage>(30),
    row<controller_descend>(31),
    row<collector_digger>(32),
    row<meter_nemo>(33),
    row<counter_sensitivity>(34),
    row<collector_robot>(35),
    row<counter_mines>(36),
    row<collector_supply>(37),
    row<controller_balloons>(38),
    row<controller_vertical>(39),
    row<counter_lotsofbolts>(40),
    row<counter_pigeon>(41),
    row<collector_reverb>(42),
    row<counter_attackdrills>(43),
    row<meter_airshow>(44),
    row<counter_torpedoes>(45),
    row<counter_soilwar>(46),
    row<collector_battery>(47),
    row<counter_worm>(48),
    row<collector_newengine>(49),
    row<meter_final>(50),
}};

// Row i must hold mission i + 1, since create_mission_tracker looks up by position alone. A
// swapped or repeated row fails here, and so does a missing last one, whose mission would be 0.
constexpr bool in_mission_order() {
  for (size_t i = 0; i < kTrackers.size(); ++i)
    if (kTrackers[i].mission != static_cast<int>(i) + 1) return false;
  return true;
}
static_assert(in_mission_order());

}  // namespace

bool create_mission_tracker(rt::World& w, int mission) {
  // Mission 50 uses index 49; 0 and 51 return false here and create nothing.
  if (mission < 1 || mission > static_cast<int>(kTrackers.size())) return false;
  kTrackers[static_cast<size_t>(mission - 1)].make(w);
  return true;
}

}  // namespace game
