/*
 * Draws a frame's commands through an SDL renderer, uploading each sprite frame to a texture when
 * first needed and reusing it in later frames. render() asks texture() for every command it does
 * not skip. SDL frees a renderer's textures along with it, so the cache must be dropped before the
 * SDL_Renderer is destroyed.
 */
#include "sdl/render.hpp"

#include <cmath>

namespace rt::sdl {

SpriteRenderer::~SpriteRenderer() { drop_textures(); }

void SpriteRenderer::drop_textures() {
  for (auto& [k, t] : cache_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  cache_.clear();
}

SDL_Texture* SpriteRenderer::texture(const Assets& assets, SpriteId id, int frame) {
  const Sprite& sp = assets.sprite(id);
  if (frame < 0 || static_cast<size_t>(frame) >= sp.frames.size()) return nullptr;
  // The frame takes the low 20 bits: sprite 3, frame 2 gives 3 * 1048576 + 2 = 3145730.
  std::int64_t key = (static_cast<std::int64_t>(id) << 20) | frame;
  Tex& t = cache_[key];
  if (t.tex && t.version == sp.version) return t.tex;
  if (t.tex) SDL_DestroyTexture(t.tex);
  const Image& img = sp.frames[static_cast<size_t>(frame)];
  t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
  t.version = sp.version;
  // The null entry stays cached and fails the test above, so the next call tries again.
  if (!t.tex) return nullptr;
  SDL_UpdateTexture(t.tex, nullptr, img.rgba.data(), img.w * 4);
  SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
  return t.tex;
}

void SpriteRenderer::render(const DrawList& list, const Assets& assets) {
  SDL_SetRenderDrawColor(r_, static_cast<Uint8>(colour_byte(list.clear.r)), static_cast<Uint8>(colour_byte(list.clear.g)),
                         static_cast<Uint8>(colour_byte(list.clear.b)), 255);
  SDL_RenderClear(r_);
  for (const DrawCmd& c : list.cmds) {
    if (!assets.valid(c.sprite) || c.xscale == 0 || c.yscale == 0 || c.alpha <= 0) continue;
    SDL_Texture* tex = texture(assets, c.sprite, c.frame);
    if (!tex) continue;
    // Colour and alpha stay set on the cached texture, so each command must set both or inherit
    // the last one's.
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(colour_byte(c.blend.r)), static_cast<Uint8>(colour_byte(c.blend.g)),
                           static_cast<Uint8>(colour_byte(c.blend.b)));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(colour_byte(c.alpha * 255)));
    double ax = std::abs(c.xscale), ay = std::abs(c.yscale);
    // Where the origin lands inside the (possibly mirrored) target rectangle.
    double ox = c.xscale >= 0 ? c.origin_x * ax : (c.src_w - c.origin_x) * ax;
    double oy = c.yscale >= 0 ? c.origin_y * ay : (c.src_h - c.origin_y) * ay;
    SDL_Rect src{c.src_x, c.src_y, c.src_w, c.src_h};
    // With src_w 10, origin_x 2 and xscale -2, ox is 16, so x = 100 puts the left edge at 84 and
    // the mirrored origin still on 100.
    SDL_FRect dst{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy), static_cast<float>(c.src_w * ax),
                  static_cast<float>(c.src_h * ay)};
    SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
    int flip = SDL_FLIP_NONE;
    if (c.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (c.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    // SDL turns clockwise for positive angles, hence the minus.
    SDL_RenderCopyExF(r_, tex, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

// The null rectangle reads the whole target, so w and h must match its size to fit the buffer.
bool read_target(SDL_Renderer* r, int w, int h, Image& out) {
  out.w = w;
  out.h = h;
  out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
}

}  // namespace rt::sdl
