/*
 * Works out whether a recipe is complete and draws its row of icons. Nothing is stored here: each
 * call reads the player's counters through counter_of and compares them with slot_need. The
 * completion test and the drawing share that comparison, so an icon is fully lit exactly when its
 * slot counts as met.
 */
#include "missions/collectors.hpp"

#include <array>

namespace game {

namespace {

// The enemies of the kills recipe at half size: their icon, its place from
// the bottom centre and, for the jellyfish, its two drops of slime.
struct enemy_slot {
  std::array<goal::part, 3> parts;
  // How many entries of parts are in use: 3 for the jellyfish and 1 for the others.
  int count;
  double dx, above_bottom;
};
// Must keep the enum's order from saucer on, as draw_collector indexes it by the distance from
// saucer: jellyfish is 9 - 6 = 3.
constexpr std::array<enemy_slot, 6> kEnemySlots{{
    {{{{"saucer_sprite", 0, 0, 0, 0.5}}}, 1, -170, 61},
    {{{{"mine_sprite", 0, 0, 0, 0.5}}}, 1, -96, 60},
    {{{{"enemy_shark_sprite", 0, 0, 0, 0.5}}}, 1, -23, 54},
    {{{{"enemy_jellyfish_sprite", 0, 0, 0, 0.5},
       {"enemy_jellyfish_blob_sprite", 0, 0, 13, 0.35},
       {"enemy_jellyfish_blob_sprite", 0, 0, 21, 0.2}}},
     3, 66, 61},
    {{{{"enemy_drill_sprite", 0, 0, 0, 0.5}}}, 1, 125, 60},
    {{{{"enemy_bullet_sprite", 0, 0, 0, 0.5}}}, 1, 187, 60},
}};

// Holds only while all pickups come before saucer in the enum.
bool is_kill(thing t) { return t >= thing::saucer; }

double count_of(rt::World& w, thing t) { return w.value_of<player>(counter_of(t), 0.0); }

}  // namespace

double player::* counter_of(thing t) {
  switch (t) {
    case thing::spring: return &player::pickups_spring;
    case thing::battery: return &player::pickups_battery;
    case thing::gas_can: return &player::pickups_gas;
    case thing::barrel: return &player::pickups_barrel;
    case thing::safe: return &player::pickups_safe;
    case thing::engine: return &player::pickups_engine;
    case thing::saucer: return &player::kills_ufos;
    case thing::mine: return &player::kills_mines;
    case thing::shark: return &player::kills_sharks;
    case thing::jellyfish: return &player::kills_jellyfishes;
    case thing::enemy_drill: return &player::kills_drills;
    case thing::enemy_bullet: return &player::kills_bullets;
  }
  return &player::pickups_spring;
}

int slot_need(const recipe& r, int i) {
  switch (r.need) {
    case needs::two_each: return 2;
    case needs::five_each: return 5;
    case needs::by_rank: break;
  }
  int rank = 0;
  // Counts the slots of the same kind up to and including i. For spring, battery, gas_can, safe,
  // safe, engine, slot 3 needs one safe and slot 4 needs two.
  for (int k = 0; k <= i; ++k)
    if (r.slots[static_cast<size_t>(k)] == r.slots[static_cast<size_t>(i)]) ++rank;
  return rank;
}

bool recipe_met(rt::World& w, const recipe& r) {
  // An empty recipe would count as met at once, since no slot can fail.
  for (int i = 0; i < r.size; ++i)
    if (count_of(w, r.slots[static_cast<size_t>(i)]) < slot_need(r, i)) return false;
  return true;
}

void draw_collector(rt::Draw& d, rt::World& w, const recipe& r) {
  if (!goal_shown(w)) return;
  const rt::Assets& a = w.assets();
  double cx = w.view().w / 2.0, vh = w.view().h;
  rt::SpriteId pickups = a.find_sprite("pickup_sprite");
  for (int i = 0; i < r.size; ++i) {
    thing t = r.slots[static_cast<size_t>(i)];
    double have = count_of(w, t);
    int need = slot_need(r, i);
    if (is_kill(t)) {
      // Enemies have fixed places of their own, so their order in the recipe does not move them.
      const enemy_slot& e = kEnemySlots[static_cast<size_t>(static_cast<int>(t) - static_cast<int>(thing::saucer))];
      goal::draw(d, a, goal::picture(e.parts.data(), static_cast<size_t>(e.count)), cx + e.dx, vh - e.above_bottom,
                 goal::lit_if(have >= need));
      continue;
    }
    // Centres the row for any size: three slots sit at -1, 0 and 1 spacings, four at -1.5, -0.5,
    // 0.5 and 1.5.
    double x = cx + goal::kSlotSpacing * (i - (r.size - 1) / 2.0), y = vh - goal::kIconLine;
    // The enum value doubles as the sprite frame, so reordering the pickups would show wrong
    // icons.
    int frame = static_cast<int>(t);
    // Exactly one of two gives a half-lit icon; none stays faint and two or more light it fully
    // below.
    if (r.need == needs::two_each && have == 1) {
      goal::draw_half_lit(d, a, "pickup_sprite", frame, x, y, goal::kPickupScale);
      continue;
    }
    goal::tint look = goal::lit_if(have >= need);
    d.sprite(pickups, frame, x, y, goal::kPickupScale, goal::kPickupScale, 0, look.blend, look.alpha);
  }
}

}  // namespace game
