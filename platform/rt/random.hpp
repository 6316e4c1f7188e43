// The game's one random source. Tests fix the seed.
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // A real from 0 up to but not including n.
  double random(double n) {
    if (!(n > 0)) return 0;
    double v = std::uniform_real_distribution<double>(0.0, n)(gen_);
    return v < n ? v : 0.0;
  }
  // A whole number from 0 to n inclusive.
  long irandom(long n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<long>(0, n)(gen_);
  }
  // True with probability 1/n.
  bool chance(long n) { return n <= 1 ? true : irandom(n - 1) == 0; }
  double random_range(double a, double b) { return a + random(b - a); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace rt
