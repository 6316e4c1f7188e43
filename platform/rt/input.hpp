// Touch, mouse-as-touch and the back key, sampled once per frame.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rt {

// The input of one frame. Positions are screen pixels of the w x h layer.
struct InputFrame {
  bool pressed = false;   // a touch went down since the last sample
  bool released = false;  // a touch went up since the last sample
  bool held = false;      // down at the sample, or pressed and released in between
  double x = 0, y = 0;
  bool back = false;       // the back key was pressed since the last sample
  bool suspended = false;  // in the background now, or went there since the last sample
};

enum class InputKind { down, move, up, back, suspend, resume };

struct InputEvent {
  InputKind kind = InputKind::down;
  double x = 0, y = 0;
};

// Collects events between two frames and turns them into one InputFrame.
class InputAccumulator {
 public:
  void push(const InputEvent& e);
  InputFrame sample();
  bool down() const { return down_; }

 private:
  bool down_ = false;
  bool pressed_ = false, released_ = false, back_ = false;
  bool suspended_now_ = false, suspended_latch_ = false;
  double x_ = 0, y_ = 0;            // last known position
  double press_x_ = 0, press_y_ = 0;
};

struct ScriptedEvent {
  long frame = 0;
  InputEvent event;
};

// The largest input script read.
inline constexpr std::size_t kMaxInputScriptBytes = 4u << 20;

// Parses an input script, one event a line: "FRAME down X Y", "FRAME move X Y",
// "FRAME up", "FRAME back", "FRAME suspend", "FRAME resume". Blank lines and
// lines starting with '#' are skipped. On a bad line returns false and sets
// `error` to a one-line message naming the line and quoting at most 80
// characters of it, control characters escaped.
bool parse_input_script(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error);

}  // namespace rt
