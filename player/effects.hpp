// The run's short-lived effects: smoke puffs, sparks, machine parts, the hit
// overlay and the marks the drill leaves in the ground (the bubbles live with
// the world and are included here too). Who makes them decides where they
// start and how they are launched; each keeps its launch motion and looks
// after its own size, colour and end. None of them touches anything.
//
// All of them take part in the pause: their steps do nothing while the game
// is paused, and their timers are held.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"
#include "world/bubble.hpp"

namespace game {

// Below the surface (y 640) the depth tint, from the ground line (y 1124)
// down the light grey (220, 220, 220); in the air the colour is kept.
rt::Rgb water_and_ground_tint(double y, rt::Rgb in_air);

// ---- Smoke puffs: grow and fade out over their 20 frames.

struct puff_info {
  double size_lo, size_hi;  // starting scale
  double alpha;
  long shade_lo, shade_hi;  // grey level; shade_hi < 0 keeps the picture's colours
  double growth, fade;      // per step
};

template <class Self>
class puff : public object<Self> {
 public:
  double random_size = 0;  // starting scale
  double shade = 0;        // grey level of the blend

  enum class timer {
    life_end = 0,  // the puff has faded out
  };
  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;
};

class steam final : public puff<steam> {
 public:
  static void declare(rt::TypeDecl<steam>& d) { d.name("steam").z(depth::steam); }
  static const puff_info& info();
};

// The dark exhaust of a dying machine.
class steam_dying final : public puff<steam_dying> {
 public:
  static void declare(rt::TypeDecl<steam_dying>& d) { d.name("steam_dying").z(depth::steam_dying); }
  static const puff_info& info();
};

// The big puff of a vaporised enemy, in the picture's own colours.
class steam_large final : public puff<steam_large> {
 public:
  static void declare(rt::TypeDecl<steam_large>& d) { d.name("steam_large").z(depth::steam_large); }
  static const puff_info& info();
};

// The dark cloud of the machine's explosion.
class explosion_player final : public puff<explosion_player> {
 public:
  static void declare(rt::TypeDecl<explosion_player>& d) {
    d.name("explosion_player").z(depth::explosion_player);
  }
  static const puff_info& info();
};

// A puff from a machine's exhaust at (x, y), blown back behind it at
// `speed_base` plus up to 8.
template <class Puff>
void exhaust_puff(rt::World& w, double x, double y, double speed_base) {
  rt::Random& r = w.rng();
  double px = x + 4 + r.random(4), py = y - 2 + r.random(4);
  double speed = speed_base + r.random(8), dir = 175 + r.random(10);
  w.create<Puff>(px, py, rt::Motion{speed, dir});
}

// ---- Sparks: shrink and drift to the left; none appears right of x 1150.

template <class Self>
class spark_base : public object<Self> {
 public:
  enum class timer {
    life_end = 0,  // the spark has shrunk away
  };
  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;
};

class sparks final : public spark_base<sparks> {
 public:
  static void declare(rt::TypeDecl<sparks>& d) { d.name("sparks").z(depth::sparks); }
  static constexpr const char* picture = "spark_sprite";
  static constexpr long frames = 3;
  static constexpr int life = 7;
};

class electrics final : public spark_base<electrics> {
 public:
  static void declare(rt::TypeDecl<electrics>& d) { d.name("electrics").z(depth::electrics); }
  static constexpr const char* picture = "electrics_sprite";
  static constexpr long frames = 4;
  static constexpr int life = 12;
};

// The sparks the hit overlay throws off the machine.
class electrics_player final : public spark_base<electrics_player> {
 public:
  static void declare(rt::TypeDecl<electrics_player>& d) {
    d.name("electrics_player").z(depth::electrics_player);
  }
  static constexpr const char* picture = "electrics_sprite";
  static constexpr long frames = 4;
  static constexpr int life = 12;
};

// ---- The machine's parts flying off at its explosion, each at a fixed tilt.

class parts final : public object<parts> {
 public:
  static void declare(rt::TypeDecl<parts>& d) { d.name("parts").z(depth::parts); }
  enum class timer {
    life_end = 0,  // the part is gone
  };
  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;

  double rotation = 0;  // the tilt, -10..10 degrees
};

// ---- The electric shock over the hit machine: follows the machine for 40
// frames, changes size every 8 and throws sparks every 1 to 4.

class machine_hit final : public object<machine_hit> {
 public:
  static void declare(rt::TypeDecl<machine_hit>& d) { d.name("machine_hit").z(depth::machine_hit); }
  enum class timer {
    resize = 0,    // every 8 frames a new size
    life_end = 1,  // the shock is over, 40 frames after it began
    spark = 2,     // a spark flies off, every 1 to 4 frames
  };
  void on_create() override;
  void on_timer(int k) override;
  void on_step() override;

  double random_scale = 1;  // the current size
  double darkness = 0;      // the depth-tint value last used, 0 in the air
};

// ---- Ground marks: the holes scroll with the ground, the chips fly.

template <class Self>
class dirt_hole_base : public object<Self> {
 public:
  void on_create() override;
  void on_step() override;
};

class dirt_hole final : public dirt_hole_base<dirt_hole> {
 public:
  static void declare(rt::TypeDecl<dirt_hole>& d) { d.name("dirt_hole").z(depth::dirt_hole); }
  static constexpr const char* picture = "dirt_hole_sprite";
  static constexpr double size_hi = 1.5;
};

// The narrow tunnel of the burrowing drill.
class dirt_hole_small final : public dirt_hole_base<dirt_hole_small> {
 public:
  static void declare(rt::TypeDecl<dirt_hole_small>& d) { d.name("dirt_hole_small").z(depth::dirt_hole_small); }
  static constexpr const char* picture = "dirt_hole_small_sprite";
  static constexpr double size_hi = 1.25;
};

// A chip of rock thrown out of the ground: one of the four rock pictures,
// turned and sized at random, flying on its throw under gravity for 30
// frames. The machine's drill throws them, and so do the enemies that bore
// through the ground.
void dress_rock_chip(rt::Instance& chip);

template <class Self>
class rock_chip : public object<Self> {
 public:
  enum class timer {
    life_end = 1,  // the chip is gone
  };
  static constexpr double kLife = 30;
  void on_create() override {
    dress_rock_chip(*this);
    this->timers.set(timer::life_end, kLife);
    join_pause(*this, *this);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::life_end) this->destroy();
  }
};

class dirt_rock final : public rock_chip<dirt_rock> {
 public:
  static void declare(rt::TypeDecl<dirt_rock>& d) { d.name("dirt_rock").z(depth::dirt_rock); }
};

}  // namespace game
