#include "sdl/soft_render.hpp"

#include "sdl/image_io.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace rt::sdl {

namespace {

// ---------------------------------------------------------------- pixels
//
// ARGB8888 values. How a source pixel lands on the canvas depends on the path
// SDL's software renderer takes for the call, and the pictures remember it:
//  - same: a picture still in the texture's own layout, blended unmodulated
//    (halves of source and canvas, each weighted and shifted by 8);
//  - converted: a picture SDL first scaled or cut into a surface of another
//    layout for a rotation or mirroring (the canvas moves toward the source by
//    the weighted difference, shifted by 8);
//  - modulated: any call with a colour or alpha below full (the colour is
//    multiplied in, the source premultiplied by its alpha, all over 255).
// A wholly transparent source pixel leaves the canvas alone and an opaque one
// replaces it, in every formula.

enum class Mix : std::uint8_t { same, converted };

inline int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
inline int green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
inline int blue(std::uint32_t p) { return static_cast<int>(p & 0xff); }
inline std::uint32_t argb(int r, int g, int b) {
  return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
         static_cast<std::uint32_t>(b);
}

// A source pixel of translucent alpha (1..254) over the canvas pixel.
inline std::uint32_t mix_same(std::uint32_t s, std::uint32_t d) {
  int a = static_cast<int>(s >> 24), na = 255 - a;
  return argb(((red(s) * a) >> 8) + ((red(d) * na) >> 8), ((green(s) * a) >> 8) + ((green(d) * na) >> 8),
              ((blue(s) * a) >> 8) + ((blue(d) * na) >> 8));
}
inline std::uint32_t mix_converted(std::uint32_t s, std::uint32_t d) {
  int a = static_cast<int>(s >> 24);
  return argb(red(d) + (((red(s) - red(d)) * a) >> 8), green(d) + (((green(s) - green(d)) * a) >> 8),
              blue(d) + (((blue(s) - blue(d)) * a) >> 8));
}

// Colour and alpha modulation of one call.
struct Modulation {
  int r = 255, g = 255, b = 255, a = 255;
  bool colour() const { return (r & g & b) != 255; }
  bool any() const { return colour() || a != 255; }
};

inline std::uint32_t mix_modulated(std::uint32_t s, std::uint32_t d, const Modulation& m) {
  int a = static_cast<int>(s >> 24) * m.a / 255;
  int r = red(s) * m.r / 255, g = green(s) * m.g / 255, b = blue(s) * m.b / 255;
  if (a < 255) {
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
  }
  int na = 255 - a;
  return argb(r + na * red(d) / 255, g + na * green(d) / 255, b + na * blue(d) / 255);
}

// One pixel of a call through its formula.
[[gnu::always_inline]] inline void put(std::uint32_t& d, std::uint32_t s, Mix mix, const Modulation& m,
                                      bool modulated) {
  std::uint32_t a = s >> 24;
  if (a == 0) return;
  if (modulated) {
    d = mix_modulated(s, d, m);
  } else if (a == 255) {
    d = s;
  } else {
    d = mix == Mix::same ? mix_same(s, d) : mix_converted(s, d);
  }
}

// n canvas pixels under one translucent colour: the source's share of each
// channel is the same for all of them.
void mix_flat(std::uint32_t s, std::uint32_t* d, int n, Mix mix) {
  int a = static_cast<int>(s >> 24), na = 255 - a;
  if (mix == Mix::same) {
    int r = (red(s) * a) >> 8, g = (green(s) * a) >> 8, b = (blue(s) * a) >> 8;
    for (int i = 0; i < n; ++i)
      d[i] = argb(r + ((red(d[i]) * na) >> 8), g + ((green(d[i]) * na) >> 8), b + ((blue(d[i]) * na) >> 8));
  } else {
    for (int i = 0; i < n; ++i) d[i] = mix_converted(s, d[i]);
  }
}

inline std::uint32_t from_rgba(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[0]) << 16) |
         (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

// ---------------------------------------------------------------- pictures

// A frame cut to a source rectangle and brought to its drawn size (SDL's
// bilinear stretch when the size differs), in ARGB, with its own size.
struct Raster {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
};

Raster cut_and_scale(const Image& frame, const SDL_Rect& src, int w, int h) {
  Raster out;
  out.w = w;
  out.h = h;
  out.px.resize(static_cast<size_t>(w) * h);
  if (src.w == w && src.h == h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        out.px[static_cast<size_t>(y) * w + x] =
            from_rgba(&frame.rgba[(static_cast<size_t>(src.y + y) * frame.w + src.x + x) * 4]);
    return out;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.rgba.data()), frame.w, frame.h,
                                                      32, frame.w * 4, SDL_PIXELFORMAT_RGBA32);
  // Stretched straight into the raster's own pixels, then each pixel turned
  // from RGBA bytes to a word in place: a large picture needs one buffer.
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(out.px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (s && d) {
    SDL_Rect r = src;
    SDL_SoftStretchLinear(s, &r, d, nullptr);
    for (std::uint32_t& v : out.px) {
      std::uint8_t bytes[4];
      std::memcpy(bytes, &v, 4);
      v = from_rgba(bytes);
    }
  }
  if (s) SDL_FreeSurface(s);
  if (d) SDL_FreeSurface(d);
  return out;
}

// A run of one stored row: `n` pixels from column `x`, all opaque, all
// translucent, or all one translucent colour, kept from px[at] on (a flat
// run keeps one pixel); the pixels between runs are wholly transparent and
// not kept.
enum class RunKind : std::uint8_t { opaque, translucent, flat };
struct Run {
  std::uint16_t x = 0, n = 0;
  RunKind kind = RunKind::opaque;
  std::uint32_t at = 0;
};

// A picture as it is placed: `w` x `h` at the call's point, its visible
// pixels in the box from (ox, oy) on kept as rows of runs, with each row's longest
// opaque run [solid_l, solid_r) for hiding what lies behind. An opaque
// picture of one colour keeps only that colour. A picture with the call's
// colour multiplied in (`tinted`) blends by the modulated formula throughout.
struct Picture {
  int w = 0, h = 0;
  int ox = 0, oy = 0, pw = 0, ph = 0;
  std::vector<std::uint32_t> px;
  std::vector<std::uint32_t> row_runs;  // each stored row's first run, and the end
  std::vector<Run> runs;
  std::vector<std::uint16_t> solid_l, solid_r;
  bool uniform = false;
  std::uint32_t colour = 0;
  bool tinted = false;
  Mix mix = Mix::same;
  std::uint64_t used = 0;
  int uses = 0;  // frames it was drawn in
  bool empty() const { return pw <= 0 || ph <= 0; }
  std::size_t bytes() const {
    return (px.capacity() + row_runs.capacity()) * sizeof(std::uint32_t) + runs.capacity() * sizeof(Run) +
           (solid_l.capacity() + solid_r.capacity()) * sizeof(std::uint16_t) + sizeof(Picture);
  }
};

// Keeps only the box of pixels that are not wholly transparent, as runs.
Picture trimmed(const Raster& r, Mix mix) {
  Picture p;
  p.w = r.w;
  p.h = r.h;
  p.mix = mix;
  int l = r.w, t = r.h, rr = -1, b = -1;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x)
      if (r.px[static_cast<size_t>(y) * r.w + x] >> 24) {
        l = std::min(l, x), rr = std::max(rr, x), t = std::min(t, y), b = std::max(b, y);
      }
  if (rr < 0) return p;
  p.ox = l, p.oy = t, p.pw = rr - l + 1, p.ph = b - t + 1;
  auto at = [&](int x, int y) { return r.px[static_cast<size_t>(t + y) * r.w + l + x]; };
  bool one = true;
  for (int y = 0; y < p.ph && one; ++y)
    for (int x = 0; x < p.pw && one; ++x) one = at(x, y) == at(0, 0);
  if (one && (at(0, 0) >> 24) == 255) {
    p.uniform = true;
    p.colour = at(0, 0);
    return p;
  }
  p.row_runs.reserve(static_cast<size_t>(p.ph) + 1);
  p.solid_l.assign(static_cast<size_t>(p.ph), 0);
  p.solid_r.assign(static_cast<size_t>(p.ph), 0);
  for (int y = 0; y < p.ph; ++y) {
    p.row_runs.push_back(static_cast<std::uint32_t>(p.runs.size()));
    for (int x = 0; x < p.pw;) {
      std::uint32_t a = at(x, y) >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      bool opaque = a == 255;
      int e = x + 1;
      bool flat = true;
      while (e < p.pw && (at(e, y) >> 24) != 0 && ((at(e, y) >> 24) == 255) == opaque) flat = flat && at(e, y) == at(x, y), ++e;
      RunKind kind = opaque ? RunKind::opaque : flat && e - x > 1 ? RunKind::flat : RunKind::translucent;
      p.runs.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(e - x), kind,
                        static_cast<std::uint32_t>(p.px.size())});
      for (int k = x; k < (kind == RunKind::flat ? x + 1 : e); ++k) p.px.push_back(at(k, y));
      if (opaque && e - x > p.solid_r[static_cast<size_t>(y)] - p.solid_l[static_cast<size_t>(y)]) {
        p.solid_l[static_cast<size_t>(y)] = static_cast<std::uint16_t>(x);
        p.solid_r[static_cast<size_t>(y)] = static_cast<std::uint16_t>(e);
      }
      x = e;
    }
  }
  p.row_runs.push_back(static_cast<std::uint32_t>(p.runs.size()));
  p.runs.shrink_to_fit();
  p.px.shrink_to_fit();
  return p;
}

