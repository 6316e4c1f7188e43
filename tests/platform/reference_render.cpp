/*
 * Plays a draw list through SDL's software renderer onto a surface in memory and hands the result
 * back as an opaque image. Each render clears the surface, turns every drawable command into one
 * rotated copy, then reads the pixels out. Textures are kept between renders and made again when
 * their sprite's version changes, so one renderer can serve many lists.
 */
#include "platform/reference_render.hpp"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

namespace rt::testing {

struct ReferenceRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct Tex {
    SDL_Texture* tex = nullptr;
    std::uint64_t version = 0;
  };
  // Keyed by sprite id shifted up 20 bits, with the frame in the low bits: sprite 3, frame 2 is
  // 3145730. The assets are not in the key, so one renderer must stay with one Assets.
  std::unordered_map<std::int64_t, Tex> textures;

  SDL_Texture* texture(const Assets& assets, SpriteId id, int frame) {
    const Sprite& sp = assets.sprite(id);
    if (frame < 0 || static_cast<size_t>(frame) >= sp.frames.size()) return nullptr;
    Tex& t = textures[(static_cast<std::int64_t>(id) << 20) | frame];
    if (t.tex && t.version == sp.version) return t.tex;
    if (t.tex) SDL_DestroyTexture(t.tex);
    const Image& img = sp.frames[static_cast<size_t>(frame)];
    t.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
    t.version = sp.version;
    if (!t.tex) return nullptr;
    SDL_UpdateTexture(t.tex, nullptr, img.rgba.data(), img.w * 4);
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
    return t.tex;
  }
};

ReferenceRenderer::ReferenceRenderer(int w, int h) : impl_(new Impl) {
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

ReferenceRenderer::~ReferenceRenderer() {
  // Textures belong to the renderer and the renderer draws into the surface, so they go in that
  // order.
  for (auto& [k, t] : impl_->textures)
    if (t.tex) SDL_DestroyTexture(t.tex);
  SDL_DestroyRenderer(impl_->renderer);
  SDL_FreeSurface(impl_->surface);
  delete impl_;
}

Image ReferenceRenderer::render(const DrawList& list, const Assets& assets) {
  SDL_Renderer* r = impl_->renderer;
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(colour_byte(list.clear.r)), static_cast<Uint8>(colour_byte(list.clear.g)),
                         static_cast<Uint8>(colour_byte(list.clear.b)), 255);
  SDL_RenderClear(r);
  for (const DrawCmd& c : list.cmds) {
    if (!assets.valid(c.sprite) || c.xscale == 0 || c.yscale == 0 || c.alpha <= 0) continue;
    SDL_Texture* tex = impl_->texture(assets, c.sprite, c.frame);
    if (!tex) continue;
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(colour_byte(c.blend.r)), static_cast<Uint8>(colour_byte(c.blend.g)),
                           static_cast<Uint8>(colour_byte(c.blend.b)));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(colour_byte(c.alpha * 255)));
    double ax = std::abs(c.xscale), ay = std::abs(c.yscale);
    // A mirrored picture has its origin measured from the opposite edge, which keeps that point on
    // c.x. With width 60, origin 20 and scale -0.75, ox is (60 - 20) * 0.75 = 30.
    double ox = c.xscale >= 0 ? c.origin_x * ax : (c.src_w - c.origin_x) * ax;
    double oy = c.yscale >= 0 ? c.origin_y * ay : (c.src_h - c.origin_y) * ay;
    SDL_Rect src{c.src_x, c.src_y, c.src_w, c.src_h};
    SDL_FRect dst{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy), static_cast<float>(c.src_w * ax),
                  static_cast<float>(c.src_h * ay)};
    SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
    int flip = SDL_FLIP_NONE;
    if (c.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (c.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    // SDL turns clockwise for positive angles, so the list's anticlockwise angle is negated.
    SDL_RenderCopyExF(r, tex, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }
  SDL_RenderFlush(r);
  Image out;
  out.w = impl_->surface->w;
  out.h = impl_->surface->h;
  out.rgba.assign(static_cast<size_t>(out.w) * out.h * 4, 0);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.w * 4);
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

}  // namespace rt::testing
