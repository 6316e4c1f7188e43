// How the run's mission shows its goal: small pictures at the bottom centre of
// the screen layer, faint while not yet earned and lit once they are, most
// with a colon and a number in the digit font. Every group is centred as a
// whole on the view's centre line, with its numbers' tops 86 pixels above the
// bottom edge, the line of the run score.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/base/state.hpp"
#include "rt/assets.hpp"
#include "rt/draw.hpp"

namespace game::goal {

// Heights above the view's bottom edge.
inline constexpr double kNumberTop = 86;  // the top of a number and of the colon
inline constexpr double kIconLine = 60;   // enemy, item and pickup icons
inline constexpr double kMachineLine = 50;  // machine silhouettes and the meters' icons

inline constexpr double kPickupScale = 0.7;
inline constexpr double kSlotSpacing = 70;  // a row of slots, centre to centre
inline constexpr double kColonToNumber = 10;
inline constexpr double kIconToColon = 6;

// One sprite of a picture, placed from the picture's anchor.
struct part {
  std::string_view sprite;
  int frame = 0;
  double dx = 0, dy = 0;
  double scale = 1;
};
using picture = std::span<const part>;

// The colour and opacity a picture is drawn with.
struct tint {
  rt::Rgb blend;
  double alpha;
};
inline constexpr tint kLit{rt::kWhite, 1};
inline constexpr tint kFaint{{128, 128, 128}, 0.5};  // not yet earned
inline constexpr tint kBlack{rt::kBlack, 1};           // a silhouette
inline constexpr tint kBlackFaint{rt::kBlack, 0.5};
inline constexpr tint lit_if(bool earned) { return earned ? kLit : kFaint; }

// The machine in one form, with that form's overlays, at scale 0.7; drawn
// black it is the machine's silhouette whatever its paint.
enum class form { plane, submarine, drill };
picture machine(form f);
// The same with its propeller only, without the form's animation overlay.
picture machine_and_propeller(form f);
inline constexpr double kMachineScale = 0.7;

// The horizontal room a picture takes around its anchor, from the opaque
// pixels of its frames. A sprite the asset table lacks is given an 80-pixel
// square (scaled) about its point.
struct extent {
  double left = 0, right = 0;
  double width() const { return right - left; }
};
extent measure(const rt::Assets& a, picture p);

void draw(rt::Draw& d, const rt::Assets& a, picture p, double x, double y, tint t);

// The filling of a half-earned silhouette: the part of the form's body frame
// left of its origin, over the frame's full height (for the drill widened as
// its longer body asks), drawn opaque black over the faint silhouette; the
// submarine's propeller is drawn opaque with it.
void draw_half_machine(rt::Draw& d, const rt::Assets& a, form f, double x, double y);

// A pickup icon drawn faint above its middle and lit below it, the two halves
// lined up with where the whole icon stands.
void draw_half_lit(rt::Draw& d, const rt::Assets& a, std::string_view sprite, int frame, double x, double y,
                   double scale);

// A picture, the colon and a number in one group centred on the view's centre
// line. The picture stands `icon_line` above the bottom edge; the room made
// for the number is that of the wider of `value` and `widest`, so the group
// keeps still while the count grows.
struct count_group {
  picture icon;
  extent icon_room;
  double icon_line = kIconLine;
  tint look = kLit;
};
void draw_count(rt::Draw& d, const rt::Assets& a, const State& s, double view_w, double view_h,
                const count_group& g, double value, double widest);

// A number alone, centred on the view's centre line at the numbers' height.
void draw_number(rt::Draw& d, const rt::Assets& a, const State& s, double view_w, double view_h, double value);

// A clock of whole seconds as minutes, the colon and two-digit seconds,
// centred on the view's centre line at the numbers' height.
void draw_clock(rt::Draw& d, const rt::Assets& a, const State& s, double view_w, double view_h, double seconds);

}  // namespace game::goal