// The picture with a colour multiplied into every pixel, as the modulated
// formula multiplies it in before blending.
Picture tinted(const Picture& base, const Modulation& m) {
  Picture p = base;
  p.tinted = true;
  p.used = 0;
  p.uses = 0;
  auto tint = [&](std::uint32_t v) {
    return (v & 0xff000000u) | (static_cast<std::uint32_t>(red(v) * m.r / 255) << 16) |
           (static_cast<std::uint32_t>(green(v) * m.g / 255) << 8) | static_cast<std::uint32_t>(blue(v) * m.b / 255);
  };
  if (p.uniform) p.colour = tint(p.colour);
  for (std::uint32_t& v : p.px) v = tint(v);
  return p;
}

// The surface a rotation samples (in RGBA byte order), kept around its visible pixels: (bx0, by0)
// to (bx1, by1) holds every pixel that is not wholly transparent, and the
// stored box reaches one pixel beyond it where the surface does, so every
// sample that can see a visible pixel reads stored ones.
struct Source {
  int w = 0, h = 0;
  int bx0 = 0, by0 = 0, bx1 = -1, by1 = -1;
  int sx0 = 0, sy0 = 0, sw = 0, sh = 0;
  std::vector<std::uint32_t> px;
  // For each stored cell (a pixel with its right, lower and lower-right
  // neighbours): whether its four pixels are one opaque colour, which any
  // sample of the cell then gives exactly.
  std::vector<std::uint8_t> flat;
  // Each row's visible columns as inclusive runs, runs[row_runs[y]] up to
  // runs[row_runs[y + 1]]; gaps of a pixel or two are bridged.
  std::vector<std::uint32_t> row_runs;
  std::vector<std::pair<std::int16_t, std::int16_t>> runs;
  Mix mix = Mix::same;
  std::uint64_t used = 0;
  int uses = 0;
  std::size_t bytes() const {
    return (px.capacity() + row_runs.capacity()) * sizeof(std::uint32_t) + flat.capacity() +
           runs.capacity() * sizeof(std::pair<std::int16_t, std::int16_t>) + sizeof(Source);
  }
  size_t index(int x, int y) const { return static_cast<size_t>(y - sy0) * sw + (x - sx0); }
  const std::uint32_t* at(int x, int y) const { return &px[index(x, y)]; }
};

