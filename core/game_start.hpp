// The start-up entity, the room's one placed instance. Its game-start handler
// runs once per launch; at the head of the room's first frame (its begin
// step, before any step) it settles every room start and makes the run
// controller, whose start scene thus takes its first step in that frame.
#pragma once

#include "core/base/object.hpp"

namespace game {

class game_start final : public object<game_start> {
 public:
  static void declare(rt::TypeDecl<game_start>& d) { d.name("game_start"); }
  void on_game_start() override;
  void on_begin_step() override;
};

// Reads the text catalogue from the language file for a language code:
// "sv" reads "swedish.ini", anything else "english.ini"; a missing file or
// key reads "A".
void load_texts(State& s, const std::filesystem::path& data_dir, const std::string& language);

}  // namespace game
