/*
 * Compares the running totals with the achievement table and reports what is reached to the
 * offline popup screen or to the game services that are on. The check repeats on a timer during
 * the controller's life, while the sync and the refresh come as user events. Each achievement has
 * a flag, which stops further reports once it is set, and a percentage for display. The sync is
 * the controller's last act, because it destroys the instance.
 */
#include "extras/achievement_controller.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/save.hpp"
#include "extras/achievement_screen.hpp"

namespace game {

// Takes the list place, while the Android form below takes the table index; the two must not be
// swapped.
std::string ios_achievement_id(int place) { return std::string(kServicesAppId) + ".achievement" + std::to_string(place); }

std::string android_achievement_id(int index) {
  return "achievement_" + std::string(kAchievementTable[static_cast<size_t>(index)].key);
}

// With a factor of 0.4, a counter of 31 gives 12.4 and so 12, and a counter of 300 gives 120, cut
// to 100.
double achievement_percent(int index, double counter) {
  double p = std::round(counter * kAchievementTable[static_cast<size_t>(index)].factor);
  return std::min(100.0, p);
}

void achievement_controller::on_create() {
  pausable = false;
  // Created only offline, where unlock_check hands its popup requests to this screen.
  if (g().offline()) world().create<achievement_screen>(0, 0);
  timers.set(timer::unlock_check, 30);
}

void achievement_controller::on_timer(int k) {
  if (static_cast<timer>(k) != timer::unlock_check) return;
  timers.set(timer::unlock_check, 30);
  unlock_check();
}

// The unlock check has to go first: it requests the offline popups, whereas the sync would set the
// same flags silently and then remove the controller.
void post_score_and_sync(rt::World& w) {
  const State& s = state_of(w);
  rt::GameServices& gs = w.services();
  if (s.use_gamecenter == 1 && gs.available()) gs.post_score(kLeaderboardIos, s.score);
  if (s.use_gameservices == 1 && gs.available()) gs.post_score(kLeaderboardAndroid, s.score);
  achievement_controller::send(w, achievement_controller::event::unlock_check);
  achievement_controller::send(w, achievement_controller::event::progress_sync);
}

void achievement_controller::on_user_event(int n) {
  switch (static_cast<event>(n)) {
    case event::unlock_check:
      unlock_check();
      break;
    case event::progress_sync:
      progress_sync();
      break;
    case event::progress_refresh:
      progress_refresh();
      break;
  }
}

void achievement_controller::unlock_check() {
  State& s = g();
  rt::GameServices& services = world().services();
  for (int i = 0; i < kAchievements; ++i) {
    const AchievementInfo& a = kAchievementTable[static_cast<size_t>(i)];
    double& flag = s.achievement[static_cast<size_t>(i)];
    // Skips achievements already reported and those whose counter is still below the target.
    if (flag != 0 || s.total[static_cast<size_t>(a.counter)] < a.target) continue;
    s.p_achievement[static_cast<size_t>(i)] = 100;
    if (s.offline()) {
      world().each<achievement_screen>([i](achievement_screen& p) {
        p.visa_achievement[static_cast<size_t>(i)] = visa_achievement_state::requested;
      });
      flag = 1;
    }
    // The flag is set only when a report goes out. If the service is on but unavailable, the flag
    // stays 0 and the check 30 frames later tries again.
    if (s.use_gamecenter == 1 && services.available()) {
      services.post_achievement(ios_achievement_id(a.place), 100);
      flag = 1;
    }
    if (s.use_gameservices == 1 && services.available()) {
      services.post_achievement(android_achievement_id(i), 100);
      flag = 1;
    }
  }
  save_achievements(s);
  save_totals(s);
}

// Unlike the unlock check, this also works on achievements still short of their target, so their
// percentages are current when the controller goes.
void achievement_controller::progress_sync() {
  State& s = g();
  rt::GameServices& services = world().services();
  for (int i = 0; i < kAchievements; ++i) {
    const AchievementInfo& a = kAchievementTable[static_cast<size_t>(i)];
    double& flag = s.achievement[static_cast<size_t>(i)];
    if (flag != 0) continue;
    double p = achievement_percent(i, s.total[static_cast<size_t>(a.counter)]);
    if (p >= 100 && s.offline()) flag = 1;  // silently: no popup
    s.p_achievement[static_cast<size_t>(i)] = p;
    // Game Center is sent partial progress, from 1 percent up; the Android branch below posts only
    // a full 100.
    if (s.use_gamecenter == 1 && services.available() && p > 0) {
      services.post_achievement(ios_achievement_id(a.place), p);
      if (p == 100) flag = 1;
    }
    if (s.use_gameservices == 1 && services.available() && p == 100) {
      services.post_achievement(android_achievement_id(i), 100);
      flag = 1;
    }
  }
  save_achievements(s);
  destroy();
}

// Only rewrites the percentages for display: nothing is posted or saved and no flag changes, so it
// can run in the middle of a run.
void achievement_controller::progress_refresh() {
  State& s = g();
  for (int i = 0; i < kAchievements; ++i) {
    const AchievementInfo& a = kAchievementTable[static_cast<size_t>(i)];
    s.p_achievement[static_cast<size_t>(i)] = s.achievement[static_cast<size_t>(i)] == 1
                                                  ? 100
                                                  : achievement_percent(i, s.total[static_cast<size_t>(a.counter)]);
  }
}

}  // namespace game