// RGBA bytes in a 32-bit word read as ABGR; the source of a rotation keeps
// them so and the sample is brought to ARGB (red and blue trade places).
inline std::uint32_t abgr_to_argb(std::uint32_t v) {
  return (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
}

// The frame cut to `src` and brought to w x h as SDL does it, kept as a
// rotation's source.
Source source_of(const Image& frame, const SDL_Rect& src, int w, int h, Mix mix) {
  Source s;
  s.w = w, s.h = h, s.mix = mix;
  SDL_Surface* stretched = nullptr;
  const std::uint8_t* base = nullptr;
  size_t pitch = 0;
  if (src.w == w && src.h == h) {
    base = &frame.rgba[(static_cast<size_t>(src.y) * frame.w + src.x) * 4];
    pitch = static_cast<size_t>(frame.w) * 4;
  } else {
    SDL_Surface* f = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.rgba.data()), frame.w,
                                                        frame.h, 32, frame.w * 4, SDL_PIXELFORMAT_RGBA32);
    stretched = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (f && stretched) {
      SDL_Rect r = src;
      SDL_SoftStretchLinear(f, &r, stretched, nullptr);
      base = static_cast<const std::uint8_t*>(stretched->pixels);
      pitch = static_cast<size_t>(stretched->pitch);
    }
    if (f) SDL_FreeSurface(f);
  }
  if (base) {
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(base + static_cast<size_t>(y) * pitch); };
    s.row_runs.reserve(static_cast<size_t>(h) + 1);
    int l = w, t = h, rr = -1, b = -1;
    for (int y = 0; y < h; ++y) {
      s.row_runs.push_back(static_cast<std::uint32_t>(s.runs.size()));
      const std::uint32_t* p = row(y);
      for (int x = 0; x < w;) {
        if (!(p[x] >> 24)) {
          ++x;
          continue;
        }
        int e = x;
        for (int k = x + 1; k < w && k <= e + 3; ++k)
          if (p[k] >> 24) e = k;
        s.runs.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(e)});
        l = std::min(l, x), rr = std::max(rr, e), t = std::min(t, y), b = y;
        x = e + 1;
      }
    }
    s.row_runs.push_back(static_cast<std::uint32_t>(s.runs.size()));
    if (rr >= 0) {
      s.bx0 = l, s.by0 = t, s.bx1 = rr, s.by1 = b;
      s.sx0 = std::max(0, l - 1), s.sy0 = std::max(0, t - 1);
      s.sw = std::min(w - 1, rr + 1) - s.sx0 + 1;
      s.sh = std::min(h - 1, b + 1) - s.sy0 + 1;
      s.px.resize(static_cast<size_t>(s.sw) * s.sh);
      for (int y = 0; y < s.sh; ++y)
        std::memcpy(&s.px[static_cast<size_t>(y) * s.sw], row(s.sy0 + y) + s.sx0, static_cast<size_t>(s.sw) * 4);
      s.flat.assign(s.px.size(), 0);
      for (int y = 0; y + 1 < s.sh; ++y) {
        const std::uint32_t* p = &s.px[static_cast<size_t>(y) * s.sw];
        const std::uint32_t* q = p + s.sw;
        std::uint8_t* f = &s.flat[static_cast<size_t>(y) * s.sw];
        for (int x = 0; x + 1 < s.sw; ++x)
          f[x] = (p[x] >> 24) == 255 && p[x] == p[x + 1] && p[x] == q[x] && p[x] == q[x + 1];
      }
    }
  }
  if (stretched) SDL_FreeSurface(stretched);
  return s;
}

// SDL's exact turns (multiples of 90 degrees, with mirroring), walked the way
// its pointer steps walk them: `quarter` 0..3, the image's own size in.
Raster turn_exact(const Raster& src, int quarter, bool flipx, bool flipy) {
  Raster out;
  bool swap = quarter & 1;
  out.w = swap ? src.h : src.w;
  out.h = swap ? src.w : src.h;
  out.px.resize(static_cast<size_t>(out.w) * out.h);
  // Steps in (column, row) units: one pixel right, one row down.
  int bx = flipx ? -1 : 1, py = flipy ? -1 : 1;
  int incx_c = 0, incx_r = 0, incy_c = 0, incy_r = 0, signx = 1, signy = 1;
  switch (quarter) {
    case 0:
      incx_c = bx, incx_r = 0;
      incy_c = -src.w * incx_c, incy_r = py;
      break;
    case 1:
      incx_c = 0, incx_r = -py;
      incy_c = bx, incy_r = -incx_r * src.h;
      signy = -1;
      break;
    case 2:
      incx_c = -bx, incx_r = 0;
      incy_c = -src.w * incx_c, incy_r = -py;
      signx = signy = -1;
      break;
    default:
      incx_c = 0, incx_r = py;
      incy_c = -bx, incy_r = -incx_r * src.h;
      signx = -1;
      break;
  }
  if (flipx) signx = -signx;
  if (flipy) signy = -signy;
  int c = signx < 0 ? src.w - 1 : 0, r = signy < 0 ? src.h - 1 : 0;
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      if (c >= 0 && c < src.w && r >= 0 && r < src.h) out.px[static_cast<size_t>(y) * out.w + x] = src.px[static_cast<size_t>(r) * src.w + c];
      c += incx_c, r += incx_r;
    }
    c += incy_c, r += incy_r;
  }
  return out;
}

// The bounding box SDL gives a rotated rectangle and the sine and cosine it
// samples with.
struct Turn {
  SDL_Rect box{};
  double cangle = 1, sangle = 0;
  int quarter = -1;  // 0..3 for an exact multiple of 90 degrees
};

Turn turn_of(int w, int h, double angle, SDL_FPoint centre) {
  Turn t;
  double rad = angle * (M_PI / 180.0);
  double s = std::sin(rad), c = std::cos(rad);
  auto rot = [&](double sx, double sy, double& dx, double& dy) {
    sx -= centre.x;
    sy -= centre.y;
    dx = c * sx - s * sy + centre.x;
    dy = s * sx + c * sy + centre.y;
  };
  double x0, x1, x2, x3, y0, y1, y2, y3;
  rot(0.5, 0.5, x0, y0);
  rot(w - 0.5, 0.5, x1, y1);
  rot(0.5, h - 0.5, x2, y2);
  rot(w - 0.5, h - 0.5, x3, y3);
  int minx = static_cast<int>(std::floor(std::min(std::min(x0, x1), std::min(x2, x3))));
  int maxx = static_cast<int>(std::ceil(std::max(std::max(x0, x1), std::max(x2, x3))));
  int miny = static_cast<int>(std::floor(std::min(std::min(y0, y1), std::min(y2, y3))));
  int maxy = static_cast<int>(std::ceil(std::max(std::max(y0, y1), std::max(y2, y3))));
  t.box = {minx, miny, maxx - minx, maxy - miny};
  t.sangle = -s;
  t.cangle = c;
  int a90 = static_cast<int>(angle / 90);
  if (a90 == angle / 90) {
    a90 %= 4;
    if (a90 < 0) a90 += 4;
    t.quarter = a90;
    if (a90 & 1) {
      t.box.w = h;
      t.box.h = w;
    } else {
      t.box.w = w;
      t.box.h = h;
    }
  }
  return t;
}

// ---------------------------------------------------------------- cache

