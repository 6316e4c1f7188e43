/*
 * Folds touch, back and suspend events into latches that last until the next sample, so a press or
 * release shorter than a frame still shows up. push() sets the latches and sample() reads and
 * resets them, while the held state and last position carry over. The script parser turns text
 * lines into the same kind of event, each tagged with its frame.
 */
#include "rt/input.hpp"

#include <cmath>
#include <sstream>

#include "rt/files.hpp"

namespace rt {

void InputAccumulator::push(const InputEvent& e) {
  switch (e.kind) {
    case InputKind::down:
      if (down_) break;  // only the primary touch counts
      down_ = true;
      // Down, up, down between two samples keeps the first press position, while x_ and y_ follow
      // the second.
      if (!pressed_) {
        pressed_ = true;
        press_x_ = e.x, press_y_ = e.y;
      }
      x_ = e.x, y_ = e.y;
      break;
    case InputKind::move:
      x_ = e.x, y_ = e.y;
      break;
    case InputKind::up:
      if (!down_) break;
      down_ = false;
      released_ = true;
      x_ = e.x, y_ = e.y;
      break;
    case InputKind::back:
      back_ = true;
      break;
    case InputKind::suspend:
      suspended_now_ = true;
      suspended_latch_ = true;
      break;
    case InputKind::resume:
      suspended_now_ = false;
      break;
  }
}

InputFrame InputAccumulator::sample() {
  InputFrame f;
  f.pressed = pressed_;
  f.released = released_;
  f.held = down_ || pressed_;
  // A press not yet released reports where it began: down at 10,10 then a move to 50,10 gives
  // 10,10 now and 50,10 at the next sample.
  if (pressed_ && !released_) {
    f.x = press_x_, f.y = press_y_;
  } else {
    f.x = x_, f.y = y_;
  }
  if (pressed_ && released_ && !down_) {
    // A tap inside one frame: the press position is where it happened.
    f.x = press_x_, f.y = press_y_;
  }
  f.back = back_;
  f.suspended = suspended_latch_ || suspended_now_;
  pressed_ = released_ = back_ = false;
  // Falls back to the current state, so a suspend and resume between samples still reports one
  // suspended frame.
  suspended_latch_ = suspended_now_;
  return f;
}

namespace {
bool parse_number(std::istringstream& in, double& v) {
  std::string tok;
  if (!(in >> tok)) return false;
  try {
    size_t used = 0;
    v = std::stod(tok, &used);
    // stod stops quietly at the 'p' of "12px" (2 of 4 characters used) and accepts "nan" and
    // "inf", hence both tests.
    return used == tok.size() && std::isfinite(v);
  } catch (...) {
    return false;
  }
}
}  // namespace

// Appends to out without clearing it; events before a bad line stay there on failure.
bool parse_input_script(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  long last_frame = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line);
    auto fail = [&](const std::string& why) {
      error = "input line " + std::to_string(number) + ": " + why + ": " + quoted_excerpt(line);
      return false;
    };
    std::string frame_tok, verb;
    if (!(in >> frame_tok >> verb)) return fail("expected FRAME and an event");
    long frame = -1;
    try {
      size_t used = 0;
      frame = std::stol(frame_tok, &used);
      if (used != frame_tok.size()) frame = -1;
    } catch (...) {
      frame = -1;
    }
    if (frame < 0) return fail("FRAME must be a whole number from 0");
    // Equal frames pass, so several events can share one.
    if (frame < last_frame) return fail("frames must not go backwards");
    last_frame = frame;
    ScriptedEvent ev;
    ev.frame = frame;
    if (verb == "down" || verb == "move") {
      ev.event.kind = verb == "down" ? InputKind::down : InputKind::move;
      if (!parse_number(in, ev.event.x) || !parse_number(in, ev.event.y)) return fail("expected X and Y");
    } else if (verb == "up") {
      ev.event.kind = InputKind::up;
    } else if (verb == "back") {
      ev.event.kind = InputKind::back;
    } else if (verb == "suspend") {
      ev.event.kind = InputKind::suspend;
    } else if (verb == "resume") {
      ev.event.kind = InputKind::resume;
    } else {
      return fail("unknown event " + quoted_excerpt(verb, 20));
    }
    std::string extra;
    if (in >> extra) return fail("unexpected " + quoted_excerpt(extra, 20));
    out.push_back(ev);
  }
  return true;
}

}  // namespace rt
