// The three screen builders the run controller creates: the main menu (or
// the replay start, or the hand-over to the logo), the reward panel with its
// bonus, and the game-completed plate. Each acts once, one frame after its
// creation.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class master_menuspawner final : public object<master_menuspawner> {
 public:
  static void declare(rt::TypeDecl<master_menuspawner>& d) { d.name("master_menuspawner").z(depth::invisible); }
  void on_create() override;
  void on_timer(int k) override;
};

class master_rewardspawner final : public object<master_rewardspawner> {
 public:
  static void declare(rt::TypeDecl<master_rewardspawner>& d) { d.name("master_rewardspawner").z(depth::invisible); }
  void on_create() override;
  void on_timer(int k) override;
};

class master_aftermathspawner final : public object<master_aftermathspawner> {
 public:
  static void declare(rt::TypeDecl<master_aftermathspawner>& d) {
    d.name("master_aftermathspawner").z(depth::invisible);
  }
  void on_create() override;
  void on_timer(int k) override;
};

}  // namespace game
