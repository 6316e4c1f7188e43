// Shared pieces of the runtime tests: a fake display, a world built around
// synthetic sprites, a journal that entities write what happened into, and
// sprite makers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/world.hpp"
#include "rt/sim_audio.hpp"

namespace fixture {

// A display of a chosen size that remembers every view size it was given.
class FakeDisplay : public rt::Display {
 public:
  rt::Size size{1280, 720};
  std::string lang = "en";
  std::vector<rt::Size> view_sizes;

  rt::Size display_size() const override { return size; }
  void set_view_size(int w, int h) override { view_sizes.push_back({w, h}); }
  std::string language() override { return lang; }
};

// What happened during a test, one short line per event ("step a 3"), so a
// test can compare whole sequences and see them printed when they differ.
class Journal {
 public:
  void note(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& lines() const { return lines_; }
  int count(std::string_view line) const;
  bool has(std::string_view line) const { return count(line) > 0; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// The journal of the TestWorld that owns `w` (kept in the world's context).
Journal& journal(rt::World& w);
// "what tag frame", the usual journal line.
std::string line(std::string_view what, std::string_view tag, std::uint64_t frame);

// --- images and sprites ---

// A w x h white image with every pixel at the given alpha.
rt::Image solid_image(int w, int h, std::uint8_t alpha = 255);
// Sets the alpha of the pixels [l, r] x [t, b], corners included.
void paint(rt::Image& img, int l, int t, int r, int b, std::uint8_t alpha);

// Fully opaque w x h frames; the shape is the frame's box.
rt::Sprite box_sprite(std::string name, int w, int h, double origin_x = 0, double origin_y = 0, int frames = 1);
// Opaque w x h frame with a transparent hole [l, r] x [t, b]; precise mask.
rt::Sprite holed_sprite(std::string name, int w, int h, int l, int t, int r, int b);
// Transparent w x h frame with art only in [l, r] x [t, b].
rt::Sprite inset_sprite(std::string name, int w, int h, int l, int t, int r, int b);

// The machine-style sprite: a 208 x 84 frame, opaque everywhere except a
// transparent window inside the hull, whose precise mask is limited to the
// hull box (12,12)-(196,71). The pixels outside the box are opaque on
// purpose: only the limit keeps them from colliding.
struct MachineLayout {
  static constexpr int w = 208, h = 84;
  static constexpr int box_l = 12, box_t = 12, box_r = 196, box_b = 71;
  static constexpr int window_l = 90, window_t = 30, window_r = 119, window_b = 49;
};
rt::SpriteId add_machine_sprite(rt::Assets& assets, std::string name = "machine");

// --- a world without game code ---

// Everything a World needs, owned together. Fill `room` (or leave it empty
// and create instances after launch), then launch() and run frames.
class TestWorld {
 public:
  rt::Assets assets;
  rt::SimAudio audio;
  rt::Random rng{1};
  rt::GameServices services;
  FakeDisplay display;
  rt::Room room;
  Journal events;

  TestWorld() = default;
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  rt::World& launch();
  rt::World& world() { return *world_; }
  // Runs frames with no touch and no back key.
  void run(int frames = 1);
  // Runs one frame with that input, then clears the input again.
  void run_with(const rt::InputFrame& in);
  // One frame with a fresh press at (x, y) in screen pixels.
  void press(double x, double y);

 private:
  std::unique_ptr<rt::World> world_;
};

// A fresh empty directory under the system temp directory, removed with the
// object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string read_text(const std::filesystem::path& p);
void write_text(const std::filesystem::path& p, std::string_view text);

}  // namespace fixture
