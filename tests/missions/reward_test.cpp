// The reward panel's picture beside its lines and its bonus, at the room
// start after a run that completed its mission.
#include <gtest/gtest.h>

#include "missions/menu_mission_reward.hpp"
#include "missions/mission_scenes.hpp"

namespace game {
namespace {

using testing::Launch;

// Stages the room start after a completed mission and measures the reward panel from the list of
// draws. One helper collects a sprite's draws in the world layer, the other gives its place in the
// drawing order. The test turns those draws into boxes and compares their edges with the panel's
// position and with the texts beside them.
std::vector<rt::DrawCmd> world_draws(Launch& l, const char* sprite) {
  std::vector<rt::DrawCmd> out;
  rt::SpriteId id = l.w().assets().find_sprite(sprite);
  for (const rt::DrawCmd& c : l.h->draws().cmds)
    if (c.sprite == id && c.text < 0 && c.pass == rt::Pass::world) out.push_back(c);
  return out;
}

// Gives the list's size when the sprite was not drawn, so a missing frame could never pass as
// lying under the picture.
size_t index_of(Launch& l, const char* sprite) {
  rt::SpriteId id = l.w().assets().find_sprite(sprite);
  const auto& cmds = l.h->draws().cmds;
  for (size_t i = 0; i < cmds.size(); ++i)
    if (cmds[i].sprite == id) return i;
  return cmds.size();
}

TEST(RewardPanels, ShowTheMissionsPictureInItsFrameBesideItsLinesAndTheBonus) {
  // The photo is a frame of the picture sprite, and missions may share one: 1 and 41 both use 0.
  // The amounts fit 25 * (mission + 1), as in 25 * 8 = 200 for mission 7.
  struct Case {
    int mission, photo;
    const char* stem;
    double amount;
  } cases[] = {{1, 0, "ufohunt", 50}, {7, 5, "jigrod", 200}, {41, 0, "pigeon", 1050}, {49, 8, "newengine", 1250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    Launch l(testing::menu_config());
    // The save stands one mission ahead of the run set below, as it does once a mission has been
    // completed.
    l.file("settings.ini", testing::veteran_at(c.mission + 1));
    l.start();
    testing::to_main_menu(l);
    l.s().mission_current = c.mission;  // the run that has just completed it
    l.w().restart_room();
    ASSERT_GE(l.h->run_until([&] { return l.w().exists<menu_mission_reward>(); }, 10), 0);
    // The panel exists before it shows its contents, so the draws are read after these frames,
    // once draw_on is 1.
    l.h->run(15);
    const menu_mission_reward& panel = *l.w().first<menu_mission_reward>();
    ASSERT_EQ(panel.draw_on, 1);

    auto photo = world_draws(l, "menu_photo");
    auto frame = world_draws(l, "menu_photo_frame");
    ASSERT_EQ(photo.size(), 1u);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(photo[0].frame, c.photo);
    EXPECT_EQ(photo[0].x, frame[0].x) << "at the same point";
    EXPECT_EQ(photo[0].y, frame[0].y);
    EXPECT_LT(index_of(l, "menu_photo_frame"), index_of(l, "menu_photo")) << "the picture over its frame";
    testing::box f = testing::box_of(frame[0]), p = testing::box_of(photo[0]);
    // The frame's left edge has a span of 16 pixels to fall in, from the plate's end inward.
    EXPECT_GE(f.l, panel.x - 256) << "inside the plate's left end";
    EXPECT_LT(f.l, panel.x - 240);
    EXPECT_NEAR((f.t + f.b) / 2, panel.y + 148, 1) << "centred on the two rows";
    EXPECT_NEAR((p.t + p.b) / 2, panel.y + 148, 1);
    EXPECT_GT(p.l, f.l);
    EXPECT_LT(p.r, f.r);

    const State& s = l.s();
    for (const char* line : {"1", "2"}) {
      // The text's name is built from stem and line number, such as text_reward_ufohunt1.
      const rt::TextRecord* t = l.h->draws().find_text(s.text(std::string("text_reward_") + c.stem + line));
      ASSERT_NE(t, nullptr) << line;
      EXPECT_NE(t->utf8, "A");
      EXPECT_GT(t->left, f.r) << "beside the picture";
    }
    const rt::TextRecord* amount = l.h->draws().find_text(rt::number_text(c.amount));
    ASSERT_NE(amount, nullptr);
    EXPECT_GT(amount->left, f.r);
  }
}

}  // namespace
}  // namespace game
