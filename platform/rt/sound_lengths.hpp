// The build's table of the sound files ("sound/sounds.ini", written with the
// sounds): each sound's file and its length in samples. Sounds take their
// files and lengths from it, so nothing is decoded to learn a length.
#pragma once

#include <filesystem>

#include "rt/assets.hpp"

namespace rt {

// Gives every sound the table lists by name its file (in the table's folder)
// and its length in frames, rounded up. A sound the table does not list, or
// lists without a usable length, keeps its file and a length of 0; without a
// table every sound does. Returns false when there is no readable table.
bool read_sound_lengths(const std::filesystem::path& data_dir, Assets& assets);

}  // namespace rt
