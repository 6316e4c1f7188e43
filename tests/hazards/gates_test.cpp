// Laser gates and arrow signs: their parts, depth blends, scrolling, glide
// and the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hazards/arrow_signs.hpp"
#include "hazards/hazard_scenes.hpp"
#include "hazards/laser_gates.hpp"

namespace game {
namespace {

using testing::run_scene;
using testing::sched_timer;

// One type serves both sides of the comparison. An expected part names its picture in `sprite` and
// leaves `id` at kNoSprite; a recorded part has a null `sprite` and the real `id`, so the test
// looks the name up before comparing. The tables fill it by position, so a new field belongs at
// the end.
struct part_look {
  std::string type;
  double x, y;
  const char* sprite;
  int frame;
  double image_speed, angle, yscale;
  rt::Rgb blend;
  rt::SpriteId id = rt::kNoSprite;
};

// The result keeps the order in which the world visits its instances, and the test below reads
// that order as the order of making.
std::vector<part_look> gate_parts(rt::World& w) {
  std::vector<part_look> out;
  w.each_instance([&](rt::Instance& i) {
    // With a start of 0, rfind matches only at the beginning of the name, so this is a prefix test
    // that takes in balls, sparks and the beams of the three media alike.
    if (i.type_name().rfind("laserball", 0) != 0) return;
    out.push_back({i.type_name(), i.x, i.y, nullptr, static_cast<int>(i.image_index), i.image_speed, i.image_angle,
                   i.image_yscale, i.image_blend, i.sprite});
  });
  return out;
}

// Blends are fractions such as 202.725, so they are compared with a tolerance instead of exactly.
void expect_blend(const rt::Rgb& got, const rt::Rgb& want) {
  EXPECT_NEAR(got.r, want.r, 1e-9);
  EXPECT_NEAR(got.g, want.g, 1e-9);
  EXPECT_NEAR(got.b, want.b, 1e-9);
}

// No frame runs between making a gate and reading its parts, so x is still the 1360 it was made at
// and the sparks are still on frame 0.
TEST(LaserGate, PartsPlacesAndBlends) {
  const rt::Rgb none = rt::kWhite;
  auto g = [](double v) { return rt::Rgb{v, v, v}; };
  struct Case {
    gate_band band;
    std::vector<part_look> want;
  };
  // The beam hangs midway between its balls, (80 + 570) / 2 = 325 in the air and (710 + 1050) / 2
  // = 880 in the water, while underground it is at 1390, one below the middle. In the water sparks
  // and beam have nine tenths of the red, 0.9 * 246.075 = 221.4675; underground they are a flat
  // 220 at both heights.
  const Case cases[] = {
      {gate_band::air,
       {{"laserball_up", 1360, 80, "ball_sprite", 0, 0, 0, 1, none},
        {"laserball_up_spark", 1360, 80, "ball_spark_sprite", 0, 0.25, 0, 1, none},
        {"laserball_down", 1360, 570, "ball_sprite", 2, 0, 180, 1, none},
        {"laserball_down_spark", 1360, 570, "ball_spark_sprite", 0, 0.25, 180, 1, none},
        {"laserball_laser_long", 1360, 325, "ball_laser_sprite", 0, 0, 0, 3.6, none}}},
      {gate_band::water,
       {{"laserball_up", 1360, 710, "ball_sprite", 0, 0, 0, 1, g(246.075)},
        {"laserball_up_spark", 1360, 710, "ball_spark_sprite", 0, 0.25, 0, 1, {221.4675, 246.075, 246.075}},
        {"laserball_down", 1360, 1050, "ball_sprite", 2, 0, 180, 1, g(202.725)},
        {"laserball_down_spark", 1360, 1050, "ball_spark_sprite", 0, 0.25, 180, 1, {182.4525, 202.725, 202.725}},
        {"laserball_laser_medium", 1360, 880, "ball_laser_sprite", 0, 0, 0, 2.25, {201.96, 224.4, 224.4}}}},
      {gate_band::underground,
       {{"laserball_up", 1360, 1194, "ball_sprite", 0, 0, 0, 1, g(184.365)},
        {"laserball_up_spark", 1360, 1194, "ball_spark_sprite", 0, 0.25, 0, 1, g(220)},
        {"laserball_down", 1360, 1584, "ball_sprite", 2, 0, 180, 1, g(180)},
        {"laserball_down_spark", 1360, 1584, "ball_spark_sprite", 0, 0.25, 180, 1, g(220)},
        {"laserball_laser", 1360, 1390, "ball_laser_sprite", 0, 0, 0, 3, g(220)}}},
  };
  run_scene r;
  rt::World& w = r.w();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.band));
    create_laser_gate(w, c.band);
    std::vector<part_look> got = gate_parts(w);
    // The loop below indexes `want` by the size of `got`, so a mismatch has to end the test here.
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      const part_look &a = got[i], &b = c.want[i];
      SCOPED_TRACE(b.type);
      EXPECT_EQ(a.type, b.type) << "made in the order upper ball, spark, lower ball, spark, beam";
      EXPECT_EQ(a.x, b.x);
      EXPECT_EQ(a.y, b.y);
      EXPECT_EQ(a.id, w.assets().find_sprite(b.sprite));
      // Without this, two missing pictures would count as a match.
      EXPECT_NE(a.id, rt::kNoSprite);
      EXPECT_EQ(a.frame, b.frame);
      EXPECT_EQ(a.image_speed, b.image_speed);
      EXPECT_EQ(a.angle, b.angle);
      EXPECT_EQ(a.yscale, b.yscale);
      expect_blend(a.blend, b.blend);
    }
    // The same run serves the three bands, so this gate's parts must go before the next one is
    // listed.
    w.each_instance([&](rt::Instance& i) {
      if (i.type_name().rfind("laserball", 0) == 0) i.destroy();
    });
  }
}

