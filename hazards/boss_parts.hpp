// The pieces of the final boss that have no behaviour of their own beyond
// moving with it: the 27 plain body segments and the three end segments
// behind the nose, the pipes along and through the body, and the wings on
// its back. Each stands at its piece's top-left corner. The spawner sets
// their speed every frame; the shaking ones also add the tail's shake
// offsets to their position in every unpaused step. The machine drills
// through the plain and end segments (its own handler holds it inside);
// nothing reacts to the pipes or the wings.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// Whether a piece follows the boss's shake or only its speed.
enum class boss_motion { shakes, speed_only };

// Moves a shaking piece by the tail's shake offsets of this frame.
void shake_with_boss(rt::Instance& piece);

template <class Self, boss_motion Motion, bool Pausable>
class boss_piece : public object<Self> {
 public:
  void on_create() override {
    this->sprite = this->world().assets().find_sprite(Self::picture);
    this->image_index = 0;
    this->image_speed = 0;
    this->image_angle = Self::turn;
    if constexpr (Pausable) join_pause(*this, *this);
  }
  void on_step() override {
    if constexpr (Motion == boss_motion::shakes) {
      if (this->g().pause == pause_state::paused) return;
      shake_with_boss(*this);
      static_cast<Self*>(this)->after_shake();
    }
  }
  void after_shake() {}
};

#define SCRAPDIVE_BOSS_PIECE(type, motion, pausable, depth_, picture_, turn_)           \
  class type final : public boss_piece<type, boss_motion::motion, pausable> {           \
   public:                                                                              \
    static constexpr const char* picture = picture_;                                    \
    static constexpr double turn = turn_;                                               \
    static void declare(rt::TypeDecl<type>& d) { d.name(#type).z(depth::depth_); }     \
  };

// The body: plain segments shake; the three end segments only move at the
// boss speed and take no part in the pause (the boss speed of 0 holds them).
SCRAPDIVE_BOSS_PIECE(boss_body_straight, shakes, true, boss_body, "boss_body_straight_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_body_straight_end1, speed_only, false, boss_body, "boss_body_straight_end1_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_body_straight_end2, speed_only, false, boss_body, "boss_body_straight_end2_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_body_straight_end3, speed_only, false, boss_body, "boss_body_straight_end3_sprite", 0)

// The pipes. An upright piece is a straight one turned by -90 degrees about
// its corner, so it hangs down and to the left of its point. The closed rear
// ends of the two long runs do not shake.
SCRAPDIVE_BOSS_PIECE(boss_pipes_straight, shakes, true, boss_pipes, "boss_pipes_straight_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_pipes_straight_side, shakes, true, boss_pipes, "boss_pipes_straight_sprite", -90)
SCRAPDIVE_BOSS_PIECE(boss_pipes_end, speed_only, true, boss_pipes, "boss_pipes_end_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_pipes_start, shakes, true, boss_pipes, "boss_pipes_start_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_pipes_corner_up, shakes, true, boss_pipes, "boss_pipes_corner_up_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_pipes_corner_down, shakes, true, boss_pipes, "boss_pipes_corner_down_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_pipes_t, shakes, true, boss_pipes, "boss_pipes_t_sprite", 0)

// The wings: the middle and front pieces.
SCRAPDIVE_BOSS_PIECE(boss_wing_solid, shakes, true, boss_wing, "boss_wing_solid_sprite", 0)
SCRAPDIVE_BOSS_PIECE(boss_wing_side, shakes, true, boss_wing, "boss_wing_side_sprite", 0)

#undef SCRAPDIVE_BOSS_PIECE

// The rear wing: once it has passed x -150 it removes the middle and end
// pieces of both tube barriers every frame, so no barrier can stand behind
// the boss; the start pieces scroll on.
class boss_wing_back final : public boss_piece<boss_wing_back, boss_motion::shakes, true> {
 public:
  static constexpr const char* picture = "boss_wing_back_sprite";
  static constexpr double turn = 0;
  static constexpr double barrier_bound = -150;
  static void declare(rt::TypeDecl<boss_wing_back>& d) { d.name("boss_wing_back").z(depth::boss_wing); }
  void after_shake();
};

}  // namespace game
