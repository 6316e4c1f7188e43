// The run's controls as core/ answers them: through the run controller, the
// pause button, the camera and the song rotation.
#pragma once

#include "core/base/run_control.hpp"

namespace game {

class CoreRunControl final : public RunControl {
 public:
  master_vars* controller(rt::World& w) override;
  rt::Instance* controller_instance(rt::World& w) override;
  void begin_takeoff(rt::World& w) override;
  void build_main_menu(rt::World& w) override;
  void create_pause_button(rt::World& w, double x, double y) override;
  void remove_pause_button(rt::World& w) override;
  void each_pause_button(rt::World& w, const std::function<void(pause_button_vars&)>& f) override;
  void request_completion_pause(rt::World& w, double frames) override;
  void cancel_pause_request(rt::World& w) override;
  void resume_after(rt::World& w, double frames) override;
  void create_camera(rt::World& w) override;
  void create_music(rt::World& w) override;
  void stop_music(rt::World& w) override;
};

}  // namespace game
