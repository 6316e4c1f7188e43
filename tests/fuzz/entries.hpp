// The fuzzing entry points: each takes one input, feeds it to one of the
// game's readers of outside text through the game's own code, and aborts with
// a message when a property that must hold for every input breaks. libFuzzer
// calls them in the fuzz build; the corpus test replays saved inputs through
// them in every build.
#pragma once

#include <string_view>

namespace fuzz {

// An INI file: it reads without harm, every key it holds survives a write
// and a save, and a second save changes no key.
void ini(std::string_view data);
// A language file: every one of the 410 texts is read, and a missing or
// unreadable one is "A".
void language(std::string_view data);
// An asset table: it loads or is refused in one line; what loads stays within
// the bounds, and nothing outside the data folder is opened.
void asset_table(std::string_view data);
// An input script: it parses or is refused in one short line free of control
// characters; what parses has frames that never go back and finite positions.
void input_script(std::string_view data);

}  // namespace fuzz
