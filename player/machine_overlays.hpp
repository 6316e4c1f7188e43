// The two overlays drawn over the machine: its moving parts and its
// propeller. They follow master at the quay and the player during a run.
// The quay's take-off and the run's forms set them up through the helpers
// below.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The values of `follow` of the overlays: whose position and tilt they take.
namespace follow_state {
inline constexpr double player = 1, master = 2;
}

// What the two share: each rests on its own picture, still, until the
// take-off or a form sets it, and follows its leader after every step.
template <class Self>
class machine_overlay : public object<Self> {
 public:
  void on_create() override;
  void on_end_step() override;
  double follow = follow_state::master;
};

class machine_animation final : public machine_overlay<machine_animation> {
 public:
  static void declare(rt::TypeDecl<machine_animation>& d) { d.name("machine_animation").z(depth::machine_animation); }
  static constexpr const char* rest_picture = "machine_animation_start";
};

class machine_propeller final : public machine_overlay<machine_propeller> {
 public:
  static void declare(rt::TypeDecl<machine_propeller>& d) { d.name("machine_propeller").z(depth::machine_propeller); }
  static constexpr const char* rest_picture = "machine_propeller_off";
};

// Both overlays at (x, y), the moving parts first.
void create_machine_overlays(rt::World& w, double x, double y);
// Both overlays follow `leader` (a follow_state).
void machine_overlays_follow(rt::World& w, double leader);
// Shows or hides both overlays.
void set_machine_overlays_visible(rt::World& w, bool shown);

// Every overlay of type Overlay plays `picture` from frame `index` at `speed`.
template <class Overlay>
void play_overlay(rt::World& w, const char* picture, double index, double speed) {
  rt::SpriteId s = w.assets().find_sprite(picture);
  w.each<Overlay>([&](Overlay& o) {
    o.sprite = s;
    o.image_index = index;
    o.image_speed = speed;
  });
}

// Every overlay of type Overlay shows `picture` and is visible; its frame and
// speed stay as they are.
template <class Overlay>
void show_overlay(rt::World& w, const char* picture) {
  rt::SpriteId s = w.assets().find_sprite(picture);
  w.each<Overlay>([&](Overlay& o) {
    o.sprite = s;
    o.visible = true;
  });
}

// Shows or hides every overlay of type Overlay.
template <class Overlay>
void set_overlay_visible(rt::World& w, bool shown) {
  w.each<Overlay>([shown](Overlay& o) { o.visible = shown; });
}

}  // namespace game
