/*
 * Decides whether instances overlap by sampling pixel centres. Each shape is boxed in world space,
 * the two boxes are intersected, and the pixels of that overlap are mapped back into both frames
 * until one is covered by both. shape_of gates the shape tests, so an invalid sprite, an empty
 * shape or a zero scale ends them before a transform is built. press_hits uses the same mapping
 * for one point against the whole frame.
 */
#include "rt/collision.hpp"

#include <algorithm>
#include <cmath>

#include "rt/instance.hpp"

namespace rt {

FrameTransform::FrameTransform(const Instance& inst, const Sprite& sp)
    : x(inst.x), y(inst.y), ox(sp.origin_x), oy(sp.origin_y), xs(inst.image_xscale), ys(inst.image_yscale) {
  // Full turns count as unrotated: 720 leaves 0, while -90 leaves -90 and sets the flag. touches
  // relies on it to pick its short path.
  rotated = std::fmod(inst.image_angle, 360.0) != 0;
  c = dcos(inst.image_angle);
  s = dsin(inst.image_angle);
}

// Forward: scale about the origin, then turn counterclockwise as seen on a
// screen whose y grows downward.
void FrameTransform::to_world(double u, double v, double& wx, double& wy) const {
  double lx = (u - ox) * xs, ly = (v - oy) * ys;
  // At 90 degrees c is 0 and s is 1, so a point 10 to the right of the origin lands at y - 10,
  // above it.
  wx = x + lx * c + ly * s;
  wy = y - lx * s + ly * c;
}

void FrameTransform::to_frame(double wx, double wy, double& u, double& v) const {
  double dx = wx - x, dy = wy - y;
  // Undoes to_world in reverse order: the turn first, with the signs of s swapped, then the scale,
  // then the origin.
  double lx = dx * c - dy * s;
  double ly = dx * s + dy * c;
  // A zero scale has no inverse, so the result is put far outside the frame instead of dividing.
  u = xs != 0 ? lx / xs + ox : -1e18;
  v = ys != 0 ? ly / ys + oy : -1e18;
}

Box FrameTransform::world_box(double l, double t, double r, double b) const {
  double xs4[4], ys4[4];
  to_world(l, t, xs4[0], ys4[0]);
  to_world(r, t, xs4[1], ys4[1]);
  to_world(l, b, xs4[2], ys4[2]);
  to_world(r, b, xs4[3], ys4[3]);
  // A turn or a negative scale can make any corner the outermost, so all four are compared.
  Box box{xs4[0], ys4[0], xs4[0], ys4[0]};
  for (int i = 1; i < 4; ++i) {
    box.l = std::min(box.l, xs4[i]);
    box.r = std::max(box.r, xs4[i]);
    box.t = std::min(box.t, ys4[i]);
    box.b = std::max(box.b, ys4[i]);
  }
  return box;
}

namespace {

const Shape* shape_of(const Instance& inst, const Assets& assets, const Sprite** sp) {
  if (!assets.valid(inst.sprite)) return nullptr;
  *sp = &assets.sprite(inst.sprite);
  const Shape& sh = (*sp)->shape((*sp)->frame_of(inst.image_index));
  if (sh.empty || inst.image_xscale == 0 || inst.image_yscale == 0) return nullptr;
  return &sh;
}

// Pixel index range [lo, hi] whose centres may lie in the box.
void pixel_range(double l, double r, long& lo, long& hi) {
  // The range is one pixel generous: a box from 2 to 5 gives 1 to 5, though only centres 2.5 to
  // 4.5 lie inside. The callers' exact test drops the extras.
  lo = static_cast<long>(std::floor(l - 0.5));
  hi = static_cast<long>(std::ceil(r - 0.5));
}

bool covers(const FrameTransform& tf, const Shape& sh, double wx, double wy) {
  double u, v;
  tf.to_frame(wx, wy, u, v);
  return sh.covers(u, v);
}

}  // namespace

Box shape_box(const Instance& inst, const Assets& assets) {
  const Sprite* sp = nullptr;
  const Shape* sh = shape_of(inst, assets, &sp);
  if (!sh) return {};
  FrameTransform tf(inst, *sp);
  // right and bottom name the last covered pixel, so 1 is added to reach its far edge.
  return tf.world_box(sh->left, sh->top, sh->right + 1, sh->bottom + 1);
}

bool touches(const Instance& a, const Instance& b, const Assets& assets) {
  const Sprite *spa = nullptr, *spb = nullptr;
  const Shape* sa = shape_of(a, assets, &spa);
  const Shape* sb = shape_of(b, assets, &spb);
  if (!sa || !sb) return false;
  FrameTransform ta(a, *spa), tb(b, *spb);
  Box ba = ta.world_box(sa->left, sa->top, sa->right + 1, sa->bottom + 1);
  Box bb = tb.world_box(sb->left, sb->top, sb->right + 1, sb->bottom + 1);
  Box in{std::max(ba.l, bb.l), std::max(ba.t, bb.t), std::min(ba.r, bb.r), std::min(ba.b, bb.b)};
  if (in.empty()) return false;
  long x0, x1, y0, y1;
  pixel_range(in.l, in.r, x0, x1);
  pixel_range(in.t, in.b, y0, y1);

  if (!ta.rotated && !tb.rotated && !sa->has_mask() && !sb->has_mask()) {
    // Unrotated boxes: coverage is an interval on each axis. Trim the candidate
    // range to pixels covered by both, testing each edge pixel by the same rule.
    auto cov_x = [&](long i) {
      double u, v, cx = i + 0.5;
      ta.to_frame(cx, 0, u, v);
      bool ina = u >= sa->left && u < sa->right + 1;
      tb.to_frame(cx, 0, u, v);
      return ina && u >= sb->left && u < sb->right + 1;
    };
    auto cov_y = [&](long j) {
      double u, v, cy = j + 0.5;
      ta.to_frame(0, cy, u, v);
      bool ina = v >= sa->top && v < sa->bottom + 1;
      tb.to_frame(0, cy, u, v);
      return ina && v >= sb->top && v < sb->bottom + 1;
    };
    while (x0 <= x1 && !cov_x(x0)) ++x0;
    while (x1 >= x0 && !cov_x(x1)) --x1;
    while (y0 <= y1 && !cov_y(y0)) ++y0;
    while (y1 >= y0 && !cov_y(y1)) --y1;
    // A column and a row both remain, so the pixel where they cross is covered by both.
    return x0 <= x1 && y0 <= y1;
  }

  // A mask or a turn leaves no simple interval, so candidates are tested one by one up to the
  // first shared pixel.
  for (long j = y0; j <= y1; ++j) {
    double cy = j + 0.5;
    for (long i = x0; i <= x1; ++i) {
      double cx = i + 0.5;
      if (covers(ta, *sa, cx, cy) && covers(tb, *sb, cx, cy)) return true;
    }
  }
  return false;
}

bool press_hits(const Instance& inst, const Assets& assets, double px, double py) {
  if (!assets.valid(inst.sprite)) return false;
  const Sprite& sp = assets.sprite(inst.sprite);
  if (inst.image_xscale == 0 || inst.image_yscale == 0) return false;
  FrameTransform tf(inst, sp);
  double u, v;
  tf.to_frame(px, py, u, v);
  return u >= 0 && u < sp.w && v >= 0 && v < sp.h;
}

}  // namespace rt
