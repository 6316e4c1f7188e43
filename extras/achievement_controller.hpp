// The achievement controller: the unlock check, the progress sync and the
// progress refresh over the twelve achievements.
#pragma once

#include <string>

#include "core/base/object.hpp"

namespace game {

// Game-services identifiers (configuration): on iOS the application's
// reverse-domain identifier followed by ".achievement" and the list place;
// on Android the identifiers the service issued.
inline constexpr const char* kServicesAppId = "com.scrapdive.game";
std::string ios_achievement_id(int place);
// The leaderboard of run scores on each service.
inline constexpr const char* kLeaderboardIos = "com.scrapdive.game.leaderboard1";
inline constexpr const char* kLeaderboardAndroid = "leaderboard_run_scores";
std::string android_achievement_id(int index);

// What a run's end and the boss's win do before saving the scores: the run's
// score posted to the leaderboard of each game service that is on and
// available, then the unlock check and the progress sync of every controller.
void post_score_and_sync(rt::World& w);

// The whole-number percentage of an achievement for a counter value: the
// counter times the factor, rounded (halves away from zero), at most 100.
double achievement_percent(int index, double counter);

class achievement_controller final : public object<achievement_controller> {
 public:
  static void declare(rt::TypeDecl<achievement_controller>& d) { d.name("achievement_controller"); }
  // unlock_check: the check every 30 frames.
  enum class timer { unlock_check = 0 };
  // What the controller is asked to do; the progress sync destroys it.
  enum class event { unlock_check = 0, progress_sync = 1, progress_refresh = 2 };

  // Asks every controller for e.
  static void send(rt::World& w, event e) { w.user_event<achievement_controller>(static_cast<int>(e)); }

  void on_create() override;
  void on_timer(int k) override;
  void on_user_event(int n) override;

 private:
  void unlock_check();
  void progress_sync();
  void progress_refresh();
};

}  // namespace game
