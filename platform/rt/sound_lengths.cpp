/*
 * Looks up each sound by name in the ini table and turns its sample count and rate into a length
 * in frames. Sounds without a "file" key are passed over untouched.
 */
#include "rt/sound_lengths.hpp"

#include <cmath>

#include "rt/ini.hpp"
#include "rt/sim_audio.hpp"

namespace rt {

bool read_sound_lengths(const std::filesystem::path& data_dir, Assets& assets) {
  const std::filesystem::path folder = "sound";
  IniFile table(data_dir / folder / "sounds.ini");
  if (!table.loaded()) return false;
  for (SoundInfo& s : assets.sounds_mut()) {
    if (s.name.empty() || !table.has_key(s.name, "file")) continue;
    std::string file = table.read_string(s.name, "file", "");
    // A bare file name in the table's own folder, nothing else.
    if (!file.empty() && file.find_first_of("/\\") == std::string::npos && file != "." && file != "..")
      s.file = (folder / file).generic_string();
    double samples = table.read_number(s.name, "samples", 0), rate = table.read_number(s.name, "rate", 0);
    // These bounds are checked before the casts below, which need whole numbers in range. NaN
    // fails the comparisons, so it ends as length 0.
    bool usable = samples >= 0 && samples < 1e12 && samples == std::floor(samples) && rate >= 1 && rate <= 1e6 &&
                  rate == std::floor(rate);
    s.length_frames = usable ? sound_frames(static_cast<std::uint64_t>(samples), static_cast<int>(rate)) : 0;
  }
  return true;
}

}  // namespace rt
