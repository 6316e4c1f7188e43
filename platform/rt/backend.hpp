// What a backend (a real window, or headless) gives the engine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "rt/assets.hpp"
#include "rt/audio.hpp"
#include "rt/draw.hpp"
#include "rt/input.hpp"
#include "rt/world.hpp"

namespace rt {

class Backend : public Display {
 public:
  virtual Audio& audio() = 0;
  virtual const ImageCodec& images() const = 0;
  // Readies the sounds of the table for playing (their lengths are known).
  virtual void load_sounds(const Assets& assets) = 0;
  // Feeds the events that arrived before frame `frame` into the accumulator.
  // Returns false when the player closed the window.
  virtual bool pump(std::uint64_t frame, InputAccumulator& input) = 0;
  // Shows (or, headless, may skip) the frame's draw list.
  virtual void present(const DrawList& list, const Assets& assets, std::uint64_t frame) = 0;
  // Renders the draw list into a w x h image and writes it as PNG.
  virtual bool save_png(const DrawList& list, const Assets& assets, const std::filesystem::path& path) = 0;
  // After a frame: advances simulated sound (headless) or waits for the next
  // frame's time (window).
  virtual void end_frame() = 0;
};

}  // namespace rt
