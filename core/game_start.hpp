// The start-up entity, the room's one placed instance. Its game-start handler
// runs once per launch; its first step settles every room start.
#pragma once

#include "core/base/object.hpp"

namespace game {

class game_start final : public object<game_start> {
 public:
  static void declare(rt::TypeDecl<game_start>& d) { d.name("game_start"); }
  void on_game_start() override;
  void on_step() override;
};

// Reads the text catalogue from the language file for a language code:
// "sv" reads "swedish.ini", anything else "english.ini"; a missing file or
// key reads "A".
void load_texts(State& s, const std::filesystem::path& data_dir, const std::string& language);

}  // namespace game
