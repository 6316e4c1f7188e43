/*
 * Builds the goal displays from sprites, digits and a colon, and centres each group on the view.
 * measure turns a picture's opaque pixels into an extent around its anchor; callers keep that
 * extent and pass it back in a count_group, from which draw_count works out the whole width before
 * it draws anything. Text is measured with the same font it is drawn in, so the measured and the
 * drawn widths agree. No function here keeps state between calls.
 */
#include "missions/goal_display.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::goal {

namespace {

// Opaque enough to count as part of the picture.
constexpr int kSolidAlpha = 16;
// The room kept for a picture the asset table lacks (the lookup reports it).
constexpr double kUnknownHalfWidth = 40;
// The colon's width when its sprite is missing.
constexpr double kColonWidth = 24;
// The gaps either side of the clock's colon.
constexpr double kClockGap = 4;

// Parts are drawn in list order, so the body comes first and the overlays land on it. The body's
// frames 0, 1 and 2 match the values of `form`, which draw_half_machine relies on when it casts
// the form to a frame.
constexpr std::array<part, 3> kPlane{{{"machine", 0, 0, 0, kMachineScale},
                                      {"machine_propeller_on", 0, 0, 0, kMachineScale},
                                      {"machine_animation_plane", 0, 0, 0, kMachineScale}}};
constexpr std::array<part, 3> kSubmarine{{{"machine", 1, 0, 0, kMachineScale},
                                          {"machine_propeller_sub", 0, 0, 0, kMachineScale},
                                          {"machine_animation_sub", 0, 0, 0, kMachineScale}}};
constexpr std::array<part, 2> kDrill{{{"machine", 2, 0, 0, kMachineScale},
                                      {"machine_propeller_drill", 0, 0, 0, kMachineScale}}};

// These copy the first two entries of the full pictures, so body and propeller must stay in front
// there. The drill has no third part and is used whole.
constexpr std::array<part, 2> kPlaneAndPropeller{{kPlane[0], kPlane[1]}};
constexpr std::array<part, 2> kSubmarineAndPropeller{{kSubmarine[0], kSubmarine[1]}};

// The drill's body is longer than the other two forms': its half filling
// reaches further by the same proportion.
constexpr double kDrillBodyRatio = 93.0 / 88.0;

// The opaque columns of one frame, [first, last + 1), or none.
bool solid_columns(const rt::Sprite& sp, int frame, int& first, int& end) {
  // A sprite without frames counts as opaque over its full width. Returning here also keeps the
  // clamp below from getting an upper bound of -1.
  if (sp.frames.empty()) {
    first = 0, end = sp.w;
    return sp.w > 0;
  }
  const rt::Image& img = sp.frames[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(sp.frames.size()) - 1))];
  // The bounds start crossed, so a frame with no solid pixel leaves end below first and returns
  // false. Solid pixels in columns 3 to 9 give first 3 and end 10.
  first = img.w, end = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.alpha(x, y) >= kSolidAlpha) {
        first = std::min(first, x);
        end = std::max(end, x + 1);
      }
  return end > first;
}

double colon_width(const rt::Assets& a) {
  rt::SpriteId c = a.find_sprite("menu_numbers_colon");
  return a.valid(c) ? a.sprite(c).w : kColonWidth;
}

double text_width(const rt::Assets& a, const State& s, const std::string& t) {
  return rt::measure_text(a, s.font_numbers, rt::decode_utf8(t), 1);
}

}  // namespace

picture machine(form f) {
  switch (f) {
    case form::plane: return kPlane;
    case form::submarine: return kSubmarine;
    case form::drill: return kDrill;
  }
  return kPlane;
}

picture machine_and_propeller(form f) {
  switch (f) {
    case form::plane: return kPlaneAndPropeller;
    case form::submarine: return kSubmarineAndPropeller;
    case form::drill: return kDrill;
  }
  return kPlaneAndPropeller;
}

extent measure(const rt::Assets& a, picture p) {
  bool any = false;
  extent e;
  // The first range replaces the zeros in `e` instead of joining them; otherwise a picture wholly
  // to the right of its anchor would be stretched back to 0. If no part is solid, the extent stays
  // 0 wide.
  auto take = [&](double l, double r) {
    e.left = any ? std::min(e.left, l) : l;
    e.right = any ? std::max(e.right, r) : r;
    any = true;
  };
  for (const part& q : p) {
    rt::SpriteId id = a.find_sprite(q.sprite);
    if (!a.valid(id)) {
      take(q.dx - kUnknownHalfWidth * q.scale, q.dx + kUnknownHalfWidth * q.scale);
      continue;
    }
    const rt::Sprite& sp = a.sprite(id);
    int first = 0, end = 0;
    if (!solid_columns(sp, sp.frame_of(q.frame), first, end)) continue;
    // Columns count from the frame's left edge, so the origin is taken off before scaling: columns
    // 10 to 50 with origin 32, scale 0.5 and dx 0 give -11 to 9.
    take(q.dx + (first - sp.origin_x) * q.scale, q.dx + (end - sp.origin_x) * q.scale);
  }
  return e;
}