struct Key {
  SpriteId sprite = kNoSprite;
  std::uint64_t version = 0;
  int frame = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  int w = 0, h = 0;
  int turn = 0;                   // mirroring (bits 0, 1) and quarter turns (bits 2, 3)
  std::uint32_t tint = 0xffffff;  // the colour multiplied in, or white
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
      h ^= v;
      h *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(k.sprite));
    mix(k.version);
    mix(static_cast<std::uint64_t>(k.frame));
    mix((static_cast<std::uint64_t>(k.sx) << 32) ^ static_cast<std::uint32_t>(k.sy));
    mix((static_cast<std::uint64_t>(k.sw) << 32) ^ static_cast<std::uint32_t>(k.sh));
    mix((static_cast<std::uint64_t>(k.w) << 32) ^ static_cast<std::uint32_t>(k.h));
    mix((static_cast<std::uint64_t>(k.turn) << 32) ^ k.tint);
    return static_cast<std::size_t>(h);
  }
};

// Whole-number floor and ceiling of n / d for d != 0.
inline long long floor_div(long long n, long long d) {
  long long q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}
inline long long ceil_div(long long n, long long d) { return -floor_div(-n, d); }

// The steps k (0 <= k < count) at which floor((start + k * step) / 65536)
// lies within [lo, hi], as [first, last]; empty when first > last.
void steps_within(long long start, long long step, int lo, int hi, long long count, long long& first,
                  long long& last) {
  long long a = static_cast<long long>(lo) * 65536, b = (static_cast<long long>(hi) + 1) * 65536 - 1;
  if (step == 0) {
    bool in = start >= a && start <= b;
    first = in ? 0 : 1;
    last = in ? count - 1 : 0;
    return;
  }
  if (step > 0) {
    first = ceil_div(a - start, step);
    last = floor_div(b - start, step);
  } else {
    first = ceil_div(b - start, step);
    last = floor_div(a - start, step);
  }
  first = std::max(first, 0LL);
  last = std::min(last, count - 1);
}

// SDL's bilinear sample of four pixels with 16-bit weights, per channel
// t1 = c00 + floor((c01 - c00) * ex / 65536), t2 likewise below, and
// t1 + floor((t2 - t1) * ey / 65536). Written as weighted sums of
// non-negative terms, two channels at a time ride in the 32-bit halves of
// one 64-bit word without touching each other.
constexpr std::uint64_t kLanes = 0x000000ff000000ffull;
inline std::uint64_t lanes_br(std::uint32_t c) {
  return (c & 0xffu) | (static_cast<std::uint64_t>(c & 0xff0000u) << 16);
}
inline std::uint64_t lanes_ga(std::uint32_t c) {
  return ((c >> 8) & 0xffu) | (static_cast<std::uint64_t>(c >> 24) << 32);
}
inline std::uint64_t lerp(std::uint64_t p, std::uint64_t q, std::uint64_t f) {
  return ((q * f + p * (65536 - f)) >> 16) & kLanes;
}
inline std::uint32_t bilinear(std::uint32_t c00, std::uint32_t c01, std::uint32_t c10, std::uint32_t c11,
                              std::uint64_t ex, std::uint64_t ey) {
  std::uint64_t br = lerp(lerp(lanes_br(c00), lanes_br(c01), ex), lerp(lanes_br(c10), lanes_br(c11), ex), ey);
  std::uint64_t ga = lerp(lerp(lanes_ga(c00), lanes_ga(c01), ex), lerp(lanes_ga(c10), lanes_ga(c11), ex), ey);
  return static_cast<std::uint32_t>(br & 0xff) | (static_cast<std::uint32_t>(br >> 32) << 16) |
         (static_cast<std::uint32_t>(ga & 0xff) << 8) | (static_cast<std::uint32_t>(ga >> 32) << 24);
}

// ---------------------------------------------------------------- hiding

// The canvas in tiles of 16 x 16 pixels, each holding the last command that
// covers it wholly with opaque pixels: what an earlier command draws there
// would be painted over, so it is not drawn.
constexpr int kTile = 16;

struct Span {
  int a = 0, b = 0;  // canvas columns [a, b)
};

// One command of the frame, ready to draw.
struct Job {
  const struct Picture* pic = nullptr;
  const struct Source* src = nullptr;
  int x = 0, y = 0;  // a picture's placement, or a rotation's whole-pixel corner
  Modulation m;
  Turn turn;
  SDL_FPoint centre{};
  bool flipx = false, flipy = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the canvas box it touches
};

}  // namespace

struct SoftRenderer::Impl {
  std::unordered_map<Key, Picture, KeyHash> pictures;
  std::unordered_map<Key, Source, KeyHash> sources;
  std::unordered_map<Key, std::uint64_t, KeyHash> tints_seen;  // the last frame a tint was drawn unbaked
  std::size_t bytes = 0;
  std::uint64_t frame = 0;
  std::vector<Job> jobs;
  std::vector<int> cover;
  int tiles_x = 0, tiles_y = 0;
  std::vector<Span> spans;
  std::vector<Span> cells;

  static bool whole_frame(const Key& k, const Image& img) {
    return k.sx == 0 && k.sy == 0 && k.sw == img.w && k.sh == img.h && k.w == img.w && k.h == img.h;
  }

  template <class T>
  static void touch(T& t, std::uint64_t frame) {
    if (t.used != frame) ++t.uses;
    t.used = frame;
  }

  // What `map` holds prepared for k, made by `build` when it holds nothing;
  // in the first pass over a frame the lack is noted instead, and `none`
  // stands for it.
  template <class T, class Build>
  const T& prepared(std::unordered_map<Key, T, KeyHash>& map, const Key& k, const Sprite& sp, const T& none,
                    Build build) {
    auto it = map.find(k);
    if (it != map.end()) {
      touch(it->second, frame);
      return it->second;
    }
    if (missing) {
      note_missing(std::is_same_v<T, Source>, k, sp);
      return none;
    }
    return keep(build(k, sp), k);
  }

  const Picture& picture(const Key& k, const Sprite& sp) {
    return prepared(pictures, k, sp, kNoPicture, build_picture);
  }

  static Picture build_picture(const Key& k, const Sprite& sp) {
    const Image& img = sp.frames[static_cast<size_t>(k.frame)];
    SDL_Rect src{k.sx, k.sy, k.sw, k.sh};
    if (k.turn == 0) return trimmed(cut_and_scale(img, src, k.w, k.h), Mix::same);
    Raster r = turn_exact(cut_and_scale(img, src, k.w, k.h), (k.turn >> 2) & 3, k.turn & 1, k.turn & 2);
    return trimmed(r, whole_frame(k, img) ? Mix::same : Mix::converted);
  }

