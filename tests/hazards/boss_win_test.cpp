// The passage through the boss and its win: what the machine sets off once
// inside, the boss's burst and the final mission's completion, the plate,
// the reward and the scores, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "boss_scenes.hpp"
#include "core/base/sounds.hpp"
#include "core/menu_button_pause.hpp"
#include "core/music_controller.hpp"
#include "core/view_and_hide.hpp"
#include "extras/achievement_controller.hpp"
#include "hazards/boss_effects.hpp"
#include "hazards/boss_parts.hpp"
#include "hazards/enemy_scenes.hpp"
#include "missions/menu_mission_description.hpp"
#include "missions/menu_mission_reward.hpp"
#include "missions/mission_completed.hpp"
#include "rt/collision.hpp"
#include "rt/ini.hpp"

namespace game {
namespace {

using testing::boss_run;

// How many times a song was stopped since the log was cleared; with
// `in_frame`, only in that global frame.
int song_stops(boss_run& b, long in_frame = -1) {
  // Counts stop entries in the log, not songs that were heard, so stopping the seven songs in one
  // frame gives 7. The range test relies on music_1 to music_7 being numbered in a row.
  int n = 0;
  for (const rt::AudioLogEntry& e : b.audio().log())
    if (e.op == rt::AudioLogEntry::Op::stop && e.sound >= snd::music_1 && e.sound <= snd::music_7 &&
        (in_frame < 0 || static_cast<long>(e.frame) == in_frame))
      ++n;
  return n;
}

// The instances of T made in the last frame.
template <class T>
std::vector<T*> made_now(rt::World& w, std::set<rt::Serial>& known) {
  // insert reports true only for a serial not yet in known, so each instance is returned once and
  // marked as seen by the same call. It has to be called after every frame for "now" to mean that
  // frame; a call whose result is dropped just sets the baseline.
  std::vector<T*> out;
  w.each<T>([&](T& t) {
    if (known.insert(t.serial()).second) out.push_back(&t);
  });
  return out;
}

TEST(BossInside, EverythingIsTimedFromTheLastContactWithTheTail) {
  boss_run b;
  ASSERT_TRUE(b.start());
  b.audio().clear_log();
  b.spawn();
  rt::World& w = b.w();
  const rt::Assets& a = w.assets();
  std::set<rt::Serial> scraps, sparks, bubbles, cracks, rain;
  int first_contact = -1, last_contact = -1;
  // While the machine touches the tail nothing of the inside happens.
  for (;;) {
    // Contact is judged after the frame, on the places the tail and the machine have moved to. The
    // loop ends at the first frame without contact that follows one with it.
    b.hold_at_once(870);
    bool touching = rt::touches(b.tail(), b.p(), a);
    if (touching) {
      if (first_contact < 0) first_contact = b.age();
      last_contact = b.age();
    }
    // The results are dropped, as the calls are there to fill the sets. The sets gather serials
    // over the frames, so an empty one means that nothing was found up to now.
    made_now<boss_scrap>(w, scraps), made_now<boss_crack>(w, cracks), made_now<boss_scrap2>(w, rain);
    if (first_contact >= 0 && !touching) break;
    ASSERT_LT(b.age(), 800);
    EXPECT_TRUE(scraps.empty() && cracks.empty() && rain.empty()) << "age " << b.age();
    EXPECT_TRUE(w.exists<music_controller>());
  }
  const int L = last_contact;
  // The tail's box is 128 wide and moves 3 a frame, which alone gives about 43 frames; the
  // machine's own width adds the rest.
  EXPECT_GT(L - first_contact, 60) << "the tail passes over the machine";
  EXPECT_EQ(song_stops(b), 0) << "the music played on through the contact";
  int first_explosion = -1, first_rain = -1;
  std::vector<int> scrap_frames;
  double px = b.p().x, py = b.p().y;  // the machine before this frame's motion
  while (b.age() < L + 80) {
    // Taken before the frame runs, because the effects are made at the place the machine had
    // before its motion. The nose's x is read early for the same reason.
    px = b.p().x, py = b.p().y;
    double nose_x = b.nose().x;
    b.hold_at_once(870);
    int f = b.age();
    if (f == L + 1) {
      EXPECT_TRUE(w.exists<music_controller>());
    }
    if (f == L + 1) {
      EXPECT_EQ(song_stops(b), 0);
    }
    if (f == L + 2) {
      EXPECT_FALSE(w.exists<music_controller>()) << "the music stops 2 frames after the last contact";
      // w.frame() has already moved on to the next frame, so the entries of the frame just run
      // carry its value less 1.
      EXPECT_EQ(song_stops(b, static_cast<long>(w.frame()) - 1), 7) << "all seven songs";
    }
    auto new_scraps = made_now<boss_scrap>(w, scraps);
    auto new_cracks = made_now<boss_crack>(w, cracks);
    auto new_sparks = made_now<sparks_boss>(w, sparks);
    auto new_bubbles = made_now<bubble_boss>(w, bubbles);
    auto new_rain = made_now<boss_scrap2>(w, rain);
    if (!new_cracks.empty() && first_explosion < 0) {
      first_explosion = f;
      // Exactly one crack is required before its height is read; with none, the index 0 below
      // would reach into an empty list.
      ASSERT_EQ(new_cracks.size(), 1u);
      EXPECT_EQ(new_cracks[0]->y, std::clamp(py, 780.0, 980.0)) << "the crack is held inside the body";
      EXPECT_EQ(new_sparks.size(), 5u);
      for (sparks_boss* s : new_sparks) {
        // Where it was made: its motion of this frame taken back.
        EXPECT_LE(std::abs(s->x - s->hspeed - px), 20);
        EXPECT_LE(std::abs(s->y - s->vspeed - py), 20);
      }
      EXPECT_EQ(new_bubbles.size(), 20u);
      for (bubble_boss* u : new_bubbles) {
        // A bubble moves once in the frame it is made. Taking its speed back gives the starting
        // point, 25 right of and 25 below the machine.
        EXPECT_NEAR(u->x - u->hspeed, px + 25, 1e-9);
        EXPECT_NEAR(u->y - u->vspeed, py + 25, 1e-9);
      }
      int near = 0;
      for (boss_scrap* s : new_scraps)
        if (std::abs(s->x - s->hspeed - px) <= 64 && std::abs(s->y - (s->vspeed - s->gravity) - py) <= 64) ++near;
      // At least ten and not exactly ten, because the single piece thrown at the machine every 3
      // frames can fall in the same frame.
      EXPECT_GE(near, 10);
      int booms = 0;
      for (const rt::AudioLogEntry& e : b.audio().log())
        if (e.op == rt::AudioLogEntry::Op::play && e.frame + 1 == w.frame() &&
            (e.sound == snd::sound_explosion_water1 || e.sound == snd::sound_explosion_water2))
          ++booms;
      EXPECT_EQ(booms, 1) << "a water explosion";
      EXPECT_EQ(b.tail().start_shaking, shaking_state::shaking) << "and the shake with it";
    }
    if (!new_rain.empty() && first_rain < 0) first_rain = f;
    for (boss_scrap2* r : new_rain) {
      EXPECT_EQ(r->hspeed, b.tail().hspeed) << "the rain moves with the boss";
      EXPECT_LE(r->x - r->hspeed, nose_x);
      EXPECT_GE(r->y, 740);
      // A piece starts no lower than 1020 and has moved down once by now, so its speed is added to
      // the limit.
      EXPECT_LE(r->y, 1020 + r->vspeed);
    }
    // One scrap piece at the machine every 3 frames from L + 3 (explosions
    // throw theirs ten at a time).
    if (new_scraps.size() % 10 == 1) scrap_frames.push_back(f);
    // An explosion alone gives 10 pieces, a single piece 1 and both together 11, so the remainder
    // is 0 or 1. A 2 would mean two single pieces in one frame.
    if (f > L + 2) {
      EXPECT_LE(new_scraps.size() % 10, 1u);
    }
  }
  EXPECT_GE(first_explosion, L + 10);
  EXPECT_LE(first_explosion, L + 40);
  EXPECT_GE(first_rain, L + 30);
  EXPECT_LE(first_rain, L + 60);
  ASSERT_FALSE(scrap_frames.empty());
  EXPECT_EQ(scrap_frames.front(), L + 3);
  for (size_t i = 1; i < scrap_frames.size(); ++i) EXPECT_EQ(scrap_frames[i] - scrap_frames[i - 1], 3);
}

TEST(BossInside, AMachineThatNeverTouchesTheTailSetsOffNothing) {
  boss_run b;
  ASSERT_TRUE(b.start());
  testing::keep_the_air_clear(b.w());  // the air's beams reach just under the surface
  b.spawn();
  rt::World& w = b.w();
  b.audio().clear_log();
  // Just under the surface, over the body.
  while (b.nose().klara_bossen == 0) {
    b.hold_at_once(655);
    // Checked in each frame, since one frame of contact would start the chain and the counts below
    // would no longer prove anything.
    ASSERT_FALSE(rt::touches(b.tail(), b.p(), w.assets())) << "age " << b.age();
    ASSERT_LT(b.age(), 2000);
  }
  EXPECT_EQ(w.count<boss_crack>() + w.count<boss_scrap>() + w.count<boss_scrap2>() + w.count<sparks_boss>() +
                w.count<bubble_boss>(),
            0);
  EXPECT_EQ(b.tail().start_shaking, shaking_state::still);
  EXPECT_TRUE(w.exists<music_controller>());
  EXPECT_EQ(song_stops(b), 0) << "the music keeps playing";
  // This is the same age as in the run through the body, so the win follows from the nose's way to
  // the left and not from having been inside.
  EXPECT_NEAR(b.age(), 1732, 1) << "the boss is beaten all the same";
}

TEST(BossInside, ADeathInsideEndsTheChainAtEachEffectsNextFiring) {
  boss_run b;
  ASSERT_TRUE(b.start());
  b.spawn();
  rt::World& w = b.w();
  // Waits for the debris rain, the last link of the chain to begin, so that the explosions and the
  // scrap are running too when the machine dies.
  ASSERT_TRUE(b.hold_until(870, [&] { return w.count<boss_scrap2>() > 3; }, 1000));
  b.p().hazard_hit(player::Cause::mine);
  // One set serves the five types, which relies on serials being unique across types. The calls
  // below mark what exists at the death, so that just later pieces count as new.
  std::set<rt::Serial> known;
  made_now<boss_crack>(w, known), made_now<boss_scrap2>(w, known), made_now<boss_scrap>(w, known);
  made_now<sparks_boss>(w, known), made_now<bubble_boss>(w, known);
  b.r.l.h->run(1);
  EXPECT_FALSE(b.audio().playing(snd::sound_boss_crumbling)) << "the tail's next step";
  EXPECT_EQ(b.tail().crumbling_on, crumbling_state::death_handled);
  // The 70 frames leave time for timers that were running at the death to run out. A timer still
  // running after that would have been set again.
  b.r.l.h->run(70);
  boss_body_end& t = b.tail();
  using T = boss_body_end::timer;
  EXPECT_FALSE(t.timers.running(T::explosion));
  EXPECT_FALSE(t.timers.running(T::debris_rain));
  EXPECT_FALSE(t.timers.running(T::scrap_at_machine));
  EXPECT_TRUE(made_now<boss_crack>(w, known).empty());
  EXPECT_TRUE(made_now<boss_scrap2>(w, known).empty());
  EXPECT_TRUE(made_now<boss_scrap>(w, known).empty());
}

// The win, counted from the frame T of the nose's test.
TEST(BossWin, TheTimelineFromTheNosesTestToTheReward) {
  boss_run b(testing::final_mission_settings());
  // Written before the run starts, so that the bank and the best score the win works with come
  // from this file.
  b.r.l.file("scores.ini", "[scores]\nscore_best = 1000\n[scrap]\nscrap_saved = 500\n");
  ASSERT_TRUE(b.start());
  rt::World& w = b.w();
  b.spawn();
  ASSERT_TRUE(b.hold_until(870, [&] { return b.nose().klara_bossen == boss_state::bursting; }, 2000));
  const int T = b.age();
  EXPECT_NEAR(T, 1732, 1);
  // Adding 3 takes back this frame's move and gives the x the nose had when it made its test.
  EXPECT_LE(b.nose().x + 3, boss_body_front::win_x);
  EXPECT_EQ(b.tail().explode, explode_state::over);
  // 1234 beats the stored best of 1000 and brings the bank to 500 + 1234 = 1734, so both results
  // can be told from the old values.
  b.s().score = 1234;
  auto master_state = [&] { return w.first<master>()->klara_bossen; };
  double view_top = -1;
  // Skips what was logged up to the win, so the list of blasts starts with the burst.
  size_t seen = b.audio().log().size();
  std::vector<int> blasts;
  while (b.age() < T + 160) {
    // The back key, a pause press and a suspension change nothing from T + 2.
    int next = b.age() + 1;
    // Input is given before the frame it is meant for, so next is the frame about to run. The back
    // key comes once during the burst and once with the reward panel up.
    if (next == T + 3 || next == T + 145) b.r.l.h->back();
    if (next >= T + 100 && next < T + 104) b.r.l.h->suspend();
    if (next == T + 104) b.r.l.h->resume();
    if (next == T + 10) {
      testing::tap_on<menu_button_pause>(b.r.l);
      b.r.l.h->run(1);
    } else {
      b.hold_at_once(870);
    }
    int f = b.age();
    for (; seen < b.audio().log().size(); ++seen) {
      const rt::AudioLogEntry& e = b.audio().log()[seen];
      if (e.op == rt::AudioLogEntry::Op::play && e.sound == snd::sound_boss_exploding) blasts.push_back(f);
    }
    if (f >= T + 2) {
      EXPECT_EQ(b.s().pause, 0) << f - T;
      EXPECT_EQ(w.count<mission_completed>(), 0);
      EXPECT_EQ(w.count<menu_mission_description>(), 0);
    }
    if (f == T + 1) {
      // The test at T changes nothing in the plain segments for one more frame; the next check
      // finds them gone in a single frame, along with the pipes, wings and cracks.
      EXPECT_EQ(w.count<boss_body_straight>(), 27);
      EXPECT_EQ(master_state(), boss_state::not_beaten);
    }
    if (f == T + 2) {
      for (int n : {w.count<boss_body_straight>(), w.count<boss_pipes_corner_down>(), w.count<boss_pipes_corner_up>(),
                    w.count<boss_pipes_end>(), w.count<boss_pipes_start>(), w.count<boss_pipes_straight>(),
                    w.count<boss_pipes_straight_side>(), w.count<boss_pipes_t>(), w.count<boss_wing_back>(),
                    w.count<boss_wing_side>(), w.count<boss_wing_solid>(), w.count<boss_crack>()})
        EXPECT_EQ(n, 0);
      EXPECT_EQ(master_state(), boss_state::bursting);
      EXPECT_FALSE(b.audio().playing(snd::sound_boss_engine));
      EXPECT_EQ(b.audio().volume(snd::sound_boss_exploding), 0.75);
      EXPECT_EQ(w.count<boss_body_straight_end1>(), 0);
      EXPECT_EQ(w.count<boss_body_straight_end2>(), 1);
      // Kept from the frame of the first blast and compared up to T + 139; the view moves again
      // when the panel comes at T + 140.
      view_top = w.view().y;
    }
    if (f > T + 2 && f < T + 140) {
      EXPECT_EQ(w.view().y, view_top) << "the view stands still";
    }
    if (f == T + 7) {
      // Checks on the frame before and the frame of a removal pin it exactly. end1, end2, end3 and
      // the nose go at T + 2, 8, 14 and 20, six frames apart.
      EXPECT_EQ(w.count<boss_body_straight_end2>(), 1);
    }
    if (f == T + 8) {
      EXPECT_EQ(w.count<boss_body_straight_end2>(), 0);
    }
    if (f == T + 13) {
      EXPECT_EQ(w.count<boss_body_straight_end3>(), 1);
    }
    if (f == T + 14) {
      EXPECT_EQ(w.count<boss_body_straight_end3>(), 0);
    }
    if (f == T + 19) {
      EXPECT_EQ(w.count<boss_spawner>(), 1);
    }
    if (f == T + 20) {
      EXPECT_EQ(w.count<boss_spawner>(), 0);
      // The nose is hidden and not destroyed, so nose() and tail() can still be called after the
      // spawner has gone.
      EXPECT_FALSE(b.nose().visible);
      EXPECT_FALSE(b.audio().playing(snd::sound_boss_crumbling));
      EXPECT_EQ(b.tail().start_shaking, shaking_state::still);
    }
    if (f == T + 49) {
      // Read from the file and not from the state, so that the step from 50 to 51 is shown to be
      // stored in the very frame the plate appears.
      EXPECT_EQ(b.r.l.h->files().ini_real("settings.ini", "misc", "mission", -1), 50);
      EXPECT_EQ(w.count<boss_win_sign>(), 0);
    }
    if (f == T + 50) {
      EXPECT_EQ(b.r.l.h->files().ini_real("settings.ini", "misc", "mission", -1), 51);
      EXPECT_EQ(b.s().mission, 51);
      menu_button_pause* pb = w.first<menu_button_pause>();
      ASSERT_NE(pb, nullptr);
      EXPECT_EQ(pb->pause_mission_completed, 1);
      EXPECT_FALSE(pb->timers.running(1)) << "no pause asked for";
      EXPECT_EQ(pb->completion_request, 0);
      EXPECT_EQ(w.count<boss_win_sign>(), 1);
      // At -10 a frame, the 110 frames from T + 50 to T + 160 make about 1100 units, which is why
      // x can be expected below -800 at the end.
      EXPECT_EQ(b.p().hspeed, -10);
    }
    if (f == T + 60) {
      EXPECT_EQ(w.first<menu_button_pause>()->y, -200) << "the pause button has left the screen";
      ASSERT_TRUE(b.r.l.h->draws().find_text(b.s().text("text_mission_completed")));
    }
    if (f == T + 139) {
      EXPECT_EQ(w.count<boss_win_sign>(), 1);
      EXPECT_EQ(w.count<menu_mission_reward_boss>(), 0);
      // The score is still whole one frame before the panel, so the banking belongs to frame T +
      // 140.
      EXPECT_EQ(b.s().score, 1234);
    }
    if (f == T + 140) {
      EXPECT_EQ(w.count<boss_win_sign>(), 0);
      EXPECT_EQ(master_state(), boss_state::beaten);
      menu_mission_reward_boss* panel = w.first<menu_mission_reward_boss>();
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->x, w.view().w / 2.0);
      EXPECT_EQ(panel->y, w.view().h / 2.0 - 190);
      EXPECT_EQ(w.count<achievement_controller>(), 0);
      // Opened anew from disk, so the values are those written and not a copy held by the game.
      rt::IniFile scores(b.r.l.h->files().path("scores.ini"));
      EXPECT_EQ(scores.read_number("scores", "score_current", -1), 1234);
      EXPECT_EQ(scores.read_number("scores", "score_best", -1), 1234);
      EXPECT_EQ(scores.read_number("scrap", "scrap_saved", -1), 1734);
      EXPECT_EQ(b.s().scrap_saved, 1734);
      EXPECT_EQ(b.s().score_new_best, 1);
      // With the score back at 0, a second banking would add nothing; the total is checked again
      // after the back key at T + 145.
      EXPECT_EQ(b.s().score, 0);
      for (int n : {snd::sound_bubbles, snd::sound_flying_throttle, snd::sound_flying_diving, snd::sound_digging})
        EXPECT_FALSE(b.audio().playing(n)) << n;
    }
    if (f == T + 154) {
      // From the water stop at 480 the view climbs 30 a frame, starting at T + 140. After 15
      // frames 480 - 450 = 30 is left, and the sixteenth brings it to 0.
      EXPECT_EQ(w.view().y, 30);
    }
    if (f == T + 155) {
      EXPECT_EQ(w.view().y, 0) << "the view at the air stop sixteen frames later";
    }
  }
  EXPECT_EQ(blasts, (std::vector<int>{T + 2, T + 8, T + 14, T + 20}));
  EXPECT_EQ(b.s().scrap_saved, 1734) << "the run's score banked once";
  rt::IniFile scores(b.r.l.h->files().path("scores.ini"));
  EXPECT_EQ(scores.read_number("scrap", "scrap_saved", -1), 1734);
  EXPECT_LT(b.p().x, -800) << "the machine flew off to the left";
  EXPECT_EQ(b.p().dying, 0) << "and goes on behind the panel";
}

TEST(BossWin, AFailedWriteOfTheScoresKeepsTheBankInMemory) {
  boss_run b(testing::final_mission_settings());
  b.r.l.file("scores.ini", "[scores]\nscore_best = 5000\n[scrap]\nscrap_saved = 700\n");
  ASSERT_TRUE(b.start());
  rt::World& w = b.w();
  b.spawn();
  ASSERT_TRUE(b.hold_until(870, [&] { return b.nose().klara_bossen == boss_state::bursting; }, 2000));
  b.s().score = 321;
  ASSERT_TRUE(b.hold_until(870, [&] { return w.exists<boss_win_sign>(); }, 100));
  // Read once the plate is up, when the new mission number has been stored and the scores have not
  // yet been written.
  std::string before = b.r.l.h->files().read("scores.ini");
  rt::IniFile::before_rename_hook() = [](const std::filesystem::path& tmp) {
    // Returning false for a temporary file named after scores.ini refuses its rename into place;
    // other files are let through, so that write alone fails.
    return tmp.filename().string().find("scores.ini") == std::string::npos;
  };
  // The result is kept instead of asserted here. A failing ASSERT would leave the test with the
  // hook still set, and it would go on blocking writes in later tests.
  bool panel = b.hold_until(870, [&] { return w.exists<menu_mission_reward_boss>(); }, 100);
  rt::IniFile::before_rename_hook() = nullptr;
  ASSERT_TRUE(panel);
  // 700 + 321 = 1021 must stand in memory although the file still says 700.
  EXPECT_EQ(b.s().scrap_saved, 700 + 321) << "the old bank plus the run's score, never 0";
  EXPECT_EQ(b.s().score, 0);
  EXPECT_EQ(b.r.l.h->files().read("scores.ini"), before) << "the file is left as it was";
}

}  // namespace
}  // namespace game
