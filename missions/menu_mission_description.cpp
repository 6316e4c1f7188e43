/*
 * Builds and draws the mission briefing. At each draw, mission_current is turned into a mission
 * number by briefed_mission, that number into a text key by mission_text_stem, and into a goal
 * picture by mission_pictogram. A picture is a plain list of elements whose positions are already
 * final, so the drawing loop only picks text or sprite for each one. Most pictures are composed by
 * Layout, which places parts from left to right and then shifts them; rows of pickups come from
 * pickup_row with fixed spacing. Nothing is kept between draws, so a change of mission_current
 * shows at the next one.
 */
#include "missions/menu_mission_description.hpp"

#include <initializer_list>

#include "core/base/sounds.hpp"
#include "menus/menu_plate.hpp"

namespace game {

namespace {

using Kind = PictogramElement::Kind;

// Pickup frames.
enum Pickup : int { spring = 0, battery = 1, gas_can = 2, barrel = 3, safe = 4, engine = 5, fishing_rod = 6,
                    // The values go straight to pickup_sprite as frame indices, so a name may be
                    // added but not renumbered; 9 and 10 have no name here.
                    left_boot = 7, right_boot = 8, balloon = 11 };
// Only silhouette() gives these a meaning, through its switch, so their order is free, unlike that
// of Pickup.
enum class Form { plane, submarine, drill };

constexpr double kPickupScale = 0.7;
// Slots are fixed widths, not measured from the sprites, so a wider sprite or a larger scale needs
// a larger slot or it runs into its neighbour.
constexpr double kSlot = 70;         // an icon's room in a picture
constexpr double kLabelGap = 12;     // between a label and what it counts
constexpr double kSilhouette = 160;  // room for a machine at 0.7

// Lays a picture out from left to right, then centres it.
class Layout {
 public:
  // cy is the middle line of the picture and is final from the start; x runs from 0 and becomes
  // real only in centred() or by the caller's own shift.
  Layout(const rt::Assets& a, const State& s, double cy) : a_(a), s_(s), cy_(cy) {}