void draw(rt::Draw& d, const rt::Assets& a, picture p, double x, double y, tint t) {
  for (const part& q : p)
    d.sprite(a.find_sprite(q.sprite), q.frame, x + q.dx, y + q.dy, q.scale, q.scale, 0, t.blend, t.alpha);
}

void draw_half_machine(rt::Draw& d, const rt::Assets& a, form f, double x, double y) {
  rt::SpriteId body = a.find_sprite("machine");
  if (!a.valid(body)) return;
  const rt::Sprite& sp = a.sprite(body);
  // An origin at 88 gives the drill a reach of 93 columns and the other forms 88. The width is
  // then capped at the sprite's own, so the part stays inside the frame.
  double reach = f == form::drill ? sp.origin_x * kDrillBodyRatio : sp.origin_x;
  int width = std::min(sp.w, static_cast<int>(std::lround(reach)));
  // The part is placed by its top left corner, so the scaled origin is taken off to line it up
  // with the silhouette drawn at x, y.
  d.sprite_part(body, static_cast<int>(f), 0, 0, width, sp.h, x - sp.origin_x * kMachineScale,
                y - sp.origin_y * kMachineScale, kMachineScale, kMachineScale, kBlack.blend, kBlack.alpha);
  if (f == form::submarine)
    d.sprite(a.find_sprite("machine_propeller_sub"), 0, x, y, kMachineScale, kMachineScale, 0, kBlack.blend,
             kBlack.alpha);
}

void draw_half_lit(rt::Draw& d, const rt::Assets& a, std::string_view sprite, int frame, double x, double y,
                   double scale) {
  rt::SpriteId id = a.find_sprite(sprite);
  if (!a.valid(id)) return;
  const rt::Sprite& sp = a.sprite(id);
  double left = x - sp.origin_x * scale, top = y - sp.origin_y * scale;
  // For an odd height of 45 the upper part has 22 rows and the lower 23, so no row is lost or
  // drawn twice.
  int upper = sp.h / 2;
  d.sprite_part(id, frame, 0, 0, sp.w, upper, left, top, scale, scale, kFaint.blend, kFaint.alpha);
  d.sprite_part(id, frame, 0, upper, sp.w, sp.h - upper, left, top + upper * scale, scale, scale, kLit.blend,
                kLit.alpha);
}

void draw_count(rt::Draw& d, const rt::Assets& a, const State& s, double view_w, double view_h,
                const count_group& g, double value, double widest) {
  double colon = colon_width(a);
  double number = std::max(text_width(a, s, rt::number_text(value)), text_width(a, s, rt::number_text(widest)));
  double whole = g.icon_room.width() + kIconToColon + colon + kColonToNumber + number;
  double left = view_w / 2 - whole / 2;
  // `left` is the group's edge, while draw wants the anchor. With left at 200 and icon_room.left
  // at -30 the anchor goes to 230, and the first opaque column falls on 200.
  draw(d, a, g.icon, left - g.icon_room.left, view_h - g.icon_line, g.look);
  double colon_x = left + g.icon_room.width() + kIconToColon;
  d.sprite(a.find_sprite("menu_numbers_colon"), 0, colon_x, view_h - kNumberTop);
  d.number(s.font_numbers, value, colon_x + colon + kColonToNumber, view_h - kNumberTop, rt::HAlign::left,
           rt::VAlign::top);
}

void draw_number(rt::Draw& d, const rt::Assets&, const State& s, double view_w, double view_h, double value) {
  d.number(s.font_numbers, value, view_w / 2, view_h - kNumberTop, rt::HAlign::center, rt::VAlign::top);
}

void draw_clock(rt::Draw& d, const rt::Assets& a, const State& s, double view_w, double view_h, double seconds) {
  // Negative times show as 0:00. A time of 125.9 is floored to 125, which splits into 2 minutes
  // and 5 seconds and shows as 2:05.
  double whole_seconds = std::max(0.0, std::floor(seconds));
  int minutes = static_cast<int>(whole_seconds / 60);
  int rest = static_cast<int>(whole_seconds) % 60;
  std::string m = std::to_string(minutes), sec = (rest < 10 ? "0" : "") + std::to_string(rest);
  double colon = colon_width(a);
  double whole = text_width(a, s, m) + kClockGap + colon + kClockGap + text_width(a, s, sec);
  double x = view_w / 2 - whole / 2, top = view_h - kNumberTop;
  d.text(s.font_numbers, m, x, top);
  x += text_width(a, s, m) + kClockGap;
  d.sprite(a.find_sprite("menu_numbers_colon"), 0, x, top);
  d.text(s.font_numbers, sec, x + colon + kClockGap, top);
}

}  // namespace game::goal
