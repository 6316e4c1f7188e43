#include "rt/png_write.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace rt {

namespace {

// CRC-32 tables for four bytes at a time.
struct CrcTables {
  std::array<std::array<std::uint32_t, 256>, 4> t{};
  CrcTables() {
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n)
      for (int k = 1; k < 4; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xff];
  }
};

std::uint32_t crc32(const std::uint8_t* p, size_t n) {
  static const CrcTables tables;
  const auto& t = tables.t;
  std::uint32_t c = 0xffffffffu;
  for (; n >= 4; n -= 4, p += 4) {
    c ^= static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    c = t[3][c & 0xff] ^ t[2][(c >> 8) & 0xff] ^ t[1][(c >> 16) & 0xff] ^ t[0][c >> 24];
  }
  for (; n; --n) c = t[0][(c ^ *p++) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::uint32_t adler32(const std::uint8_t* p, size_t n) {
  std::uint32_t a = 1, b = 0;
  while (n) {
    size_t k = n < 5552 ? n : 5552;  // the most bytes before the sums can overflow
    n -= k;
    for (; k >= 8; k -= 8, p += 8) {
      b += 8 * a + 8 * p[0] + 7 * p[1] + 6 * p[2] + 5 * p[3] + 4 * p[4] + 3 * p[5] + 2 * p[6] + p[7];
      a += static_cast<std::uint32_t>(p[0]) + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7];
    }
    for (; k; --k) a += *p++, b += a;
    a %= 65521;
    b %= 65521;
  }
  return (b << 16) | a;
}

void put32(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  size_t at = out.size();
  out.append(type, 4);
  out += data;
  put32(out, crc32(reinterpret_cast<const std::uint8_t*>(out.data()) + at, out.size() - at));
}

// Deflate's fixed codes, bit-reversed for writing least significant bit first.
struct Code {
  std::uint16_t bits = 0;
  std::uint8_t len = 0;
};

std::uint16_t reversed(std::uint32_t v, int n) {
  std::uint32_t r = 0;
  for (int i = 0; i < n; ++i) r |= ((v >> i) & 1u) << (n - 1 - i);
  return static_cast<std::uint16_t>(r);
}

struct FixedCodes {
  std::array<Code, 288> sym{};
  // For each match length 3..258: the length symbol's code with its extra
  // bits appended, and their total length.
  std::array<std::uint32_t, 259> len_bits{};
  std::array<std::uint8_t, 259> len_len{};
  FixedCodes() {
    for (int s = 0; s < 288; ++s) {
      int n = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
      std::uint32_t base = s < 144 ? 0x30 + s : s < 256 ? 0x190 + (s - 144) : s < 280 ? s - 256 : 0xc0 + (s - 280);
      sym[static_cast<size_t>(s)] = {reversed(base, n), static_cast<std::uint8_t>(n)};
    }
    static const int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (int l = 3; l <= 258; ++l) {
      int k = 28;
      while (kBase[k] > l) --k;
      const Code& c = sym[static_cast<size_t>(257 + k)];
      len_bits[static_cast<size_t>(l)] = c.bits | (static_cast<std::uint32_t>(l - kBase[k]) << c.len);
      len_len[static_cast<size_t>(l)] = static_cast<std::uint8_t>(c.len + kExtra[k]);
    }
  }
};

// Bits least significant first into a buffer with room for them all.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : out_(out) {}
  void put(std::uint64_t bits, int n) {
    acc_ |= bits << fill_;
    fill_ += n;
    if (fill_ >= 32) {
      for (int i = 0; i < 4; ++i) *out_++ = static_cast<std::uint8_t>(acc_ >> (8 * i));
      acc_ >>= 32;
      fill_ -= 32;
    }
  }
  std::uint8_t* flush() {
    for (; fill_ > 0; fill_ -= 8, acc_ >>= 8) *out_++ = static_cast<std::uint8_t>(acc_);
    return out_;
  }

 private:
  std::uint8_t* out_;
  std::uint64_t acc_ = 0;
  int fill_ = 0;
};

// How many of the bytes from p on (at most `most`) repeat the byte `dist`
// back, eight at a time where they can.
inline size_t repeats(const std::uint8_t* p, size_t dist, size_t most) {
  size_t r = 0;
  while (r + 8 <= most) {
    std::uint64_t a, b;
    std::memcpy(&a, p + r, 8);
    std::memcpy(&b, p + r - dist, 8);
    if (a != b) break;
    r += 8;
  }
  while (r < most && p[r] == p[r - dist]) ++r;
  return r;
}

