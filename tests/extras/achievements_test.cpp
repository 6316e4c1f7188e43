// The achievement controller and its popup.
#include <gtest/gtest.h>

#include "core/base/save.hpp"
#include "extras/achievement_controller.hpp"
#include "extras/achievement_screen.hpp"
#include "game_fixture.hpp"

namespace game {
namespace {

using testing::Launch;

// Checks how achievement percentages round and cap, how the controller's events turn the running
// totals into flags, saved values and popup notices, and what changes when a score service is in
// use. The tests set totals in the state, then fire an event by hand or let the controller's timer
// run, and read back the flags, files, popup or posts. The enumerators index kAchievementTable and
// the state's achievement arrays, so their order must match the table. That order also decides
// which notice is shown first.
enum : int { ufo_hunter, airborne, aquatic, drill_driller, fisherman, minesweeper, scrap_collection, subterranean,
             transformer, tune_in, tunnel_fight, water_treatment };

TEST(Achievements, HundredPercentPointsAndTargets) {
  struct Case {
    int a;
    double full_from;  // the first count that shows 100 percent
  } cases[] = {
      {ufo_hunter, 498},      {airborne, 29851},  {aquatic, 1990},       {drill_driller, 10},
      {fisherman, 50},        {minesweeper, 5},   {scrap_collection, 199}, {subterranean, 14925},
      {transformer, 199},     {tune_in, 20},      {tunnel_fight, 199},   {water_treatment, 50},
  };
  for (const Case& c : cases) {
    const AchievementInfo& info = kAchievementTable[static_cast<size_t>(c.a)];
    SCOPED_TRACE(std::string(info.key));
    // Percentages are rounded, so 100 can show before the target: 498 of 500 saucers is 99.6 and
    // shows 100, while 497 is 99.4 and stays at 99.
    EXPECT_LT(achievement_percent(c.a, c.full_from - 1), 100);
    EXPECT_EQ(achievement_percent(c.a, c.full_from), 100);
    EXPECT_EQ(achievement_percent(c.a, info.target), 100);
    EXPECT_EQ(achievement_percent(c.a, info.target * 3), 100) << "capped";
    // The seven named here reach a rounded 100 early. The others have targets so small that one
    // short is clearly less, as with fisherman, where 49 of 50 is 98. A changed target may move an
    // entry from one group to the other.
    EXPECT_EQ(c.full_from == info.target, c.a != ufo_hunter && c.a != airborne && c.a != aquatic &&
                                              c.a != subterranean && c.a != scrap_collection &&
                                              c.a != transformer && c.a != tunnel_fight);
  }
  // 10 of 2000 is exactly 0.5 percent.
  EXPECT_EQ(achievement_percent(aquatic, 10), 1) << "half rounds away from zero";
  EXPECT_EQ(achievement_percent(scrap_collection, 1), 1);
  EXPECT_EQ(achievement_percent(ufo_hunter, 0), 0);
}

struct RunFixture : ::testing::Test {
  Launch l;
  // The room start brings a silent sync of its own, so its frame is run before a test touches the
  // totals. Totals set earlier could be unlocked there without a notice.
  void SetUp() override {
    l.start();
    l.h->run(1);  // the room start
  }
  // With no service in use, making the controller also brings up the popup, which is why tests can
  // read popup() right after this call.
  achievement_controller& run_controller() { return l.w().create<achievement_controller>(0, 0); }
  achievement_screen* popup() { return l.w().first<achievement_screen>(); }
  // The default of -1 tells a key that was never written from a saved 0.
  double file_flag(int a) {
    return l.h->files().ini_real("achievements.ini", "achievements",
                                 "achievement_" + std::string(kAchievementTable[static_cast<size_t>(a)].key), -1);
  }
};

// Here the controller's own timer raises the check; the other popup tests fire unlock_check by
// hand.
TEST_F(RunFixture, UnlockCheckAtTheTargetRequestsThePopupAndSaves) {
  run_controller();
  ASSERT_NE(popup(), nullptr);
  l.s().total[total_kills_ufos] = 500;
  l.s().total[total_kills_bullets] = 9;
  // Made between frames, the controller's timer is due 30 frames after the
  // next frame begins.
  l.h->run(31);
  EXPECT_EQ(l.s().achievement[ufo_hunter], 1);
  EXPECT_EQ(l.s().p_achievement[ufo_hunter], 100);
  EXPECT_EQ(file_flag(ufo_hunter), 1);
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "kills", "kills_ufos", -1), 500);
  EXPECT_EQ(l.h->files().ini_real("scores.ini", "kills", "kills_bullets", -1), 9) << "saved though no achievement reads it";
  EXPECT_EQ(popup()->showing(), ufo_hunter);
}

