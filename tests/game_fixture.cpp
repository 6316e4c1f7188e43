#include "game_fixture.hpp"

#include <random>

namespace game::testing {

namespace {
// Made before the room's first frame, it takes its begin step right after
// the start-up entity's: the room start is done, nothing has stepped yet.
struct room_start_probe : rt::Entity<room_start_probe> {
  static void declare(rt::TypeDecl<room_start_probe>& d) { d.name("room_start_probe"); }
  std::function<void(rt::World&)> look;
  void on_begin_step() override {
    look(world());
    destroy();
  }
};
}  // namespace

void look_at_room_start(Launch& l, const std::function<void(rt::World&)>& look) {
  ASSERT_EQ(l.w().room_frame(), 0) << "before the room's first frame";
  l.w().create<room_start_probe>(0, 0).look = look;
  l.h->run(1);
}

TempDir::TempDir() {
  std::random_device rd;
  path = std::filesystem::temp_directory_path() / ("scrapdive-game-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

}  // namespace game::testing