// One fixed-code block of the filtered rows: a byte repeated from `dist` back
// (1, or one pixel) for three or more bytes is sent as a match.
// Deflates n filtered bytes into out, which has room for 9/8 of them and 16
// more; returns the end of what was written.
std::uint8_t* deflate_fixed(const std::uint8_t* p, size_t n, int pixel, std::uint8_t* out) {
  static const FixedCodes codes;
  // Distance codes 0 (distance 1), 2 (distance 3) and 3 (distance 4): five bits each.
  auto dist_code = [](int d) { return reversed(static_cast<std::uint32_t>(d == 1 ? 0 : d - 1), 5); };
  const std::uint16_t near = dist_code(1), far = dist_code(pixel);
  const size_t px = static_cast<size_t>(pixel);
  BitWriter w(out);
  w.put(0b011, 3);  // the last block, fixed codes
  size_t i = 0;
  while (i < n) {
    size_t most = std::min<size_t>(258, n - i), run = 0;
    bool near_run = false;
    // A match needs three bytes; most bytes fail on the first.
    if (i >= 1 && most >= 3 && p[i] == p[i - 1] && p[i + 1] == p[i] && p[i + 2] == p[i]) {
      run = repeats(p + i, 1, most), near_run = true;
    } else if (i >= px && most >= 3 && p[i] == p[i - px] && p[i + 1] == p[i + 1 - px] && p[i + 2] == p[i + 2 - px]) {
      run = repeats(p + i, px, most);
    }
    if (run >= 3) {
      w.put(codes.len_bits[run], codes.len_len[run]);
      w.put(near_run ? near : far, 5);
      i += run;
    } else {
      const Code& c = codes.sym[p[i]];
      w.put(c.bits, c.len);
      ++i;
    }
  }
  const Code& end = codes.sym[256];
  w.put(end.bits, end.len);
  return w.flush();
}

bool all_opaque(const Image& img) {
  std::uint64_t all = ~0ull;
  const size_t n = img.rgba.size() / 8;
  for (size_t i = 0; i < n; ++i) {
    std::uint64_t v;
    std::memcpy(&v, &img.rgba[i * 8], 8);
    all &= v;
  }
  for (size_t i = n * 8 + 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i] != 255) return false;
  const std::uint64_t alphas = 0xff000000ff000000ull;  // the alpha bytes of two pixels, little end first
  return (all & alphas) == alphas;
}

}  // namespace

std::string encode_png(const Image& img) {
  if (img.empty()) return {};
  const bool opaque = all_opaque(img);
  const int pixel = opaque ? 3 : 4;
  const size_t row = static_cast<size_t>(img.w) * pixel;
  // Each row: the filter byte (1: each byte less the one a pixel to its left).
  const size_t n = (row + 1) * static_cast<size_t>(img.h);
  std::unique_ptr<std::uint8_t[]> raw(new std::uint8_t[n]);
  for (int y = 0; y < img.h; ++y) {
    const std::uint8_t* src = &img.rgba[static_cast<size_t>(y) * img.w * 4];
    std::uint8_t* dst = &raw[static_cast<size_t>(y) * (row + 1)];
    *dst++ = 1;
    std::uint8_t l0 = 0, l1 = 0, l2 = 0, l3 = 0;
    for (int x = 0; x < img.w; ++x, src += 4) {
      *dst++ = static_cast<std::uint8_t>(src[0] - l0);
      *dst++ = static_cast<std::uint8_t>(src[1] - l1);
      *dst++ = static_cast<std::uint8_t>(src[2] - l2);
      l0 = src[0], l1 = src[1], l2 = src[2];
      if (!opaque) *dst++ = static_cast<std::uint8_t>(src[3] - l3), l3 = src[3];
    }
  }
  // The zlib stream: its head (deflate, the fastest level), the block and the
  // checksum of the filtered bytes.
  std::unique_ptr<std::uint8_t[]> z(new std::uint8_t[n + n / 8 + 32]);
  z[0] = 0x78;
  z[1] = 0x01;
  std::uint8_t* e = deflate_fixed(raw.get(), n, pixel, z.get() + 2);
  std::uint32_t check = adler32(raw.get(), n);
  for (int k = 3; k >= 0; --k) *e++ = static_cast<std::uint8_t>(check >> (8 * k));

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  put32(ihdr, static_cast<std::uint32_t>(img.w));
  put32(ihdr, static_cast<std::uint32_t>(img.h));
  ihdr += std::string{8, static_cast<char>(opaque ? 2 : 6), 0, 0, 0};
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(z.get()), static_cast<size_t>(e - z.get())));
  chunk(out, "IEND", "");
  return out;
}

bool write_png(const Image& img, const std::filesystem::path& path) {
  std::string png = encode_png(img);
  if (png.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace rt
