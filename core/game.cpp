#include "core/game.hpp"

#include "core/demo.hpp"

namespace game {

rt::Room Game::make_room(rt::Engine& engine) {
  rt::Assets& a = engine.assets();
  font_numbers = a.make_font(a.find_sprite("font_numbers"), 48, false, 3);
  font_text = a.make_font(a.find_sprite("font_text"), 63, true, 1);
  rt::Room room;
  room.background = {120, 190, 235};
  room.place = [this](rt::World& w) {
    auto& d = w.create<demo_entity>(640, 360);
    d.font_numbers = font_numbers;
    d.font_text = font_text;
  };
  room.creation_code = [](rt::World& w) { w.size_view_from_display(); };
  return room;
}

std::vector<rt::GlobalValue> Game::globals() const { return {}; }

}  // namespace game
