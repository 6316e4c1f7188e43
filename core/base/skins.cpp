/*
 * Reads the four strips of a colour scheme into local images, then hands them to the machine's
 * sprites by shared position in the suffix and sprite tables; the mask setup walks the same sprite
 * table on its own.
 */
#include "core/base/skins.hpp"

#include <cmath>

#include "rt/world.hpp"

namespace game {

bool apply_color_scheme(rt::World& w, double scheme) {
  // The range test is negated so that NaN, which fails every comparison, is refused here before
  // the value becomes an index; 2.5 is refused by the floor test.
  if (!(scheme >= 0 && scheme <= 7 && std::floor(scheme) == scheme)) return false;
  std::string_view stem = kSchemeStems[static_cast<size_t>(scheme)];
  rt::Assets& a = w.assets();
  // Skins are shipped art: they come from the data directory only.
  std::array<rt::Image, 4> strips;
  for (size_t i = 0; i < strips.size(); ++i) {
    std::filesystem::path file = a.data_dir / "skins" / (std::string(stem) + std::string(kSkinSuffixes[i]));
    if (!a.load_image(file, 0, 0, strips[i]) || strips[i].w % 3 != 0) return false;
  }
  for (size_t i = 0; i < strips.size(); ++i) {
    rt::SpriteId id = a.find_sprite(kMachineSprites[i]);
    // A sprite name that is not found is skipped, and the call still returns true.
    if (id != rt::kNoSprite) a.replace_frames(id, strips[i], 3, 112, 52);
  }
  return true;
}

void set_machine_masks(rt::World& w) {
  rt::Assets& a = w.assets();
  for (std::string_view name : kMachineSprites) {
    rt::SpriteId id = a.find_sprite(name);
    if (id != rt::kNoSprite) a.set_precise_mask(id, 12, 12, 196, 71);
  }
}

}  // namespace game