  static Source build_source(const Key& k, const Sprite& sp) {
    const Image& img = sp.frames[static_cast<size_t>(k.frame)];
    SDL_Rect src{k.sx, k.sy, k.sw, k.sh};
    return source_of(img, src, k.w, k.h, whole_frame(k, img) ? Mix::same : Mix::converted);
  }

  template <class T>
  const T& keep_in(std::unordered_map<Key, T, KeyHash>& map, T t, const Key& k) {
    touch(t, frame);
    bytes += t.bytes();
    return map.emplace(k, std::move(t)).first->second;
  }
  const Picture& keep(Picture p, const Key& k) { return keep_in(pictures, std::move(p), k); }
  const Source& keep(Source s, const Key& k) { return keep_in(sources, std::move(s), k); }

  // ---- preparing a frame's new pictures together

  // What a frame needs that is not prepared yet, noted by a first pass over
  // its commands (which draws nothing), then made on several threads.
  struct Missing {
    bool source = false;
    Key k;
    const Sprite* sp = nullptr;
  };
  std::vector<Missing>* missing = nullptr;
  static constexpr std::size_t kThreadedPixels = std::size_t{1} << 20;
  static constexpr unsigned kMaxThreads = 8;
  static inline const Picture kNoPicture{};
  static inline const Source kNoSource{};

  void note_missing(bool source, const Key& k, const Sprite& sp) {
    for (const Missing& m : *missing)
      if (m.source == source && m.k == k) return;
    missing->push_back({source, k, &sp});
  }