TEST(LaserGate, ScrollsWithTheGroundAndLeavesPastTheLeftEdge) {
  run_scene r(1);
  r.take_off();
  int T = r.due(sched_timer::air_end);
  r.run_to(T + 100);
  laserball_laser_long* beam = r.w().first<laserball_laser_long>();
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->x, 1348);
  r.run_to(T + 110);
  EXPECT_EQ(beam->x, 1348 - 120);
  EXPECT_EQ(beam->y, 325) << "a gate never moves up or down";
  // Its step in frame T + 100 + n sees x = 1360 - 12 n, below -150 first
  // for n = 126.
  r.run_to(T + 100 + 125);
  // 1360 - 12 * 125 = -140 is still inside the bound of -150; the next step reaches 1360 - 12 *
  // 126 = -152.
  EXPECT_EQ(r.w().count<laserball_laser_long>(), 1);
  r.run_to(T + 100 + 126);
  // From here the beam is looked for through the world, because `beam` would point at a destroyed
  // instance.
  EXPECT_EQ(r.w().count<laserball_laser_long>(), 0);
  EXPECT_EQ(r.w().count<laserball_up>() + r.w().count<laserball_down_spark>(), 0);
}

TEST(ArrowSign, GlidesTheWayItPointsInA60PixelLoop) {
  struct Case {
    bool up;
    double y;
    rt::Rgb blend;
  };
  // The blend follows the depth and not the direction: both arrows at 880 expect 224.4.
  for (Case c : {Case{false, 400, rt::kWhite}, Case{true, 880, {224.4, 224.4, 224.4}},
                 Case{true, 1364, {180, 180, 180}}, Case{false, 880, {224.4, 224.4, 224.4}}}) {
    SCOPED_TRACE(::testing::Message() << (c.up ? "up " : "down ") << c.y);
    run_scene r;
    rt::World& w = r.w();
    // The two arrow types share only a base here, so both branches are cast to it to give the
    // conditional one type.
    rt::Instance& a = c.up ? static_cast<rt::Instance&>(w.create<arrow_up>(1880, c.y))
                           : static_cast<rt::Instance&>(w.create<arrow_down>(1880, c.y));
    EXPECT_EQ(a.sprite, w.assets().find_sprite("arrow_sprite"));
    EXPECT_EQ(a.image_yscale, c.up ? -1 : 1);
    expect_blend(a.image_blend, c.blend);
    // An up arrow's y falls as it glides, so multiplying by -1 lets one set of expected distances
    // serve both directions.
    double dir = c.up ? -1 : 1;
    std::vector<double> ys;
    // Two loops of 30 frames and the first frame of a third. After step i the arrow is 2 * (i % 30
    // + 1) from its start: 58 for i = 28, 60 for i = 29, 2 for i = 30. The jump back and the next
    // glide fall in one step, so a distance of 0 does not show.
    for (int i = 0; i < 61; ++i) {
      r.step();
      ys.push_back((a.y - c.y) * dir);
    }
    EXPECT_EQ(ys[0], 2);
    EXPECT_EQ(ys[28], 58);
    EXPECT_EQ(ys[29], 60);
    EXPECT_EQ(ys[30], 2) << "back by 60 every 30 frames";
    EXPECT_EQ(ys[59], 60);
    EXPECT_EQ(ys[60], 2);
    double speed = r.s().hastighet7;
    EXPECT_EQ(a.hspeed, speed);
  }
}

TEST(ArrowSign, AndGatesStandStillWhilePaused) {
  run_scene r;
  r.take_off();
  r.run_to(r.created + 200);
  rt::World& w = r.w();
  arrow_down& a = w.create<arrow_down>(1880, 400);
  create_laser_gate(w, gate_band::air);
  // Two frames in motion first, so that the pause stops something already scrolling and gliding.
  r.step();
  r.step();
  r.toggle_pause();
  laserball_up_spark* spark = w.first<laserball_up_spark>();
  // Read after the toggle, so that motion made while the pause sets in is not mistaken for motion
  // during it.
  double ax = a.x, ay = a.y, sx = spark->x, frame = spark->image_index;
  r.run_to(w.room_frame() + 90);
  EXPECT_EQ(a.x, ax);
  EXPECT_EQ(a.y, ay) << "no glide, no jump back";
  EXPECT_EQ(spark->x, sx);
  EXPECT_EQ(spark->image_index, frame) << "the sparks stop crackling";
  r.toggle_pause();
  EXPECT_EQ(spark->image_speed, 0.25);
  // The toggle back already includes one moving frame, hence the single scroll of 12.
  EXPECT_EQ(a.x, ax - 12) << "on from where it stood";
}

}  // namespace
}  // namespace game
