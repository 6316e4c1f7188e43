// The boss reward panel with its final song and its way to the credits, and
// the final mission's tracker with its boss icon.
#include <gtest/gtest.h>

#include "core/base/sounds.hpp"
#include "core/master.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "menus/run_end_buttons.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/meter_final.hpp"
#include "player/run_scenes.hpp"

namespace game {
namespace {

using rt::AudioLogEntry;

// Settings for a run on the final mission, number 50, with the tutorial off. The cast to int
// writes music_on as "1" or "0" instead of "1.000000".
std::string final_run(double music) {
  return "[tutorial]\ntutorial_on = 0\nhint_workshop_on = 4\n[misc]\nmission = 50\n[sound]\nmusic_on = " +
         std::to_string(static_cast<int>(music)) + "\n";
}

// The log entries of frame `f` (global) for sounds 2 to 9.
std::vector<AudioLogEntry> song_ops(testing::InRun& r, std::uint64_t f) {
  std::vector<AudioLogEntry> out;
  // Volume entries are left out because they neither start nor stop a song. The range includes
  // both of its ends, music_1 and music_end.
  for (const AudioLogEntry& e : r.l.h->audio().log())
    if (e.frame == f && e.sound >= snd::music_1 && e.sound <= snd::music_end && e.op != AudioLogEntry::Op::volume)
      out.push_back(e);
  return out;
}

TEST(BossReward, TheFinalSongAloneFromTheStartAndAgainTwoFramesLater) {
  for (double music : {1.0, 0.0}) {
    SCOPED_TRACE(music);
    testing::InRun r(final_run(music));
    ASSERT_TRUE(r.start());
    rt::World& w = r.l.w();
    r.l.h->run(5);
    ASSERT_TRUE(w.exists<music_controller>()) << "the rotation is still there: the machine never entered the boss";
    r.l.h->audio().clear_log();
    std::uint64_t made = w.frame();  // made before the next frame runs: as if made in it
    w.create<menu_mission_reward_boss>(w.view().w / 2.0, w.view().h / 2.0 - 190);
    // The log is read before any frame runs, so a loop found here can only have been started by
    // making the panel.
    auto at_creation = r.l.h->audio().log();
    bool looped = false;
    for (const AudioLogEntry& e : at_creation)
      if (e.sound == snd::music_end && e.op == AudioLogEntry::Op::loop) looped = true;
    EXPECT_EQ(looped, music == 1) << "the final song from the panel's creation";
    r.l.h->run(3);
    std::vector<AudioLogEntry> again = song_ops(r, made + 2);
    // A set counts a song once even if it is stopped twice in that frame, so the size tells how
    // many different songs were stopped.
    std::set<int> stopped;
    int restarts = 0;
    for (const AudioLogEntry& e : again) {
      if (e.op == AudioLogEntry::Op::stop) stopped.insert(e.sound);
      if (e.op == AudioLogEntry::Op::loop && e.sound == snd::music_end) ++restarts;
    }
    EXPECT_EQ(stopped.size(), 8u) << "sounds 2 to 9 stopped";
    // With music off the eight stops still happen, but nothing is started after them.
    EXPECT_EQ(restarts, music == 1 ? 1 : 0);
    EXPECT_FALSE(w.exists<music_controller>()) << "no rotation to start a song over it";
    EXPECT_EQ(r.l.h->audio().playing(snd::music_end), music == 1);
    // Marks the end of the log so far. The two starts already checked lie before it, and the long
    // run that follows may add stops or volume changes but no new start.
    size_t from = r.l.h->audio().log().size();
    r.l.h->run(2400);
    for (size_t i = from; i < r.l.h->audio().log().size(); ++i) {
      const AudioLogEntry& e = r.l.h->audio().log()[i];
      bool start = e.op == AudioLogEntry::Op::play || e.op == AudioLogEntry::Op::loop;
      EXPECT_FALSE(start && e.sound >= snd::music_1 && e.sound <= snd::music_end) << "sound " << e.sound;
    }
  }
}

TEST(BossReward, ShownAfterFifteenFramesWithItsButtonAfterSixty) {
  testing::InRun r(final_run(1));
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  // The machine in the water holds the view at the water stop, as in the fight.
  r.p().y = 860;
  // The view follows the machine, so it needs some frames to settle at 480 before the panel is
  // made and the counting begins.
  ASSERT_GE(r.l.h->run_until([&] { return w.view().y == 480; }, 60), 0);
  double vw = w.view().w, vh = w.view().h;
  // The panel is placed without the view's offset, while its button is later expected with it.
  // That is why the text heights below have 480 subtracted and the button has it added.
  auto& panel = w.create<menu_mission_reward_boss>(vw / 2, vh / 2 - 190);
  rt::SpriteId picture = w.assets().find_sprite("menu_reward_boss_sprite");
  ASSERT_NE(picture, rt::kNoSprite);
  r.l.h->audio().clear_log();
  // Frame k counts from the frame the panel is made before (frame 0).
  for (int f = 0; f <= 70; ++f) {
    // The machine is put back before each frame, because any drift would move the view and spoil
    // the positions checked after the loop.
    r.p().y = 860;
    r.p().vspeed = 0;
    r.l.h->run(1);
    ASSERT_EQ(w.view().y, 480);
    bool drawn = r.l.h->draws().count_sprite(picture) == 1;
    EXPECT_EQ(drawn, f >= 15) << f;
    EXPECT_EQ(panel.draw_on, f >= 15 ? 1 : 0);
    // The log is not cleared inside the loop, so a count that stays at 1 shows that the sound came
    // in frame 15 and was never repeated.
    EXPECT_EQ(testing::plays(r.l, snd::sound_menu_plate), f >= 15 ? 1 : 0) << f;
    EXPECT_EQ(w.count<menu_button_to_credits>(), f >= 60 ? 1 : 0) << f;
  }
  menu_button_to_credits* b = w.first<menu_button_to_credits>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, vw - 102);
  EXPECT_EQ(b->y, 480 + vh - 158);
  const State& s = r.l.s();
  const rt::DrawList& d = r.l.h->draws();
  EXPECT_TRUE(d.has_text(s.text("text_reward_final_head"), vw / 2, vh / 2 - 190 + 39 - 480, rt::HAlign::center));
  const rt::TextRecord* one = d.find_text(s.text("text_reward_final1"));
  const rt::TextRecord* two = d.find_text(s.text("text_reward_final2"));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(one->scale, 0.5);
  EXPECT_LT(one->bottom, two->bottom) << "one above the other";
  EXPECT_GE(one->top, vh / 2 - 190 + 358 - 480) << "in the last row";
  EXPECT_EQ(d.find_text(s.text("text_reward_bonus")), nullptr) << "no bonus for the final mission";
}

TEST(BossTracker, TheIconIsFaintLitThenGone) {
  testing::InRun r(final_run(1));
  ASSERT_TRUE(r.start());
  rt::World& w = r.l.w();
  ASSERT_EQ(w.count<meter_final>(), 1);
  rt::SpriteId icon = w.assets().find_sprite("boss_icon_sprite");
  ASSERT_NE(icon, rt::kNoSprite);
  auto drawn = [&]() -> const rt::DrawCmd* {
    // Only the screen layer counts: the icon belongs to the tracker there, and the same sprite
    // drawn in the world would not satisfy the test.
    for (const rt::DrawCmd& c : r.l.h->draws().cmds)
      if (c.sprite == icon && c.pass == rt::Pass::screen) return &c;
    return nullptr;
  };
  master& m = *w.first<master>();
  struct Case {
    double boss;
    bool shown;
    rt::Rgb blend;
    double alpha;
  };
  // Value 0 gives a grey icon at half strength, 1 the full icon, and 2 none at all. The colour and
  // alpha of the last case are placeholders, since the loop moves on before comparing them.
  for (Case c : {Case{0, true, {128, 128, 128}, 0.5}, Case{1, true, {255, 255, 255}, 1}, Case{2, false, {}, 0}}) {
    SCOPED_TRACE(c.boss);
    m.klara_bossen = c.boss;
    r.l.h->run(1);
    const rt::DrawCmd* cmd = drawn();
    ASSERT_EQ(cmd != nullptr, c.shown);
    if (!cmd) continue;
    EXPECT_EQ(cmd->blend, c.blend);
    EXPECT_EQ(cmd->alpha, c.alpha);
    EXPECT_EQ(cmd->x, w.view().w / 2.0);
    EXPECT_EQ(cmd->y, w.view().h - 60.0);
    EXPECT_EQ(cmd->xscale, 1);
  }
  // Back to the state with a visible icon. Otherwise the 2 left by the loop would hide it and the
  // pause check would prove nothing.
  m.klara_bossen = 0;
  ASSERT_GE(testing::tap_on<menu_button_pause>(r.l), 0);
  ASSERT_GE(r.l.h->run_until([&] { return r.l.s().pause == 1; }, 10), 0);
  r.l.h->run(1);
  EXPECT_EQ(drawn(), nullptr) << "hidden while paused";
  ASSERT_GE(testing::tap_on<menu_button_pause>(r.l), 0);
  ASSERT_GE(r.l.h->run_until([&] { return r.l.s().pause == 0; }, 10), 0);
  r.l.h->run(1);
  // The icon has to return once the pause ends, so the next check on dying starts from a visible
  // icon.
  EXPECT_NE(drawn(), nullptr);
  r.p().dying = 2;
  r.l.h->run(1);
  EXPECT_EQ(drawn(), nullptr) << "hidden over the mission plate";
  // Hiding touches only the drawing; the tracker's own count still has to be above zero.
  EXPECT_GT(w.first<meter_final>()->count, 0) << "it counts as it did";
}

}  // namespace
}  // namespace game
