/*
 * Holds the figures of each strip and the conductor that drives them all. The tiles append and
 * remove themselves by these figures, while bg_generator, on each step that is not paused, hands
 * them their layer speed and copies the wave markers' heights to the water bands. The markers move
 * by their own vertical speed, which pairs of timers keep reversing.
 */
#include "world/strips.hpp"

namespace game {

namespace {
constexpr rt::Rgb kNoTint = rt::kWhite;
}

// sprite, W, window, removed below, tint, scale, speed, wave
const strip_info& cloud1::info() {
  // The cloud and dirt strips each reuse one picture, and W is 1024 times the scale without its
  // sign, so the two must change together. At the removal bound of -1050 an upright tile's right
  // edge is at -26.
  static const strip_info s{"cloud_sprite", 1024, 0, 1024, -1050, {211, 211, 211}, 1, 1, &State::hastighet5, 0};
  return s;
}
const strip_info& cloud2::info() {
  // Mirrored, a tile covers x - 768 to x, so it is wholly left of 0 once x falls below 0.
  static const strip_info s{"cloud_sprite", 768, 768, 1536, 0, {233, 233, 233}, -0.75, 0.75, &State::hastighet4, 0};
  return s;
}
const strip_info& cloud3::info() {
  // The strict window picks the right start tile: of those at 0, 512 and 1024, the one at 512
  // already has a neighbour and stays outside, while the one at 1024 enters with its first move
  // left.
  static const strip_info s{"cloud_sprite", 512, 512, 1024, -550, kNoTint, 0.5, 0.5, &State::hastighet3, 0};
  return s;
}
const strip_info& kajkant::info() {
  static const strip_info s{"kajkant_sprite", 384, 768, 1152, -400, kNoTint, 1, 1, &State::hastighet3, 0};
  return s;
}
const strip_info& water_1::info() {
  static const strip_info s{"water_1_sprite", 384, 768, 1152, -400, kNoTint, 1, 1, &State::hastighet4, 1};
  return s;
}
const strip_info& water_2::info() {
  static const strip_info s{"water_2_sprite", 384, 768, 1152, -400, kNoTint, 1, 1, &State::hastighet5, 2};
  return s;
}
const strip_info& water_3::info() {
  static const strip_info s{"water_3_sprite", 384, 768, 1152, -400, kNoTint, 1, 1, &State::hastighet6, 3};
  return s;
}
const strip_info& water_4::info() {
  static const strip_info s{"water_4_sprite", 512, 512, 1024, -550, kNoTint, 1, 1, &State::hastighet7, 4};
  return s;
}
const strip_info& dirt1::info() {
  static const strip_info s{"dirt_sprite", 1024, 0, 1024, -1050, kNoTint, 1, 1, &State::hastighet7, 0};
  return s;
}
const strip_info& dirt2::info() {
  static const strip_info s{"dirt_sprite", 768, 768, 1536, 0, {132, 156, 183}, -0.75, 0.75, &State::hastighet6, 0};
  return s;
}
const strip_info& dirt3::info() {
  // The row starts with tiles at 0 and 512 only, so the window opens at 0 and the tile at 512 can
  // append at once.
  static const strip_info s{"dirt_sprite", 512, 0, 1024, -550, {79, 105, 125}, 0.5, 0.5, &State::hastighet5, 0};
  return s;
}
const strip_info& dirt4::info() {
  static const strip_info s{"dirt_sprite", 256, 1024, 1280, 0, {62, 80, 94}, -0.25, 0.25, &State::hastighet4, 0};
  return s;
}
const strip_info& dirt_tile::info() {
  static const strip_info s{"dirt_tile_sprite", 512, 512, 1024, -550, kNoTint, 1, 1, &State::hastighet7, 0};
  return s;
}

namespace {

// Gives every tile of one strip that was there when the step phase began its
// layer speed, and a water band its marker's height.
template <class Strip, class Marker = void>
void conduct(rt::World& w, const State& s, double marker_y = 0) {
  double speed = s.*(Strip::info().speed);
  std::uint64_t now = w.frame();
  w.each<Strip>([&](Strip& t) {
    // A successor is placed one move nearer, so it must stand while its maker moves: at x 1000
    // with W 512 and speed -4 it is made at 1508, and the maker goes on to 996.
    if (t.made_in_step == now) return;
    t.hspeed = speed;
    if constexpr (!std::is_void_v<Marker>) t.y = marker_y;
  });
}

template <class Marker>
double marker_y(rt::World& w, double fallback) {
  Marker* m = w.first<Marker>();
  return m ? m->y : fallback;
}

template <class Marker>
void set_marker(rt::World& w, double v) {
  w.each<Marker>([v](Marker& m) { m.vspeed = v; });
}

}  // namespace

void bg_generator::on_create() {
  join_pause(*this, *this);
  rt::World& w = world();
  // The markers start at the heights where the water strips are created, so the bands do not jump
  // when they begin to follow.
  w.create<bg_generator_wave_1>(0, 540).vspeed = 0.1;
  w.create<bg_generator_wave_2>(0, 560).vspeed = 0.15;
  w.create<bg_generator_wave_3>(0, 580).vspeed = 0.2;
  w.create<bg_generator_wave_4>(0, 600).vspeed = -0.25;
  // The time to each first turn: marker 1 sinks by 0.1 a step for about 3.5 in all. Marker 4
  // starts upward, so its sink timer comes first.
  timers.set(timer::wave_1_rise, 35);
  timers.set(timer::wave_2_rise, 45);
  timers.set(timer::wave_3_rise, 55);
  timers.set(timer::wave_4_sink, 65);
}

void bg_generator::on_step() {
  const State& s = g();
  if (s.pause == pause_state::paused) return;
  rt::World& w = world();
  conduct<cloud1>(w, s);
  conduct<cloud2>(w, s);
  conduct<cloud3>(w, s);
  conduct<kajkant>(w, s);
  conduct<water_1, bg_generator_wave_1>(w, s, marker_y<bg_generator_wave_1>(w, 540));
  conduct<water_2, bg_generator_wave_2>(w, s, marker_y<bg_generator_wave_2>(w, 560));
  conduct<water_3, bg_generator_wave_3>(w, s, marker_y<bg_generator_wave_3>(w, 580));
  conduct<water_4, bg_generator_wave_4>(w, s, marker_y<bg_generator_wave_4>(w, 600));
  conduct<dirt1>(w, s);
  conduct<dirt2>(w, s);
  conduct<dirt3>(w, s);
  conduct<dirt4>(w, s);
  conduct<dirt_tile>(w, s);
}

void bg_generator::on_timer(int k) {
  rt::World& w = world();
  // Each case reverses one marker and starts the opposite timer. Without that second part the
  // marker would keep its direction and carry its band away.
  switch (static_cast<timer>(k)) {
    case timer::wave_1_rise:
      set_marker<bg_generator_wave_1>(w, -0.1), timers.set(timer::wave_1_sink, 36);
      break;
    case timer::wave_1_sink:
      set_marker<bg_generator_wave_1>(w, 0.1), timers.set(timer::wave_1_rise, 35);
      break;
    case timer::wave_2_rise:
      set_marker<bg_generator_wave_2>(w, -0.15), timers.set(timer::wave_2_sink, 46);
      break;
    case timer::wave_2_sink:
      set_marker<bg_generator_wave_2>(w, 0.15), timers.set(timer::wave_2_rise, 45);
      break;
    case timer::wave_3_rise:
      set_marker<bg_generator_wave_3>(w, -0.2), timers.set(timer::wave_3_sink, 56);
      break;
    case timer::wave_3_sink:
      set_marker<bg_generator_wave_3>(w, 0.2), timers.set(timer::wave_3_rise, 55);
      break;
    case timer::wave_4_sink:
      set_marker<bg_generator_wave_4>(w, 0.25), timers.set(timer::wave_4_rise, 66);
      break;
    case timer::wave_4_rise:
      set_marker<bg_generator_wave_4>(w, -0.25), timers.set(timer::wave_4_sink, 65);
      break;
  }
}

}  // namespace game