  // The gap is only noted here and is spent by the next element, so a label that ends a picture
  // adds no empty room on its right and does not pull the centring off.
  Layout& label(const std::string& t, double scale = 0.75) {
    // Each element must call next() before it reads cursor_, or it would stand on the label's gap.
    next();
    double w = width(t, scale);
    add({Kind::label, "", 0, t, scale, cursor_, cy_});
    cursor_ += w;
    gap_ = kLabelGap;
    return *this;
  }
  Layout& number(const std::string& t, double scale) {
    next();
    double w = width(t, scale);
    add({Kind::number, "", 0, t, scale, cursor_, cy_});
    cursor_ += w;
    return *this;
  }
  // The colon is placed by its left and top edge, unlike icons, which stand on their centre. At
  // scale 0.75 it is taken as 42 high, so it starts 21 above cy_, and it moves the cursor by 18.
  Layout& colon(double scale) {
    next();
    const double h = 56 * scale;
    add({Kind::colon, "menu_numbers_colon", 0, "", scale, cursor_, cy_ - h / 2});
    cursor_ += 24 * scale;
    return *this;
  }
  Layout& icon(const std::string& sprite, int frame, double scale, double slot = kSlot) {
    next();
    // The sprite stands at the middle of its slot: with the cursor at 0 and a slot of 70 its x is
    // 35, and the next element starts at 70.
    add({Kind::sprite, sprite, frame, "", scale, cursor_ + slot / 2, cy_});
    cursor_ += slot;
    return *this;
  }
  Layout& pickup(int frame) { return icon("pickup_sprite", frame, kPickupScale); }
  Layout& enemy(const std::string& sprite, double scale) { return icon(sprite, 0, scale); }
  // Gadget pictures are drawn at full size, hence a slot of 80 in place of 70.
  Layout& gadget(int g) { return icon("menu_gadget", g, 1, 80); }
  // A jellyfish with its two blobs below it, each smaller and lower.
  Layout& jellyfish(double scale, double blob1, double blob2, double slot = kSlot) {
    next();
    // The vertical offsets are written for a scale of 0.7 and k carries them to others: at 0.5, k
    // is about 0.71 and the lower blob hangs about 19 below cy_ in place of 26. The blobs' own
    // scales are not derived from it, so the caller must shrink them as well.
    double k = scale / 0.7, cx = cursor_ + slot / 2;
    add({Kind::sprite, "enemy_jellyfish_sprite", 0, "", scale, cx, cy_ - 9 * k});
    add({Kind::sprite, "enemy_jellyfish_blob_sprite", 0, "", blob1, cx, cy_ + 15 * k});
    add({Kind::sprite, "enemy_jellyfish_blob_sprite", 0, "", blob2, cx, cy_ + 26 * k});
    cursor_ += slot;
    return *this;
  }
  // The machine as a black shape of one form.
  Layout& silhouette(Form f, double slot = kSilhouette) {
    next();
    double cx = cursor_ + slot / 2;
    // All parts share one point and are blended to black, so they merge into a single outline.
    // Each form needs its own frame of the machine and its own propeller; the drill has no third
    // part.
    auto part = [&](const char* sprite, int frame) {
      add({Kind::sprite, sprite, frame, "", 0.7, cx, cy_, rt::kBlack});
    };
    switch (f) {
      case Form::plane:
        part("machine", 0);
        part("machine_propeller_on", 0);
        part("machine_animation_plane", 0);
        break;
      case Form::submarine:
        part("machine", 1);
        part("machine_propeller_sub", 0);
        part("machine_animation_sub", 0);
        break;
      case Form::drill:
        part("machine", 2);
        part("machine_propeller_drill", 0);
        break;
    }
    cursor_ += slot;
    return *this;
  }
  // Three pieces of saucer debris heaped in one slot, the first lowest.
  Layout& debris() {
    next();
    double cx = cursor_ + kSlot / 2;
    // List order is drawing order, so the lowest piece goes in first and the later ones lie over
    // it.
    add({Kind::sprite, "saucer_scrap_sprite", 2, "", 0.6, cx - 9, cy_ + 13});
    add({Kind::sprite, "saucer_scrap_sprite", 1, "", 0.6, cx, cy_});
    add({Kind::sprite, "saucer_scrap_sprite", 0, "", 0.6, cx + 9, cy_ - 13});
    cursor_ += kSlot;
    return *this;
  }
  // A distance goal: the form's silhouette, the colon and the distance.
  Layout& distance(Form f, const std::string& n) {
    // Neither the silhouette nor the colon leaves a gap, so the three stand edge to edge. The
    // width is 160 + 18 + the measured width of the number.
    silhouette(f);
    colon(0.75);
    return number(n, 0.75);
  }

  // The parts with the whole picture centred on cx.
  std::vector<PictogramElement> centred(double cx) {
    // cursor_ is the full width by now, so half of it is taken off: a picture 200 wide around cx
    // 500 starts at 400. The parts are moved out, which makes this the last call on a Layout.
    for (PictogramElement& p : parts_) p.x += cx - cursor_ / 2;
    return std::move(parts_);
  }
  // Leaves x counted from 0, for a caller that sets the left edge itself; like centred(), it
  // empties the layout.
  std::vector<PictogramElement> as_placed() { return std::move(parts_); }

 private:
  // Starts the next element: the room a label keeps before what it counts.
  void next() {
    cursor_ += gap_;
    gap_ = 0;
  }
  void add(PictogramElement p) { parts_.push_back(std::move(p)); }
  double width(const std::string& t, double scale) const {
    // Measured in font_numbers because on_draw draws labels and numbers in it; with another font
    // here the centring would drift.
    return rt::measure_text(a_, s_.font_numbers, rt::decode_utf8(t), scale);
  }

