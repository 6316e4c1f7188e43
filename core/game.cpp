#include "core/game.hpp"

#include "core/game_start.hpp"
#include "core/base/object.hpp"
#include "core/base/sounds.hpp"

namespace game {

Game& game_of(const rt::World& w) { return static_cast<Game&>(context_of(w)); }

rt::Room Game::make_room(rt::Engine& engine) {
  engine_ = &engine;
  vars = &state_;
  run = &run_control_;
  data_dir_ = engine.data_dir();
  state_.save_dir = engine.save_dir();
  rt::Room room;
  room.background = {120, 190, 235};
  // The one placed instance: the start-up entity.
  room.place = [this](rt::World& w) {
    w.set_context(static_cast<Context*>(this));
    w.create<game_start>(0, 0);
  };
  // Room creation code: size the view, the viewport and the screen layer.
  room.creation_code = [](rt::World& w) { w.size_view_from_display(); };
  return room;
}

std::vector<rt::GlobalValue> Game::globals() const {
  std::vector<rt::GlobalValue> out;
  for_each_global(state_, [&](std::string_view name, std::variant<double, std::string> v) {
    out.push_back({std::string(name), std::move(v)});
  });
  return out;
}

std::vector<rt::SoundInfo> Game::sound_table() const {
  std::vector<rt::SoundInfo> out;
  for (const SoundEntry& e : kSoundTable) {
    rt::SoundInfo s;
    s.number = e.number;
    s.name = std::string(e.name);
    s.file = "sound/" + std::string(e.name) + ".wav";  // the build's table of sounds gives each its file
    s.looped = e.looped;
    s.stream = e.name.starts_with("music_");  // the songs
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace game