TEST_F(RunFixture, BelowTheTargetTheCheckUnlocksNothingButTheSyncDoesSilently) {
  run_controller();
  // 498 of 500 rounds to 100 percent but is below the target. The unlock check compares the count
  // with the target, the sync goes by the rounded percentage, so only the sync unlocks it.
  l.s().total[total_kills_ufos] = 498;
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  EXPECT_EQ(l.s().achievement[ufo_hunter], 0);
  l.w().user_event<achievement_controller>(achievement_controller::event::progress_sync);
  EXPECT_EQ(l.s().achievement[ufo_hunter], 1);
  EXPECT_EQ(file_flag(ufo_hunter), 1);
  EXPECT_EQ(popup()->visa_achievement[ufo_hunter], 0) << "no popup for a silent unlock";
  EXPECT_EQ(l.w().count<achievement_controller>(), 0) << "the sync removes the controller";
}

TEST_F(RunFixture, RefreshShowsHundredForUnlockedWhateverTheCounter) {
  run_controller();
  l.s().achievement[tune_in] = 1;
  // 2 of 20 would be 10 percent; the flag set above overrides the count.
  l.s().total[total_song_ends] = 2;
  l.s().total[total_kills_sharks] = 7;
  l.w().user_event<achievement_controller>(achievement_controller::event::progress_refresh);
  EXPECT_EQ(l.s().p_achievement[tune_in], 100);
  // 7 of 50 is 14 percent. The refresh updates the percentage of a locked achievement and leaves
  // its flag alone.
  EXPECT_EQ(l.s().p_achievement[fisherman], 14);
  EXPECT_EQ(l.s().achievement[fisherman], 0);
}

TEST_F(RunFixture, RoomStartSyncUnlocksWhatIsAlreadyAtHundred) {
  // 1995 of 2000 is 99.75, shown as 100. The test makes no controller, so the unlock has to come
  // from the restarted room.
  l.s().total[total_water_distance] = 1995;
  l.w().restart_room();
  l.h->run(2);
  EXPECT_EQ(l.s().achievement[aquatic], 1);
  EXPECT_EQ(file_flag(aquatic), 1);
}

TEST_F(RunFixture, PopupShowsSameCheckUnlocksOneAfterAnother) {
  run_controller();
  l.s().total[total_water_distance] = 2000;  // aquatic
  l.s().total[total_kills_sharks] = 50;      // fisherman
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  l.h->run(1);
  EXPECT_EQ(popup()->showing(), aquatic);
  // A notice lasts 90 frames: aquatic holds frames 1 to 90, fisherman takes over on frame 91 and
  // is gone on frame 181.
  l.h->run(89);
  EXPECT_EQ(popup()->showing(), aquatic);
  l.h->run(1);
  EXPECT_EQ(popup()->showing(), fisherman);
  l.h->run(90);
  EXPECT_EQ(popup()->showing(), -1);
}

TEST_F(RunFixture, EarlierAchievementPreemptsAndTheInterruptedOneDoesNotReturn) {
  run_controller();
  l.s().total[total_kills_sharks] = 50;  // fisherman
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  // Fisherman has had 40 of its 90 frames when airborne unlocks; the remaining 50 are dropped, not
  // kept for later.
  l.h->run(40);
  ASSERT_EQ(popup()->showing(), fisherman);
  l.s().total[total_air_distance] = 30000;  // airborne, earlier in the table
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  l.h->run(1);
  EXPECT_EQ(popup()->showing(), airborne);
  l.h->run(89);
  EXPECT_EQ(popup()->showing(), airborne) << "a fresh 90 frames";
  l.h->run(1);
  EXPECT_EQ(popup()->showing(), -1) << "fisherman is not shown again";
}

TEST_F(RunFixture, LaterAchievementWaitsForTheNoticeOnScreen) {
  run_controller();
  l.s().total[total_air_distance] = 30000;
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  l.h->run(30);
  l.s().total[total_kills_sharks] = 50;
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  // 30 + 59 is frame 89, still within airborne's 90. Two more reach frame 91, where the waiting
  // fisherman starts, so the second check neither cut short nor restarted the first notice.
  l.h->run(59);
  EXPECT_EQ(popup()->showing(), airborne);
  l.h->run(2);
  EXPECT_EQ(popup()->showing(), fisherman);
}

