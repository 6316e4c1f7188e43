// Collision geometry. A world pixel is covered by an instance when its centre,
// mapped back into the instance's frame, falls inside the frame's shape. Two
// instances touch when some world pixel is covered by both.
#pragma once

#include "rt/assets.hpp"

namespace rt {

class Instance;

struct Box {
  double l = 0, t = 0, r = 0, b = 0;  // r and b exclusive
  bool empty() const { return !(r > l && b > t); }
};

// Maps a world point into the frame coordinates of an instance showing sprite s.
struct FrameTransform {
  double x = 0, y = 0, ox = 0, oy = 0, xs = 1, ys = 1, c = 1, s = 0;
  bool rotated = false;
  FrameTransform(const Instance& inst, const Sprite& sp);
  void to_frame(double wx, double wy, double& u, double& v) const;
  void to_world(double u, double v, double& wx, double& wy) const;
  // World box around a frame rectangle [l, r) x [t, b).
  Box world_box(double l, double t, double r, double b) const;
};

// The world box of an instance's current collision shape; empty when it has none.
Box shape_box(const Instance& inst, const Assets& assets);
bool touches(const Instance& a, const Instance& b, const Assets& assets);
// Touch presses test the sprite frame's full rectangle, not its mask.
bool press_hits(const Instance& inst, const Assets& assets, double px, double py);

}  // namespace rt
