/*
 * Supplies the pictures and the drawing that the counter trackers share. counter_picture turns a
 * rule's icon into one of the constant tables here; a tracker measures that picture at creation
 * and hands the result to draw_counter as `room` on every draw. Rule and room must therefore
 * belong to the same icon, or the group would stand off centre. The count is read from the player
 * at each draw, and nothing here tests a goal or writes state.
 */
#include "missions/counters.hpp"

#include <array>

namespace game {

namespace {

using goal::part;

// Each entry gives the sprite, its frame, its offset from the anchor and its scale.
constexpr std::array<part, 1> kSaucer{{{"saucer_sprite", 0, 0, 0, 0.7}}};
constexpr std::array<part, 1> kShark{{{"enemy_shark_sprite", 0, 0, 0, 0.7}}};
constexpr std::array<part, 1> kEnemyDrill{{{"enemy_drill_sprite", 0, 0, 0, 0.6}}};
constexpr std::array<part, 1> kMine{{{"mine_sprite", 0, 0, 0, 0.6}}};
constexpr std::array<part, 1> kScrapBit{{{"pickup_scrap_sprite", 0, 0, 0, 1}}};
constexpr std::array<part, 1> kNut{{{"pickup_scrap_sprite", 3, 0, 0, 1}}};
// The jellyfish trails two drops of slime, each smaller and lower.
constexpr std::array<part, 3> kJellyfish{{{"enemy_jellyfish_sprite", 0, 0, 0, 0.7},
                                          {"enemy_jellyfish_blob_sprite", 0, 0, 17, 0.5},
                                          {"enemy_jellyfish_blob_sprite", 0, 0, 27, 0.3}}};
constexpr std::array<part, 1> kEnemyBullet{{{"enemy_bullet_sprite", 0, 0, 0, 0.7}}};
// Gadget pictures: the frame is the gadget's place in the gadget order.
constexpr std::array<part, 1> kGasGadget{{{"menu_gadget", Gadget::rostgas, 0, 0, 1}}};
constexpr std::array<part, 1> kNetGadget{{{"menu_gadget", Gadget::fiskenet, 0, 0, 1}}};
constexpr std::array<part, 1> kMinesGadget{{{"menu_gadget", Gadget::minor, 0, 0, 1}}};
constexpr std::array<part, 1> kMoleDrillGadget{{{"menu_gadget", Gadget::mullvad, 0, 0, 1}}};
constexpr std::array<part, 1> kTorpedoGadget{{{"menu_gadget", Gadget::torpeder, 0, 0, 1}}};
// The offsets of -30 and 30 put the anchor midway between the two gadgets.
constexpr std::array<part, 2> kUndergroundGadgets{
    {{"menu_gadget", Gadget::minor, -30, 0, 1}, {"menu_gadget", Gadget::mullvad, 30, 0, 1}}};
// A mine with three pieces of saucer debris flying up to it from the left,
// the first lowest.
constexpr std::array<part, 4> kMineAndDebris{{{"saucer_scrap_sprite", 2, -66, 14, 0.6},
                                              {"saucer_scrap_sprite", 1, -50, 5, 0.6},
                                              {"saucer_scrap_sprite", 0, -34, -4, 0.6},
                                              {"mine_sprite", 0, 0, 0, 0.6}}};

}  // namespace

// The returned span points into the tables above, which live as long as the program; a local array
// would leave it dangling. A new icon needs its own case, since a value that matches none gets the
// saucer.
goal::picture counter_picture(counter_icon icon) {
  switch (icon) {
    case counter_icon::saucer: return kSaucer;
    case counter_icon::shark: return kShark;
    case counter_icon::enemy_drill: return kEnemyDrill;
    case counter_icon::mine: return kMine;
    case counter_icon::scrap_bit: return kScrapBit;
    case counter_icon::nut: return kNut;
    case counter_icon::jellyfish: return kJellyfish;
    case counter_icon::enemy_bullet: return kEnemyBullet;
    case counter_icon::gas_gadget: return kGasGadget;
    case counter_icon::net_gadget: return kNetGadget;
    case counter_icon::mines_gadget: return kMinesGadget;
    case counter_icon::mole_drill_gadget: return kMoleDrillGadget;
    case counter_icon::torpedo_gadget: return kTorpedoGadget;
    case counter_icon::underground_gadgets: return kUndergroundGadgets;
    case counter_icon::mine_and_debris: return kMineAndDebris;
  }
  return kSaucer;
}

void draw_counter(rt::Draw& d, rt::World& w, const counter_rule& r, const goal::extent& room) {
  const State& s = state_of(w);
  if (!goal_shown(w)) return;
  if (r.tutorial == in_tutorial::hidden && s.visa_tutorial == 1) return;
  const rt::Assets& a = w.assets();
  double vw = w.view().w, vh = w.view().h;
  // With no player to read, the count is 0 and the goal is still drawn.
  double count = w.value_of<player>(r.count, 0.0);
  goal::picture icon = counter_picture(r.icon);
  switch (r.shows) {
    case counter_shows::first_kill: {
      // Centres the opaque part of the icon, not its anchor: with room from -30 to 50 the middle
      // lies at 10, so the anchor goes 10 pixels left of the centre line.
      double x = vw / 2 - (room.left + room.right) / 2;
      goal::draw(d, a, icon, x, vh - goal::kIconLine, goal::lit_if(count >= 1));
      break;
    }
    case counter_shows::count:
      // The target is passed as the widest value: with a target of 50, a count of 7 already has
      // two digits' room and the icon stays put at 10.
      goal::draw_count(d, a, s, vw, vh, {icon, room, goal::kIconLine, goal::kLit}, count, r.target);
      break;
  }
}

}  // namespace game
