/*
 * Spreads a short list of volume runs into one volume per sound number at compile time, then
 * checks the result against the predicates that sort the sounds. The two presets that turn sounds
 * on copy from that table, while the two that silence write 0 wherever a predicate holds. Sound
 * numbers index the table directly, so the ranges here depend on the order of the snd constants.
 */
#include "core/base/volume_presets.hpp"

#include <array>

#include "core/base/sounds.hpp"

namespace game {

namespace {

constexpr int kSounds = static_cast<int>(kSoundTable.size());

// The sounds no preset touches: the songs (with the end tune) and the boss's
// explosion.
constexpr bool left_alone(int n) {
  return (n >= snd::music_1 && n <= snd::music_end) || n == snd::sound_boss_exploding;
}
// The boss's two loops: sound_on_object leaves their volume to the boss, the
// silencing presets include them.
constexpr bool boss_loop(int n) { return n == snd::sound_boss_crumbling || n == snd::sound_boss_engine; }
constexpr bool menu_sound(int n) { return n >= snd::sound_menu_click && n <= snd::sound_menu_start; }

// The effects' own volumes, by runs of the sound table.
struct VolumeRun {
  // Both ends are included, so a run of a single sound has first equal to last.
  int first, last;
  double volume;
};
constexpr VolumeRun kOnRuns[] = {
    {snd::sound_bubbles, snd::sound_dive, 0.45},
    {snd::sound_dying, snd::sound_dying, 0.75},
    {snd::sound_flying_start, snd::sound_flying_start, 0.45},
    {snd::sound_flying_throttle, snd::sound_flying_diving, 0.45},
    {snd::sound_drilling_metal1, snd::sound_drilling_metal3, 0.45},
    {snd::sound_digging, snd::sound_digging, 0.15},
    {snd::sound_surface, snd::sound_surface, 0.45},
    {snd::sound_explosion_air1, snd::sound_explosion_air3, 0.75},
    {snd::sound_saucer_charge, snd::sound_saucer_charge, 0.05},
    {snd::sound_enemy_drill, snd::sound_enemy_drill, 0.1},
    {snd::sound_saucer_vaporize, snd::sound_saucer_vaporize, 0.075},
    {snd::sound_enemy_bullet, snd::sound_enemy_bullet, 0.2},
    {snd::sound_saucer_fire, snd::sound_saucer_fire, 0.25},
    {snd::sound_base, snd::sound_base_fade_in, 0.2},
    {snd::sound_pickup, snd::sound_pickup, 0.75},
    {snd::sound_menu_click, snd::sound_menu_back, 1},
    {snd::sound_menu_plate, snd::sound_menu_plate, 0.9},
    {snd::sound_menu_start, snd::sound_menu_start, 1},
    {snd::sound_explosion_water1, snd::sound_explosion_water4, 0.75},
    {snd::sound_pickup_scrap1, snd::sound_pickup_scrap4, 0.45},
    {snd::sound_torpedo1, snd::sound_torpedo3, 0.5},
    {snd::sound_bullet1, snd::sound_bullet3, 0.25},
    {snd::sound_net_drop1, snd::sound_net_drop3, 0.5},
    {snd::sound_bullet_hit1, snd::sound_mine_drop3, 0.35},
    {snd::sound_net_hit1, snd::sound_net_hit3, 0.45},
    {snd::sound_gas, snd::sound_gas, 0.15},
    {snd::sound_drone, snd::sound_boost_fade_out, 0.4},
};

constexpr std::array<double, kSoundTable.size()> kOnVolumes = [] {
  std::array<double, kSoundTable.size()> v{};
  // -1 marks a number without a volume. Zero could not serve, since the tests for a volume use >=
  // 0 and would take it for a real setting.
  v.fill(-1);
  // A later run overwrites an earlier one on a shared number. As this is evaluated at compile
  // time, a run reaching past the table would stop the build.
  for (const VolumeRun& r : kOnRuns)
    for (int n = r.first; n <= r.last; ++n) v[static_cast<size_t>(n)] = r.volume;
  return v;
}();

// Every effect but the boss's loops has its volume, and nothing else has one.
constexpr bool on_volumes_cover_the_effects() {
  for (int n = 0; n < kSounds; ++n) {
    bool effect = !left_alone(n) && !boss_loop(n);
    // Fails both ways: an effect missing from the runs still holds -1, and a run that spills onto
    // a song or a boss loop gives it a volume it must not have.
    if ((kOnVolumes[static_cast<size_t>(n)] >= 0) != effect) return false;
  }
  return true;
}
static_assert(on_volumes_cover_the_effects(), "every effect has one volume, and only the effects have one");

// Sets volume 0 on every sound the predicate keeps, in the table's order.
template <class Keep>
void silence(rt::Audio& a, Keep keep) {
  for (int n = 0; n < kSounds; ++n)
    if (keep(n)) a.set_volume(n, 0);
}

}  // namespace

double preset_volume(int number) {
  // The range test comes first because a negative number cast to size_t would index far outside
  // the array.
  return number >= 0 && number < kSounds ? kOnVolumes[static_cast<size_t>(number)] : -1;
}

void sound_on_object::on_create() {
  pausable = false;
  for (int n = 0; n < kSounds; ++n)
    if (kOnVolumes[static_cast<size_t>(n)] >= 0) world().audio().set_volume(n, kOnVolumes[static_cast<size_t>(n)]);
  destroy();
}

void sound_on_menu_object::on_create() {
  pausable = false;
  // No test for -1 is needed: the runs name the menu sounds, and the static_assert stops the build
  // if an effect has no volume.
  for (int n = snd::sound_menu_click; n <= snd::sound_menu_start; ++n)
    world().audio().set_volume(n, kOnVolumes[static_cast<size_t>(n)]);
  destroy();
}

void sound_off_object::on_create() {
  pausable = false;
  // This zeroes the boss's two loops as well, and sound_on_object does not raise them again.
  silence(world().audio(), [](int n) { return !left_alone(n); });
  destroy();
}

void sound_off_menu_object::on_create() {
  pausable = false;
  silence(world().audio(), [](int n) { return !left_alone(n) && !menu_sound(n); });
  destroy();
}

}  // namespace game
