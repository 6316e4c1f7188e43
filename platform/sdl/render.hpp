// Renders a frame's draw list with an SDL renderer. Both backends use it: the
// window's accelerated renderer and the headless software renderer.
#pragma once

#include <SDL.h>

#include <unordered_map>

#include "rt/assets.hpp"
#include "rt/draw.hpp"

namespace rt::sdl {

class SpriteRenderer {
 public:
  explicit SpriteRenderer(SDL_Renderer* r) : r_(r) {}
  ~SpriteRenderer();
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  // Clears to the list's colour and draws every command in order.
  void render(const DrawList& list, const Assets& assets);
  void drop_textures();

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Texture* texture(const Assets& assets, SpriteId id, int frame);
  SDL_Renderer* r_;
  std::unordered_map<std::int64_t, Tex> cache_;
};

// Reads the renderer's current target into an RGBA image.
bool read_target(SDL_Renderer* r, int w, int h, Image& out);

}  // namespace rt::sdl
