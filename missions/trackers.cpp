#include "missions/trackers.hpp"

#include <array>

namespace game {

namespace {
using Maker = void (*)(rt::World&);
template <class T>
void make(rt::World& w) { w.create<T>(0, 0); }

// In mission order, from mission 1.
constexpr std::array<Maker, 50> kTrackers{
    &make<counter_ufohunt>,
    &make<collector_stockpile>,
    &make<counter_sharkattack>,
    &make<meter_tunneling>,
    &make<collector_engine>,
    &make<counter_drill>,
    &make<controller_jigrod>,
    &make<counter_detonate>,
    &make<collector_secret>,
    &make<timer>,
    &make<counter_maintenance>,
    &make<meter_submarine>,
    &make<transforming_controller>,
    &make<counter_catching>,
    &make<meter_propeller>,
    &make<collector_festivity>,
    &make<counter_mole>,
    &make<collector_drone>,
    &make<meter_surveillance>,
    &make<collector_showdown>,
    &make<collector_apples>,
    &make<counter_gas>,
    &make<meter_underground>,
    &make<counter_dolphin>,
    &make<controller_ascend>,
    &make<collector_dog>,
    &make<meter_fuel>,
    &make<controller_boots>,
    &make<counter_nets>,
    &make<collector_gasstorage>,
    &make<controller_descend>,
    &make<collector_digger>,
    &make<meter_nemo>,
    &make<counter_sensitivity>,
    &make<collector_robot>,
    &make<counter_mines>,
    &make<collector_supply>,
    &make<controller_balloons>,
    &make<controller_vertical>,
    &make<counter_lotsofbolts>,
    &make<counter_pigeon>,
    &make<collector_reverb>,
    &make<counter_attackdrills>,
    &make<meter_airshow>,
    &make<counter_torpedoes>,
    &make<counter_soilwar>,
    &make<collector_battery>,
    &make<counter_worm>,
    &make<collector_newengine>,
    &make<meter_final>,
};
}  // namespace

bool create_mission_tracker(rt::World& w, int mission) {
  if (mission < 1 || mission > static_cast<int>(kTrackers.size())) return false;
  kTrackers[static_cast<size_t>(mission - 1)](w);
  return true;
}

}  // namespace game