  // Both are held by reference and must outlive the layout, which here is a local of
  // mission_pictogram.
  const rt::Assets& a_;
  const State& s_;
  double cy_;
  // cursor_ is the right end of what has been placed; gap_ is room still owed before the next
  // element.
  double cursor_ = 0, gap_ = 0;
  std::vector<PictogramElement> parts_;
};

// A row of pickups without a label, 70 pixels from centre to centre.
std::vector<PictogramElement> pickup_row(std::initializer_list<int> frames, double cx, double cy) {
  std::vector<PictogramElement> out;
  // Half the span between the first and last centre goes to the left: four frames span 210, so the
  // centres are cx - 105, - 35, + 35 and + 105. A single frame lands on cx itself.
  double first = cx - kSlot * (static_cast<double>(frames.size()) - 1) / 2;
  int i = 0;
  for (int f : frames)
    out.push_back({Kind::sprite, "pickup_sprite", f, "", kPickupScale, first + kSlot * i++, cy});
  return out;
}

}  // namespace

std::string mission_text_stem(int n) {
  // The range test also guards the table below, which is indexed from 0 while missions count from
  // 1.
  if (n < mission_ufohunt || n > mission_final) return "";
  if (n == 7) return "fishingrod";
  return std::string(kMissionNames[static_cast<size_t>(n - 1)]);
}

int briefed_mission(const State& s) {
  // The search goes through the table of constants because mission_current holds a mission's
  // constant, which need not be its place in the list. The first match wins.
  for (int n = mission_ufohunt; n <= mission_final; ++n)
    if (s.mission_numbers[static_cast<size_t>(n - 1)] == s.mission_current) return n;
  return 0;
}

std::vector<PictogramElement> mission_pictogram(const rt::Assets& a, const State& s, int n, double cx, double cy,
                                             double left_margin) {
  // Carries only cy; cx comes in at centred(). Cases that build their list another way leave it
  // empty.
  Layout l(a, s, cy);
  switch (n) {
    case 1: return l.label("3:").enemy("saucer_sprite", 0.7).centred(cx);
    case 2: return pickup_row({spring, battery, gas_can}, cx, cy);
    case 3: return l.enemy("enemy_shark_sprite", 0.7).centred(cx);
    case 4: return l.distance(Form::drill, "500").centred(cx);
    case 5: return pickup_row({engine}, cx, cy);
    case 6: return l.label("5:").enemy("enemy_drill_sprite", 0.6).centred(cx);
    case 7: return pickup_row({fishing_rod}, cx, cy);
    case 8: return l.label("5:").enemy("mine_sprite", 0.6).centred(cx);
    case 9: return pickup_row({safe}, cx, cy);
    // The time to hold out, 1:13, is the 73 seconds of the airwaves clock, so the two must change
    // together.
    case 10: return l.number("1", 1).colon(1).number("13", 1).centred(cx);
    case 11: return l.label("50:").icon("pickup_scrap_sprite", 0, 1).centred(cx);
    case 12: return l.distance(Form::submarine, "750").centred(cx);
    case 13: return l.label("3:").silhouette(Form::submarine).centred(cx);
    case 14: return l.label("3:").jellyfish(0.7, 0.5, 0.3).centred(cx);
    case 15: return l.distance(Form::plane, "1500").centred(cx);
    case 16: return pickup_row({battery, barrel, spring}, cx, cy);
    case 17: return l.label("10:").enemy("enemy_bullet_sprite", 0.7).centred(cx);
    case 18: return pickup_row({barrel, safe, gas_can, engine}, cx, cy);
    case 19: return l.distance(Form::plane, "2500").centred(cx);
    case 20: {
      // The count stands at the plate's left margin; six enemies follow.
      std::vector<PictogramElement> out{{Kind::label, "", 0, "5:", 0.5, left_margin, cy}};
      // A second layout, as this row is shifted by hand and not centred. Six slots of 70 make 420,
      // which puts the first enemy's centre at cx - 160 and the last at cx + 190.
      Layout row(a, s, cy);
      row.enemy("saucer_sprite", 0.5)
          .enemy("mine_sprite", 0.5)
          .enemy("enemy_shark_sprite", 0.5)
          .jellyfish(0.5, 0.35, 0.2)
          .enemy("enemy_drill_sprite", 0.5)
          .enemy("enemy_bullet_sprite", 0.5);
      for (PictogramElement& p : row.as_placed()) {
        p.x += cx - 195;  // the first slot's left edge; the row ends at cx + 225
        out.push_back(std::move(p));
      }
      return out;
    }
    case 21: return pickup_row({barrel, barrel}, cx, cy);
    case 22: return l.label("5:").gadget(rostgas).centred(cx);
    case 23: return l.distance(Form::drill, "1500").centred(cx);
    case 24: return l.label("20:").enemy("enemy_shark_sprite", 0.7).centred(cx);
    case 25: return l.label("3:").silhouette(Form::plane).centred(cx);
    case 26: return pickup_row({spring, spring, gas_can, barrel}, cx, cy);
    case 27: return l.number("3500", 1).centred(cx);
    case 28: return pickup_row({left_boot, right_boot}, cx, cy);
    case 29: return l.label("5:").gadget(fiskenet).centred(cx);
    case 30: return pickup_row({gas_can, gas_can}, cx, cy);
    case 31: return l.label("3:").silhouette(Form::drill).centred(cx);
    case 32: return pickup_row({spring, battery, gas_can, safe, safe, engine}, cx, cy);
    case 33: return l.distance(Form::submarine, "1500").centred(cx);
    case 34: return l.label("15:").debris().enemy("mine_sprite", 0.6).centred(cx);
    case 35: return pickup_row({spring, barrel, barrel, safe, engine, engine}, cx, cy);
    case 36: return l.label("5:").gadget(minor).centred(cx);
    case 37: {
      // Six pickups 65 apart from 130 left of the centre; the count before them.
      std::vector<PictogramElement> out;
      double w = rt::measure_text(a, s.font_numbers, rt::decode_utf8("2:"), 0.75);
      // Text is drawn from its left end, so the measured width is taken off to make the label end
      // at cx - 165, 35 short of the first pickup's centre, whatever the font's width.
      out.push_back({Kind::label, "", 0, "2:", 0.75, cx - 130 - 35 - w, cy});
      int i = 0;
      for (int f : {spring, battery, gas_can, barrel, safe, engine})
        out.push_back({Kind::sprite, "pickup_sprite", f, "", kPickupScale, cx - 130 + 65.0 * i++, cy});
      return out;
    }
    case 38: return l.label("20:").pickup(balloon).centred(cx);
    case 39:
      // Slots of 120 in place of 160 keep the three machines to 360 pixels.
      return l.label("2:")
          .silhouette(Form::plane, 120)
          .silhouette(Form::submarine, 120)
          .silhouette(Form::drill, 120)
          .centred(cx);
    case 40: return l.label("172:").icon("pickup_scrap_sprite", 3, 1).centred(cx);
    case 41: return l.label("30:").enemy("saucer_sprite", 0.7).centred(cx);
    case 42: return pickup_row({spring, spring, spring}, cx, cy);
    case 43: return l.label("20:").gadget(mullvad).centred(cx);
    case 44: return l.distance(Form::plane, "2500").centred(cx);
    case 45: return l.label("10:").gadget(torpeder).centred(cx);
    case 46: return l.label("150:").gadget(minor).gadget(mullvad).centred(cx);
    case 47: return pickup_row({battery, battery, battery, safe}, cx, cy);
    case 48: return l.label("30:").enemy("enemy_drill_sprite", 0.6).centred(cx);
    case 49: return pickup_row({engine, engine, engine, engine}, cx, cy);
    case 50: return {{Kind::sprite, "boss_icon_sprite", 0, "", 1, cx, cy}};
    default: return {};
  }
}

void menu_mission_description::on_create() {
  pausable = false;
  world().audio().play(snd::sound_menu_plate);
}

void menu_mission_description::on_draw(rt::Draw& d) {
  const State& s = g();
  const rt::Assets& a = world().assets();
  // Drawn before the mission is looked up, so the plate is there even when no mission matches.
  draw_plate(d, a, x, y, 2);

  int n = briefed_mission(s);
  if (n == 0) return;  // no such mission: the plate stays empty
  const std::string key = "text_mission_" + mission_text_stem(n);
  // Shared by the body lines and by the count of mission 20, which therefore line up.
  const double margin = x - 230;
  d.sprite(a.find_sprite("menu_mission_icon_sprite"), 0, x - 208, y + 47);
  d.text(s.font_text, s.text(key + "_head"), x - 168, y + 47, rt::HAlign::left, rt::VAlign::middle, 0.75);
  d.text(s.font_text, s.text(key + "_body1"), margin, y + 87, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text(key + "_body2"), margin, y + 113, rt::HAlign::left, rt::VAlign::top, 0.5);
  d.text(s.font_text, s.text(key + "_foot"), x, y + 245, rt::HAlign::center, rt::VAlign::middle, 0.5);

  for (const PictogramElement& p : mission_pictogram(a, s, n, x, y + 184, margin)) {
    switch (p.kind) {
      case Kind::label:
      case Kind::number:
        d.text(s.font_numbers, p.text, p.x, p.y, rt::HAlign::left, rt::VAlign::middle, p.scale);
        break;
      // The colon is a sprite like any other here; only its placing in Layout differs.
      case Kind::colon:
      case Kind::sprite:
        d.sprite(a.find_sprite(p.sprite), p.frame, p.x, p.y, p.scale, p.scale, 0, p.blend);
        break;
    }
  }
}

}  // namespace game
