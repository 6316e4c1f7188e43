// Twelve frame timers per instance. A running timer holds the frame it is due
// in, so a timer set to n frames fires exactly n frames later whichever phase
// or handler set it.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace rt {

class Timers {
 public:
  static constexpr int kCount = 12;
  static constexpr std::int64_t kStopped = -1;

  // The frame clock the timers count against; bound by the world at creation.
  void bind_clock(const std::uint64_t* now) { now_ = now; }

  // n <= 0 stops the timer; otherwise it is due ceil(n) frames from now.
  void set(int k, double n);
  // Moves a running timer's due frame by d frames; a stopped timer stays stopped.
  void add(int k, double d);
  // add(+1) to every running timer: the hold that keeps paused timers still.
  void hold_running();
  // Frames left (0 when due this frame and not yet fired), or -1 when stopped.
  double get(int k) const;
  bool running(int k) const { return valid(k) && due_[k] != kStopped; }
  void stop(int k) { if (valid(k)) due_[k] = kStopped; }

  // The same by a type's own names for its timers: an enum whose values are
  // the timer numbers (`enum class timer { spawn = 0, ... }`).
  template <class E>
    requires std::is_enum_v<E>
  void set(E k, double n) { set(static_cast<int>(k), n); }
  template <class E>
    requires std::is_enum_v<E>
  void add(E k, double d) { add(static_cast<int>(k), d); }
  template <class E>
    requires std::is_enum_v<E>
  double get(E k) const { return get(static_cast<int>(k)); }
  template <class E>
    requires std::is_enum_v<E>
  bool running(E k) const { return running(static_cast<int>(k)); }
  template <class E>
    requires std::is_enum_v<E>
  void stop(E k) { stop(static_cast<int>(k)); }

  // Used by the frame loop: true (and the timer stopped) when timer k is due.
  bool take_due(int k);

 private:
  static bool valid(int k) { return k >= 0 && k < kCount; }
  std::uint64_t now() const { return now_ ? *now_ : 0; }

  const std::uint64_t* now_ = nullptr;
  std::array<std::int64_t, kCount> due_{kStopped, kStopped, kStopped, kStopped, kStopped, kStopped,
                                        kStopped, kStopped, kStopped, kStopped, kStopped, kStopped};
};

}  // namespace rt