  void prepare_missing(const DrawList& list, const Assets& assets, const Canvas& c) {
    std::vector<Missing> found;
    missing = &found;
    for (const DrawCmd& cmd : list.cmds) prepare(cmd, assets, c);
    missing = nullptr;
    jobs.clear();
    // Worth threads only where there is much to make.
    std::size_t pixels = 0;
    for (const Missing& m : found) pixels += static_cast<std::size_t>(m.k.w) * m.k.h;
    if (found.size() < 2 || pixels < kThreadedPixels) return;
    std::vector<Picture> pics(found.size());
    std::vector<Source> srcs(found.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i; (i = next++) < found.size();) {
        if (found[i].source) {
          srcs[i] = build_source(found[i].k, *found[i].sp);
        } else {
          pics[i] = build_picture(found[i].k, *found[i].sp);
        }
      }
    };
    unsigned n = std::min<unsigned>({std::max(1u, std::thread::hardware_concurrency()), kMaxThreads,
                                     static_cast<unsigned>(found.size())});
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (found[i].source) {
        keep(std::move(srcs[i]), found[i].k);
      } else {
        keep(std::move(pics[i]), found[i].k);
      }
    }
  }

  // A picture drawn with a colour: the colour is multiplied in once it has
  // been drawn in two frames, and the call then blends only its alpha.
  static Key tint_key(const Key& k, const Modulation& m) {
    Key tk = k;
    tk.tint = (static_cast<std::uint32_t>(m.r) << 16) | (static_cast<std::uint32_t>(m.g) << 8) |
              static_cast<std::uint32_t>(m.b);
    return tk;
  }

  const Picture& tinted_picture(const Key& k, const Sprite& sp, Modulation& m) {
    Key tk = tint_key(k, m);
    auto it = pictures.find(tk);
    if (it == pictures.end()) {
      auto seen = tints_seen.find(tk);
      if (seen == tints_seen.end() || seen->second + 1 != frame) {
        tints_seen[tk] = frame;
        return picture(k, sp);
      }
      tints_seen.erase(seen);
      Picture p = tinted(picture(k, sp), m);
      bytes += p.bytes();
      it = pictures.emplace(tk, std::move(p)).first;
    }
    touch(it->second, frame);
    m.r = m.g = m.b = 255;
    return it->second;
  }

  // The surface a rotation samples: the frame itself, or the frame cut and
  // scaled into another surface first.
  const Source& source(const Key& k, const Sprite& sp) {
    return prepared(sources, k, sp, kNoSource, build_source);
  }

  // A picture is kept, after it was last drawn, for twice the frames it was
  // drawn in, up to kKeepFrames: what passes by soon goes, what stays on the
  // view stays prepared.
  template <class T>
  bool stale(const T& t) const {
    return frame - t.used > std::min<std::uint64_t>(kKeepFrames, 2 * static_cast<std::uint64_t>(t.uses));
  }

  template <class Map>
  void forget_stale(Map& m) {
    for (auto it = m.begin(); it != m.end();) {
      if (stale(it->second)) {
        bytes -= it->second.bytes();
        it = m.erase(it);
      } else {
        ++it;
      }
    }
  }

  void forget_old() {
    forget_stale(pictures);
    forget_stale(sources);
    for (auto it = tints_seen.begin(); it != tints_seen.end();) it = it->second + 2 < frame ? tints_seen.erase(it) : ++it;
    if (bytes <= kBudgetBytes) return;
    // Over the budget: the least recently drawn go first.
    std::vector<std::pair<std::uint64_t, std::pair<bool, Key>>> order;
    for (auto& [k, p] : pictures) order.push_back({p.used, {true, k}});
    for (auto& [k, s] : sources) order.push_back({s.used, {false, k}});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [used, which] : order) {
      if (bytes <= kBudgetBytes || used == frame) break;
      if (which.first) {
        auto it = pictures.find(which.second);
        bytes -= it->second.bytes();
        pictures.erase(it);
      } else {
        auto it = sources.find(which.second);
        bytes -= it->second.bytes();
        sources.erase(it);
      }
    }
  }

  // ---- preparing the frame

  void prepare(const DrawCmd& cmd, const Assets& assets, const Canvas& c) {
    if (!assets.valid(cmd.sprite) || cmd.xscale == 0 || cmd.yscale == 0 || cmd.alpha <= 0) return;
    const Sprite& sp = assets.sprite(cmd.sprite);
    if (cmd.frame < 0 || static_cast<size_t>(cmd.frame) >= sp.frames.size()) return;
    const Image& img = sp.frames[static_cast<size_t>(cmd.frame)];
    Job j;
    j.m = {colour_byte(cmd.blend.r), colour_byte(cmd.blend.g), colour_byte(cmd.blend.b), colour_byte(cmd.alpha * 255)};
    // The call as the software renderer takes it: a float rectangle whose
    // corner and size are cut to whole pixels, the source clipped to the frame.
    double ax = std::abs(cmd.xscale), ay = std::abs(cmd.yscale);
    double ox = cmd.xscale >= 0 ? cmd.origin_x * ax : (cmd.src_w - cmd.origin_x) * ax;
    double oy = cmd.yscale >= 0 ? cmd.origin_y * ay : (cmd.src_h - cmd.origin_y) * ay;
    float fx = static_cast<float>(cmd.x - ox), fy = static_cast<float>(cmd.y - oy);
    float fw = static_cast<float>(cmd.src_w * ax), fh = static_cast<float>(cmd.src_h * ay);
    j.centre = {static_cast<float>(ox), static_cast<float>(oy)};
    SDL_Rect src{cmd.src_x, cmd.src_y, cmd.src_w, cmd.src_h};
    SDL_Rect whole{0, 0, img.w, img.h};
    if (!SDL_IntersectRect(&src, &whole, &src)) return;
    int x = static_cast<int>(fx), y = static_cast<int>(fy), w = static_cast<int>(fw), h = static_cast<int>(fh);
    if (w <= 0 || h <= 0) return;
    j.flipx = cmd.xscale < 0, j.flipy = cmd.yscale < 0;
    double angle = -cmd.angle;
    Key k{cmd.sprite, sp.version, cmd.frame, src.x, src.y, src.w, src.h, w, h, 0};
    int bx = x, by = y, bw = w, bh = h;
    if (angle != 0 || j.flipx || j.flipy) {
      j.turn = turn_of(w, h, angle, j.centre);
      bx = x + j.turn.box.x, by = y + j.turn.box.y, bw = j.turn.box.w, bh = j.turn.box.h;
    }
    if (bx >= c.w || by >= c.h || bx + bw <= 0 || by + bh <= 0) return;  // off the view
    if (angle != 0 || j.flipx || j.flipy) {
      if (j.turn.quarter < 0) {
        j.src = &source(k, sp);
        if (j.src->bx1 < 0) return;
        j.x = x, j.y = y;
        j.x0 = std::max(0, bx), j.y0 = std::max(0, by);
        j.x1 = std::min(c.w, bx + bw), j.y1 = std::min(c.h, by + bh);
        jobs.push_back(j);
        return;
      }
      k.turn = (j.flipx ? 1 : 0) | (j.flipy ? 2 : 0) | (j.turn.quarter << 2);
    }
    if (missing) {
      // The first pass: a picture with its tint multiplied in needs nothing.
      if (!j.m.colour() || !pictures.count(tint_key(k, j.m))) picture(k, sp);
      return;
    }
    j.pic = j.m.colour() ? &tinted_picture(k, sp, j.m) : &picture(k, sp);
    if (j.pic->empty()) return;
    j.x = bx, j.y = by;
    j.x0 = std::max(0, bx + j.pic->ox), j.y0 = std::max(0, by + j.pic->oy);
    j.x1 = std::min(c.w, bx + j.pic->ox + j.pic->pw), j.y1 = std::min(c.h, by + j.pic->oy + j.pic->ph);
    if (j.x0 >= j.x1 || j.y0 >= j.y1) return;
    jobs.push_back(j);
  }

  // Marks the tiles job i covers wholly with opaque pixels.
  void cover_tiles(int i, const Canvas& c) {
    const Job& j = jobs[static_cast<size_t>(i)];
    if (!j.pic || j.m.a != 255) return;
    const Picture& p = *j.pic;
    const int px0 = j.x + p.ox, py0 = j.y + p.oy;
    for (int ty = j.y0 / kTile; ty * kTile < j.y1; ++ty) {
      int r0 = ty * kTile, r1 = std::min(c.h, r0 + kTile);
      if (r0 < py0 || r1 > py0 + p.ph) continue;
      int lo = px0, hi = px0 + p.pw;
      if (!p.uniform) {
        for (int yy = r0; yy < r1 && lo < hi; ++yy) {
          size_t v = static_cast<size_t>(yy - py0);
          lo = std::max(lo, px0 + p.solid_l[v]);
          hi = std::min(hi, px0 + p.solid_r[v]);
        }
      }
      for (int tx = std::max(0, (lo + kTile - 1) / kTile); tx < tiles_x; ++tx) {
        if (tx * kTile < lo) continue;
        if (std::min(c.w, tx * kTile + kTile) > hi) break;
        int& t = cover[static_cast<size_t>(ty) * tiles_x + tx];
        t = std::max(t, i);
      }
    }
  }

  // The columns [x0, x1) of tile row ty that job i must draw: those of the
  // tiles no later command covers.
  void visible_spans(int i, int ty, int x0, int x1) {
    spans.clear();
    const int* row = &cover[static_cast<size_t>(ty) * tiles_x];
    int a = -1;
    for (int tx = x0 / kTile; tx * kTile < x1; ++tx) {
      bool shown = row[tx] <= i;
      int ta = std::max(x0, tx * kTile), tb = std::min(x1, tx * kTile + kTile);
      if (shown && a < 0) a = ta;
      if (!shown && a >= 0) spans.push_back({a, ta}), a = -1;
      if (shown && tb == x1) spans.push_back({a, tb}), a = -1;
    }
  }

  // ---- drawing

  void blit_row(const Picture& p, int yy, int a, int b, const Modulation& m, bool modulated, const Job& j,
                const Canvas& c) {
    std::uint32_t* drow = c.px + static_cast<size_t>(yy) * c.stride;
    if (p.uniform) {
      if (!modulated || m.a == 255) {
        std::fill(drow + a, drow + b, modulated ? mix_modulated(p.colour, 0, m) : p.colour);
      } else {
        for (int xx = a; xx < b; ++xx) drow[xx] = mix_modulated(p.colour, drow[xx], m);
      }
      return;
    }
    const int px0 = j.x + p.ox;
    const int v = yy - (j.y + p.oy);
    for (std::uint32_t r = p.row_runs[static_cast<size_t>(v)]; r < p.row_runs[static_cast<size_t>(v) + 1]; ++r) {
      const Run& run = p.runs[r];
      int ra = std::max(a, px0 + run.x), rb = std::min(b, px0 + run.x + run.n);
      if (ra >= rb) continue;
      const std::uint32_t* srow = &p.px[run.at] - (px0 + run.x);  // indexed by canvas column
      if (run.kind == RunKind::flat) {
        if (modulated) {
          for (int i = ra; i < rb; ++i) drow[i] = mix_modulated(p.px[run.at], drow[i], m);
        } else {
          mix_flat(p.px[run.at], drow + ra, rb - ra, p.mix);
        }
      } else if (run.kind == RunKind::opaque && (!modulated || m.a == 255)) {
        if (!modulated) {
          std::memcpy(drow + ra, srow + ra, static_cast<size_t>(rb - ra) * 4);
        } else {
          for (int i = ra; i < rb; ++i) drow[i] = mix_modulated(srow[i], 0, m);
        }
      } else if (modulated) {
        for (int i = ra; i < rb; ++i) drow[i] = mix_modulated(srow[i], drow[i], m);
      } else if (p.mix == Mix::same) {
        for (int i = ra; i < rb; ++i) drow[i] = mix_same(srow[i], drow[i]);
      } else {
        for (int i = ra; i < rb; ++i) drow[i] = mix_converted(srow[i], drow[i]);
      }
    }
  }

  // SDL's smooth rotation of one canvas row: every pixel of the rotated box
  // samples the source bilinearly in 16.16 fixed point; only the pixels whose
  // samples can see a visible source pixel are visited.
  void rotate_row(const Job& j, int yy, int a, int b, bool modulated, const Canvas& c) {
    if (j.flipx) {
      j.flipy ? rotate_row<true, true>(j, yy, a, b, modulated, c) : rotate_row<true, false>(j, yy, a, b, modulated, c);
    } else {
      j.flipy ? rotate_row<false, true>(j, yy, a, b, modulated, c) : rotate_row<false, false>(j, yy, a, b, modulated, c);
    }
  }

  template <bool FlipX, bool FlipY>
  void rotate_row(const Job& j, int yy, int a, int b, bool modulated, const Canvas& c) {
    const Source& src = *j.src;
    const Turn& t = j.turn;
    const int isin = static_cast<int>(t.sangle * 65536.0), icos = static_cast<int>(t.cangle * 65536.0);
    const int cxf = static_cast<int>(j.centre.x * 65536.0), cyf = static_cast<int>(j.centre.y * 65536.0);
    const int sw = src.w - 1, sh = src.h - 1;
    // The sampled cells (top-left pixel of the four) that can see a visible
    // pixel and lie inside the source, after mirroring.
    int ax0 = std::max(0, src.bx0 - 1), ax1 = std::min(src.w - 2, src.bx1);
    int ay0 = std::max(0, src.by0 - 1), ay1 = std::min(src.h - 2, src.by1);
    if (ax0 > ax1 || ay0 > ay1) return;
    const int bx = j.x + t.box.x, ry = yy - (j.y + t.box.y);
    double src_x = static_cast<double>(t.box.x) + 0 + 0.5 - j.centre.x;
    double src_y = static_cast<double>(t.box.y) + ry + 0.5 - j.centre.y;
    const int sdx0 = static_cast<int>((icos * src_x - isin * src_y) + cxf - (1 << 15));
    const int sdy0 = static_cast<int>((isin * src_x + icos * src_y) + cyf - (1 << 15));
    auto within = [&](long long& first, long long& last) {
      long long f1, l1, f2, l2;
      steps_within(sdx0, icos, FlipX ? sw - ax1 : ax0, FlipX ? sw - ax0 : ax1, t.box.w, f1, l1);
      steps_within(sdy0, isin, FlipY ? sh - ay1 : ay0, FlipY ? sh - ay0 : ay1, t.box.w, f2, l2);
      first = std::max(f1, f2), last = std::min(l1, l2);
    };
    long long first, last;
    within(first, last);
    if (first > last) return;
    std::uint32_t* drow = c.px + static_cast<size_t>(yy) * c.stride + bx;
    const long long lo = std::max(0, a - bx), hi = std::min(t.box.w - 1, b - 1 - bx);
    // A row that crosses few source rows visits only the cells over their
    // visible runs; one step of slack each way, the test in the loop keeps it
    // exact.
    int dya = (sdy0 + static_cast<int>(first) * isin) >> 16, dyb = (sdy0 + static_cast<int>(last) * isin) >> 16;
    if (FlipY) dya = sh - dya, dyb = sh - dyb;
    if (dya > dyb) std::swap(dya, dyb);
    dya = std::max(dya, ay0), dyb = std::min(dyb, ay1);
    if (dya > dyb) return;
    if (dyb - dya > 8) {
      sample_cells<FlipX, FlipY>(j, drow, std::max(first - 1, lo), std::min(last + 1, hi), sdx0, sdy0, ax0, ax1, ay0,
                                 ay1, modulated);
      return;
    }
    cells.clear();
    for (int y = dya; y <= dyb + 1; ++y)
      for (std::uint32_t r = src.row_runs[static_cast<size_t>(y)]; r < src.row_runs[static_cast<size_t>(y) + 1]; ++r)
        cells.push_back({std::max(ax0, src.runs[r].first - 1), std::min(ax1, static_cast<int>(src.runs[r].second))});
    std::sort(cells.begin(), cells.end(), [](const Span& p, const Span& q) { return p.a < q.a; });
    size_t n = 0;
    for (const Span& s : cells) {
      if (s.a > s.b) continue;
      if (n && s.a <= cells[n - 1].b + 1) {
        cells[n - 1].b = std::max(cells[n - 1].b, s.b);
      } else {
        cells[n++] = s;
      }
    }
    for (size_t k = 0; k < n; ++k) {
      long long f1, l1, f2, l2;
      int ca = cells[k].a, cb = cells[k].b;
      steps_within(sdx0, icos, FlipX ? sw - cb : ca, FlipX ? sw - ca : cb, t.box.w, f1, l1);
      steps_within(sdy0, isin, FlipY ? sh - dyb : dya, FlipY ? sh - dya : dyb, t.box.w, f2, l2);
      long long f = std::max({f1, f2}) - 1, l = std::min({l1, l2}) + 1;
      sample_cells<FlipX, FlipY>(j, drow, std::max(f, lo), std::min(l, hi), sdx0, sdy0, ca, cb, dya, dyb, modulated);
    }
  }

  // Samples the steps [first, last] of one row into the canvas row drow
  // (indexed from the rotated box's left edge); only cells within
  // [cx0, cx1] x [cy0, cy1] are read.
  template <bool FlipX, bool FlipY>
  void sample_cells(const Job& j, std::uint32_t* drow, long long first, long long last_step, int sdx0, int sdy0,
                    int cx0, int cx1, int cy0, int cy1, bool modulated) {
    if (first > last_step) return;
    const Source& src = *j.src;
    const int isin = static_cast<int>(j.turn.sangle * 65536.0), icos = static_cast<int>(j.turn.cangle * 65536.0);
    const int sw = src.w - 1, sh = src.h - 1, stride = src.sw;
    // A flat cell's one opaque colour, as the call puts it on the canvas:
    // unmodulated it replaces the canvas pixel; modulated, its share is the
    // same for every pixel under it, kept for the last colour met.
    std::uint32_t last = 0;
    int lr = 0, lg = 0, lb = 0, na = 255;
    auto flat_put = [&](std::uint32_t& d, std::uint32_t abgr) {
      if (!modulated) {
        d = abgr_to_argb(abgr);
        return;
      }
      if (abgr != last) {
        last = abgr;
        std::uint32_t v = abgr_to_argb(abgr);
        int a = j.m.a;  // an opaque pixel's alpha, modulated
        lr = red(v) * j.m.r / 255, lg = green(v) * j.m.g / 255, lb = blue(v) * j.m.b / 255;
        if (a < 255) lr = lr * a / 255, lg = lg * a / 255, lb = lb * a / 255;
        na = 255 - a;
      }
      d = argb(lr + na * red(d) / 255, lg + na * green(d) / 255, lb + na * blue(d) / 255);
    };
    int sdx = sdx0 + static_cast<int>(first) * icos, sdy = sdy0 + static_cast<int>(first) * isin;
    for (long long rx = first; rx <= last_step; ++rx, sdx += icos, sdy += isin) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (FlipX) dx = sw - dx;
      if (FlipY) dy = sh - dy;
      if (dx < cx0 || dx > cx1 || dy < cy0 || dy > cy1) continue;
      const size_t at = src.index(dx, dy);
      if (src.flat[at]) {
        flat_put(drow[rx], src.px[at]);
        continue;
      }
      const std::uint32_t* sp = &src.px[at];
      std::uint32_t c00 = sp[0], c01 = sp[1], c10 = sp[stride], c11 = sp[stride + 1];
      if (((c00 | c01 | c10 | c11) >> 24) == 0) continue;  // samples nothing but transparency
      std::uint32_t out;
      if (c00 == c01 && c00 == c10 && c00 == c11) {
        out = abgr_to_argb(c00);
      } else {
        if (FlipX) std::swap(c00, c01), std::swap(c10, c11);
        if (FlipY) std::swap(c00, c10), std::swap(c01, c11);
        out = abgr_to_argb(bilinear(c00, c01, c10, c11, static_cast<std::uint64_t>(sdx & 0xffff),
                                    static_cast<std::uint64_t>(sdy & 0xffff)));
      }
      put(drow[rx], out, src.mix, j.m, modulated);
    }
  }

  void draw(int i, const Canvas& c) {
    const Job& j = jobs[static_cast<size_t>(i)];
    const bool modulated = j.m.any() || (j.pic && j.pic->tinted);
    // Hidden tiles only matter where a later command covers some.
    bool hidden = false;
    for (int ty = j.y0 / kTile; ty * kTile < j.y1 && !hidden; ++ty)
      for (int tx = j.x0 / kTile; tx * kTile < j.x1; ++tx)
        if (cover[static_cast<size_t>(ty) * tiles_x + tx] > i) {
          hidden = true;
          break;
        }
    for (int yy = j.y0; yy < j.y1; ++yy) {
      if (hidden && (yy == j.y0 || yy % kTile == 0)) visible_spans(i, yy / kTile, j.x0, j.x1);
      if (!hidden) {
        spans.assign(1, Span{j.x0, j.x1});
      }
      for (const Span& s : spans) {
        if (j.pic) {
          blit_row(*j.pic, yy, s.a, s.b, j.m, modulated, j, c);
        } else {
          rotate_row(j, yy, s.a, s.b, modulated, c);
        }
      }
    }
  }

  void render(const DrawList& list, const Assets& assets, const Canvas& c) {
    ++frame;
    jobs.clear();
    prepare_missing(list, assets, c);
    for (const DrawCmd& cmd : list.cmds) prepare(cmd, assets, c);
    tiles_x = (c.w + kTile - 1) / kTile;
    tiles_y = (c.h + kTile - 1) / kTile;
    cover.assign(static_cast<size_t>(tiles_x) * tiles_y, -1);
    for (int i = 0; i < static_cast<int>(jobs.size()); ++i) cover_tiles(i, c);
    std::uint32_t clear = argb(colour_byte(list.clear.r), colour_byte(list.clear.g), colour_byte(list.clear.b));
    for (int ty = 0; ty < tiles_y; ++ty) {
      int r0 = ty * kTile, r1 = std::min(c.h, r0 + kTile);
      visible_spans(-1, ty, 0, c.w);
      for (int yy = r0; yy < r1; ++yy)
        for (const Span& s : spans) std::fill(c.px + static_cast<size_t>(yy) * c.stride + s.a,
                                              c.px + static_cast<size_t>(yy) * c.stride + s.b, clear);
    }
    for (int i = 0; i < static_cast<int>(jobs.size()); ++i) draw(i, c);
    forget_old();
  }
};

