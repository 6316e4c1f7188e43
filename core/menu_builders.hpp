// The three screen builders the run controller creates: the main menu (or
// the replay start, or the hand-over to the logo), the reward panel with its
// bonus, and the game-completed plate. Each acts once, one frame after its
// creation.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// What the three share: no part in the pause, and Self::build() one frame
// after the creation.
template <class Self>
class screen_builder : public object<Self> {
 public:
  enum class timer {
    build = 0,  // the builder acts
  };
  void on_create() override {
    this->pausable = false;
    this->timers.set(timer::build, 1);
  }
  void on_timer(int k) override {
    if (static_cast<timer>(k) == timer::build) static_cast<Self&>(*this).build();
  }
};

class master_menuspawner final : public screen_builder<master_menuspawner> {
 public:
  static void declare(rt::TypeDecl<master_menuspawner>& d) { d.name("master_menuspawner").z(depth::invisible); }
  void build();
};

class master_rewardspawner final : public screen_builder<master_rewardspawner> {
 public:
  static void declare(rt::TypeDecl<master_rewardspawner>& d) { d.name("master_rewardspawner").z(depth::invisible); }
  void build();
};

class master_aftermathspawner final : public screen_builder<master_aftermathspawner> {
 public:
  static void declare(rt::TypeDecl<master_aftermathspawner>& d) {
    d.name("master_aftermathspawner").z(depth::invisible);
  }
  void build();
};

}  // namespace game
