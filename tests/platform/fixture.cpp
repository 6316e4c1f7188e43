/*
 * Builds the sprites, worlds and temporary files that the runtime tests work on. The sprite makers
 * start from a solid image, paint rectangles of alpha into it and wrap the frames as a sprite.
 * `launch()` must come before any call that runs frames; it creates the world and hands it the
 * journal, which entities then reach through the world's context. Input is set before each frame,
 * so none carries over from the last one.
 */
#include "platform/fixture.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace fixture {

int Journal::count(std::string_view l) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), l));
}

// The cast is valid only for a world whose context is a `Journal`, as `TestWorld::launch`
// arranges.
Journal& journal(rt::World& w) { return *static_cast<Journal*>(w.context()); }

std::string line(std::string_view what, std::string_view tag, std::uint64_t frame) {
  return std::string(what) + " " + std::string(tag) + " " + std::to_string(frame);
}

rt::Image solid_image(int w, int h, std::uint8_t alpha) {
  rt::Image img;
  img.w = w;
  img.h = h;
  img.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  paint(img, 0, 0, w - 1, h - 1, alpha);
  return img;
}

// Clipped to the image, so a rectangle partly or wholly outside is allowed. Only the fourth byte
// of a pixel changes: in a 12 px wide image, pixel (2, 1) has its alpha at (12 + 2) * 4 + 3 = 59.
void paint(rt::Image& img, int l, int t, int r, int b, std::uint8_t alpha) {
  for (int y = std::max(0, t); y <= std::min(img.h - 1, b); ++y)
    for (int x = std::max(0, l); x <= std::min(img.w - 1, r); ++x)
      img.rgba[(static_cast<size_t>(y) * img.w + x) * 4 + 3] = alpha;
}

namespace {
// Needs at least one frame, because the sprite takes its size from the first.
rt::Sprite sprite_of(std::string name, std::vector<rt::Image> frames, double ox, double oy) {
  rt::Sprite s;
  s.name = std::move(name);
  s.w = frames.front().w;
  s.h = frames.front().h;
  s.origin_x = ox;
  s.origin_y = oy;
  s.frame_count = static_cast<int>(frames.size());
  s.frames = std::move(frames);
  return s;
}
}  // namespace

rt::Sprite box_sprite(std::string name, int w, int h, double origin_x, double origin_y, int frames) {
  std::vector<rt::Image> f(static_cast<size_t>(frames), solid_image(w, h));
  return sprite_of(std::move(name), std::move(f), origin_x, origin_y);
}

rt::Sprite holed_sprite(std::string name, int w, int h, int l, int t, int r, int b) {
  rt::Image img = solid_image(w, h);
  paint(img, l, t, r, b, 0);
  rt::Sprite s = sprite_of(std::move(name), {img}, 0, 0);
  s.mask_kind = rt::MaskKind::precise;
  return s;
}

rt::Sprite inset_sprite(std::string name, int w, int h, int l, int t, int r, int b) {
  rt::Image img = solid_image(w, h, 0);
  paint(img, l, t, r, b, 255);
  return sprite_of(std::move(name), {img}, 0, 0);
}

rt::SpriteId add_machine_sprite(rt::Assets& assets, std::string name) {
  using M = MachineLayout;
  rt::Image img = solid_image(M::w, M::h);
  paint(img, M::window_l, M::window_t, M::window_r, M::window_b, 0);
  rt::SpriteId id = assets.add_sprite(sprite_of(std::move(name), {img}, 0, 0));
  // The mask is set by id, so the sprite has to be in the table first.
  assets.set_precise_mask(id, M::box_l, M::box_t, M::box_r, M::box_b);
  return id;
}

rt::World& TestWorld::launch() {
  world_ = std::make_unique<rt::World>(assets, audio, rng, services, display, room);
  // Set before launching, because room creation code can already write to the journal.
  world_->set_context(&events);
  world_->launch();
  return *world_;
}

void TestWorld::run(int frames) {
  for (int i = 0; i < frames; ++i) {
    world_->set_input({});
    world_->run_frame();
  }
}

void TestWorld::run_with(const rt::InputFrame& in) {
  world_->set_input(in);
  world_->run_frame();
  // Keeps a press from repeating if the test runs the next frame on the world directly.
  world_->set_input({});
}

void TestWorld::press(double x, double y) {
  rt::InputFrame in;
  in.pressed = in.held = true;
  in.x = x;
  in.y = y;
  run_with(in);
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The random number separates processes, and the atomic counter separates objects within one.
  path_ = std::filesystem::temp_directory_path() /
          ("scrapdive-rt-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken away write permission, which would block the removal. The `error_code`
  // overloads keep filesystem errors from throwing out of the destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string read_text(const std::filesystem::path& p) {
  // Binary mode keeps line endings as stored. A file that cannot be opened reads as an empty
  // string.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_text(const std::filesystem::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace fixture