SoftRenderer::SoftRenderer() : impl_(std::make_unique<Impl>()) { settle_cpu_features(); }
SoftRenderer::~SoftRenderer() = default;

void SoftRenderer::render(const DrawList& list, const Assets& assets, const Canvas& canvas) {
  impl_->render(list, assets, canvas);
}

void SoftRenderer::drop_pictures() {
  impl_->pictures.clear();
  impl_->sources.clear();
  impl_->tints_seen.clear();
  impl_->bytes = 0;
}

std::size_t SoftRenderer::picture_bytes() const { return impl_->bytes; }

void canvas_to_image(const Canvas& c, Image& out) {
  out.w = c.w;
  out.h = c.h;
  out.rgba.resize(static_cast<size_t>(c.w) * c.h * 4);
  for (int y = 0; y < c.h; ++y) {
    const std::uint32_t* row = c.px + static_cast<size_t>(y) * c.stride;
    std::uint8_t* o = &out.rgba[static_cast<size_t>(y) * c.w * 4];
    for (int x = 0; x < c.w; ++x, o += 4) {
      std::uint32_t p = row[x];
      o[0] = static_cast<std::uint8_t>(p >> 16), o[1] = static_cast<std::uint8_t>(p >> 8);
      o[2] = static_cast<std::uint8_t>(p), o[3] = 255;
    }
  }
}

bool render_image(SoftRenderer& renderer, const DrawList& list, const Assets& assets, int w, int h, Image& out) {
  if (w <= 0 || h <= 0) return false;
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  Canvas canvas{px.data(), w, h, w};
  renderer.render(list, assets, canvas);
  canvas_to_image(canvas, out);
  return true;
}

}  // namespace rt::sdl
