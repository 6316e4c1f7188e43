/*
 * Builds both city rows by letting the buildings place one another. A start generator draws its
 * row's types, then creates the row from left to right; each start building reads its pick from
 * the generator and, after the first, its x from the building before it. The last one creates the
 * first endless building, and from there each endless building creates one successor as it nears
 * the right edge. The type drawn last in an endless row is kept with the controller, so that the
 * next building can avoid it.
 */
#include "world/skylines.hpp"

#include <string>

#include "world/city_smoke.hpp"

namespace game {

const building_type& building_of(int k) {
  // A k outside 1 to 18 yields entry 0, with width 0 and no chimney, which adds no spacing to a
  // row.
  static const building_type table[19] = {
      {0, chimney::none, 0, 0},           // (no type 0)
      {108, chimney::none, 0, 0},         {126, chimney::none, 0, 0},   {102, chimney::none, 0, 0},
      {96, chimney::none, 0, 0},          {66, chimney::none, 0, 0},    {136, chimney::none, 0, 0},
      {124, chimney::none, 0, 0},         {172, chimney::none, 0, 0},   {122, chimney::none, 0, 0},
      {104, chimney::none, 0, 0},         {126, chimney::medium, 16, -202},
      {360, chimney::large, 216, -246},   {298, chimney::large, 37, -232},
      {196, chimney::medium, 63, -206},   {142, chimney::medium, 56, -244},
      {160, chimney::medium, 142, -240},  {266, chimney::none, 0, 0},   {192, chimney::none, 0, 0},
  };
  return table[k >= 1 && k <= 18 ? k : 0];
}

rt::SpriteId building_sprite(rt::World& w, int k) {
  return w.assets().find_sprite("building_" + std::to_string(k));
}

// The offsets count from the foot, with y growing downward: type 12 standing at (500, 522) gets
// its large emitter at (716, 276).
void add_chimney(rt::World& w, int k, double x, double y) {
  const building_type& b = building_of(k);
  if (b.smoke == chimney::medium) w.create<city_smoke_medium_generator>(x + b.smoke_dx, y + b.smoke_dy);
  if (b.smoke == chimney::large) w.create<city_smoke_large_generator>(x + b.smoke_dx, y + b.smoke_dy);
}

namespace {

// Picks 1 to n: each a free type, and one that repeats the pick before it is
// moved on (18 to 17, anything else to 1, so a 1 may follow a 1).
template <class Gen>
void draw_picks(Gen& g, rt::Random& r) {
  for (int i = 1; i <= Gen::kCount; ++i) {
    double k = static_cast<double>(1 + r.irandom(17));
    // The comparison is with the stored pick, already moved on if need be: draws of 18, 18, 17 are
    // stored as 18, 17, 1.
    if (i >= 2 && k == g.random_start_building[static_cast<size_t>(i - 1)]) k = k == 18 ? 17 : 1;
    g.random_start_building[static_cast<size_t>(i)] = k;
  }
}

template <bool Back, int... I>
void create_row(rt::World& w, double x, double y, std::integer_sequence<int, I...>) {
  (w.create<start_building<Back, I + 1>>(x, y), ...);
}

// The front start row shows picks 4 and 5 as the two large chimney blocks.
int shown_type(bool back, int pick) {
  // 4 and 5 are type numbers here, not places in the row.
  if (!back && pick == 4) return 12;
  if (!back && pick == 5) return 13;
  return pick;
}

double spacing(bool back, int type) { return back ? kBackScale * building_of(type).W : building_of(type).W; }

// The start generator's whole work: draw the picks, lay the row.
template <bool Back, class Gen>
void lay_start_row(Gen& g) {
  join_pause(g, g);
  rt::World& w = g.world();
  // The picks must be stored before the row is created, because the buildings read them in
  // on_create.
  draw_picks(g, scenery_rng(w));
  create_row<Back>(w, g.x, g.y, std::make_integer_sequence<int, Gen::kCount>{});
}

}  // namespace

void city_start_generator::on_create() { lay_start_row<false>(*this); }

void city_bg_start_generator::on_create() { lay_start_row<true>(*this); }

template <bool Back, int I>
void start_building<Back, I>::declare(rt::TypeDecl<start_building>& d) {
  d.name((Back ? "city_bg_start_building" : "city_start_building") + std::to_string(I))
      .z(Back ? depth::city_bg_start_generator : depth::city_start_generator);
}

template <bool Back, int I>
void start_building<Back, I>::on_create() {
  rt::World& w = this->world();
  using Gen = std::conditional_t<Back, city_bg_start_generator, city_start_generator>;
  join_pause(*this, *this);
  if (Back) this->image_xscale = this->image_yscale = kBackScale;
  Gen* gen = w.first<Gen>();
  int k = gen ? static_cast<int>(gen->random_start_building[I]) : 1;
  int type = shown_type(Back, k);
  // Stored after the swap, so that the next building steps on by the width shown: a front pick of
  // 4 takes 360, not 96.
  pick = type;
  this->sprite = building_sprite(w, type);
  this->image_speed = 0;
  // Place 1 keeps the x it was created with. In the back row, which starts at 50, a type 1 there
  // puts place 2 at 50 + 0.75 * 108 = 131.
  if constexpr (I >= 2) {
    if (auto* before = w.first<start_building<Back, I - 1>>())
      this->x = before->x + spacing(Back, static_cast<int>(before->pick));
  }
  // Needs the final x from above: the endless row begins where this building's width ends.
  if (I == Gen::kCount) {
    double line = Back ? kBackLine : kFrontLine;
    if (Back)
      w.create<city_bg_generator>(this->x + spacing(Back, type), line);
    else
      w.create<city_generator>(this->x + spacing(Back, type), line);
  }
  // Also needs the final x. Place 1 and the whole back row get no emitter.
  if (!Back && I >= 2) add_chimney(w, type, this->x, this->y);
}

template <bool Back, int I>
void start_building<Back, I>::on_step() {
  const State& s = this->g();
  // The bound lies beyond the widest type, 360, so a building's right edge is left of 0 before it
  // is removed.
  scroll_with_layer(*this, -400, Back ? s.hastighet2 : s.hastighet3);
}

// The member bodies stand in this .cpp, so other units link against these instances. Their numbers
// match kCount: 7 in front, 10 at the back.
template class start_building<false, 1>;
template class start_building<false, 2>;
template class start_building<false, 3>;
template class start_building<false, 4>;
template class start_building<false, 5>;
template class start_building<false, 6>;
template class start_building<false, 7>;
template class start_building<true, 1>;
template class start_building<true, 2>;
template class start_building<true, 3>;
template class start_building<true, 4>;
template class start_building<true, 5>;
template class start_building<true, 6>;
template class start_building<true, 7>;
template class start_building<true, 8>;
template class start_building<true, 9>;
template class start_building<true, 10>;

template <class Self, bool Back>
void endless_building<Self, Back>::on_create() {
  rt::World& w = this->world();
  master_vars* m = run_control(w).controller(w);
  // Without a controller prev refers to random_building, still 0 at this point, so no draw counts
  // as a repeat.
  double& prev = Back ? (m ? m->prev_city_bg : random_building) : (m ? m->prev_city : random_building);
  building = building_state::waiting;
  int k = static_cast<int>(1 + scenery_rng(w).irandom(17));
  // A repeat steps down here, unlike in the start rows: 7 after 7 becomes 6, and 1 after 1 becomes
  // 18.
  if (k == prev) {
    k -= 1;
    if (k < 1) k = 18;
  }
  random_building = k;
  this->sprite = building_sprite(w, k);
  this->image_speed = 0;
  if (!Back && w.view().y < 480) add_chimney(w, k, this->x, this->y);
  if (m) prev = k;
  if (Back) this->image_xscale = this->image_yscale = kBackScale;
  join_pause(*this, *this);
}

template <class Self, bool Back>
void endless_building<Self, Back>::on_step() {
  const State& s = this->g();
  double speed = Back ? s.hastighet2 : s.hastighet3;
  // False means paused or just destroyed, and neither may append a building.
  if (!scroll_with_layer(*this, -400, speed)) return;
  if (building == building_state::waiting && this->x < this->world().view().w + 70) {
    // Set once, so there is one successor. At x 1000 with width 108 and speed -4 it is made at
    // 1104 while this one moves to 996, which leaves 108 between them.
    building = building_state::appended;
    // The new building stands still for this one frame while this one moves
    // on, so it is put one move nearer.
    this->world().template create<Self>(this->x + spacing(Back, static_cast<int>(random_building)) + speed,
                                        this->y);
  }
}

template class endless_building<city_generator, false>;
template class endless_building<city_bg_generator, true>;

}  // namespace game
