#include "core/base/volume_presets.hpp"

#include <array>

namespace game {

namespace {
constexpr std::array<double, 69> kOnVolumes = [] {
  std::array<double, 69> v{};
  v.fill(-1);  // 2 to 12: the songs and the boss's sounds are set elsewhere
  v[0] = 0.45;
  v[1] = 0.45;
  v[13] = 0.75;
  v[14] = 0.45;
  v[15] = v[16] = 0.45;
  v[17] = v[18] = v[19] = 0.45;
  v[20] = 0.15;
  v[21] = 0.45;
  v[22] = v[23] = v[24] = 0.75;
  v[25] = 0.05;
  v[26] = 0.1;
  v[27] = 0.075;
  v[28] = 0.2;
  v[29] = 0.25;
  v[30] = v[31] = v[32] = 0.2;
  v[33] = 0.75;
  v[34] = 1;
  v[35] = 1;
  v[36] = 0.9;
  v[37] = 1;
  for (int n = 38; n <= 41; ++n) v[n] = 0.75;
  for (int n = 42; n <= 45; ++n) v[n] = 0.45;
  for (int n = 46; n <= 48; ++n) v[n] = 0.5;
  for (int n = 49; n <= 51; ++n) v[n] = 0.25;
  for (int n = 52; n <= 54; ++n) v[n] = 0.5;
  for (int n = 55; n <= 60; ++n) v[n] = 0.35;
  for (int n = 61; n <= 63; ++n) v[n] = 0.45;
  v[64] = 0.15;
  for (int n = 65; n <= 68; ++n) v[n] = 0.4;
  return v;
}();
}  // namespace

double preset_volume(int number) { return number >= 0 && number < 69 ? kOnVolumes[static_cast<size_t>(number)] : -1; }

void sound_on_object::on_create() {
  pausable = false;
  for (int n = 0; n < 69; ++n)
    if (kOnVolumes[static_cast<size_t>(n)] >= 0) world().audio().set_volume(n, kOnVolumes[static_cast<size_t>(n)]);
  destroy();
}

void sound_on_menu_object::on_create() {
  pausable = false;
  for (int n = 34; n <= 37; ++n) world().audio().set_volume(n, kOnVolumes[static_cast<size_t>(n)]);
  destroy();
}

void sound_off_object::on_create() {
  pausable = false;
  rt::Audio& a = world().audio();
  for (int n : {0, 1, 10, 11}) a.set_volume(n, 0);
  for (int n = 13; n <= 68; ++n) a.set_volume(n, 0);
  destroy();
}

void sound_off_menu_object::on_create() {
  pausable = false;
  rt::Audio& a = world().audio();
  for (int n : {0, 1, 10, 11}) a.set_volume(n, 0);
  for (int n = 13; n <= 33; ++n) a.set_volume(n, 0);
  for (int n = 38; n <= 68; ++n) a.set_volume(n, 0);
  destroy();
}

}  // namespace game
