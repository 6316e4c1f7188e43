// Online game services (leaderboards, achievements). This build has none: the
// only implementation reports them unavailable and ignores posts.
#pragma once

#include <string>

namespace rt {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool available() const { return false; }
  virtual bool logged_in() const { return false; }
  virtual void log_in() {}
  virtual void post_score(const std::string& /*board*/, double /*score*/) {}
  virtual void post_achievement(const std::string& /*id*/, double /*percent*/) {}
  virtual void show_leaderboard() {}
  virtual void show_achievements() {}
};

}  // namespace rt