TEST_F(RunFixture, PopupDrawsItsNoticeAtTheTop) {
  for (double ads : {0.0, 1.0}) {
    SCOPED_TRACE(ads);
    l.s().ads = ads;
    // Both passes share one game, so the flag from the first must be cleared or minesweeper would
    // not unlock again. The old popup and controller go too, leaving no notice or timer behind.
    l.s().achievement.fill(0);
    l.w().destroy_all<achievement_screen>();
    l.w().destroy_all<achievement_controller>();
    run_controller();
    l.s().total[total_kills_mines] = 5;
    l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
    l.h->run(2);
    // With ads at 1 the whole notice moves down 100: the title from 49 to 149, the picture from 36
    // to 136.
    double mid = l.w().view().w / 2.0, drop = ads * 100;
    EXPECT_TRUE(l.h->draws().has_text(l.s().text("text_achievement"), mid - 80, 49 + drop, rt::HAlign::left));
    EXPECT_TRUE(l.h->draws().has_text(l.s().text("text_achievement_minesweeper"), mid - 80, 88 + drop,
                                      rt::HAlign::left));
    const rt::Sprite* photo = nullptr;
    rt::SpriteId id = l.w().assets().find_sprite("menu_photo");
    if (id != rt::kNoSprite) photo = &l.w().assets().sprite(id);
    if (photo) {
      bool found = false;
      // The picture is frame 12 of the sheet, not the achievement's index, which is 5.
      for (const rt::DrawCmd& c : l.h->draws().cmds)
        if (c.sprite == id && c.frame == 12 && c.x == mid - 186 && c.y == 36 + drop && c.xscale == 0.75) found = true;
      EXPECT_TRUE(found) << "minesweeper's picture";
    }
  }
}

// Reports itself available and keeps the posts in call order, so a test can compare the order as
// well as the values.
struct RecordingServices : rt::GameServices {
  std::vector<std::pair<std::string, double>> posts;
  bool available() const override { return true; }
  void post_achievement(const std::string& id, double p) override { posts.emplace_back(id, p); }
};

TEST(AchievementServices, GameCenterPostsProgressAndGooglePlayOnlyFull) {
  for (int service : {0, 1}) {
    SCOPED_TRACE(service);
    // Declared before the Launch, so it is destroyed after the engine that was handed a reference
    // to it.
    RecordingServices rec;
    Launch l;
    l.h->engine().use_services(rec);
    l.start();
    l.h->run(1);
    State& s = l.s();
    (service == 0 ? s.use_gamecenter : s.use_gameservices) = 1;
    s.total[total_kills_sharks] = 10;        // fisherman 20 percent
    s.total[total_kills_mines] = 5;          // minesweeper at its target
    s.total[total_water_distance] = 1990;    // aquatic 100 percent below the target
    l.w().create<achievement_controller>(0, 0);
    EXPECT_EQ(l.w().count<achievement_screen>(), 0) << "no popup with a service";
    // Drops anything posted during start-up and creation, so the comparison covers just the two
    // events below.
    rec.posts.clear();
    l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
    l.w().user_event<achievement_controller>(achievement_controller::event::progress_sync);
    using P = std::pair<std::string, double>;
    // The check posts minesweeper, the one total at its target. The sync then adds aquatic, whose
    // 1990 of 2000 rounds to 100, and does not post minesweeper again. Fisherman's 20 percent goes
    // out for service 0 only.
    if (service == 0) {
      EXPECT_EQ(rec.posts, (std::vector<P>{{"com.scrapdive.game.achievement1", 100},
                                           {"com.scrapdive.game.achievement2", 100},
                                           {"com.scrapdive.game.achievement7", 20}}));
    } else {
      EXPECT_EQ(rec.posts, (std::vector<P>{{"achievement_minesweeper", 100}, {"achievement_aquatic", 100}}));
    }
    EXPECT_EQ(s.achievement[minesweeper], 1);
    EXPECT_EQ(s.achievement[aquatic], 1);
    EXPECT_EQ(s.achievement[fisherman], 0);
  }
}

TEST(AchievementServices, UnavailableServiceLeavesTheFlagLocked) {
  // Leaves available() as the base class has it, which the test relies on to mean no service can
  // be reached.
  struct Down : rt::GameServices {
    int posts = 0;
    void post_achievement(const std::string&, double) override { ++posts; }
  } down;
  Launch l;
  l.h->engine().use_services(down);
  l.start();
  l.h->run(1);
  l.s().use_gamecenter = 1;
  l.s().total[total_kills_mines] = 5;
  l.w().create<achievement_controller>(0, 0);
  l.w().user_event<achievement_controller>(achievement_controller::event::unlock_check);
  // The percentage still follows the count to 100, but the flag is held back when the post cannot
  // be made.
  EXPECT_EQ(l.s().achievement[minesweeper], 0);
  EXPECT_EQ(l.s().p_achievement[minesweeper], 100);
  EXPECT_EQ(down.posts, 0);
}

}  // namespace
}  // namespace game
