// The mission briefing: a plate with the mission's icon, title, two lines of
// description, a foot line and a small picture of the goal, for the mission
// of the run to come or in progress (mission_current). It stands on the
// mission screen and in the pause menu and has no controls of its own.
#pragma once

#include <string>
#include <vector>

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

class menu_mission_description final : public object<menu_mission_description> {
 public:
  static void declare(rt::TypeDecl<menu_mission_description>& d) {
    d.name("menu_mission_description").z(depth::menu_panel);
  }
  void on_create() override;
  void on_draw(rt::Draw& d) override;
};

// The text stem of mission n (1 to 50): its name, but "fishingrod" for the
// fishing-rod mission. Empty for any other number.
std::string mission_text_stem(int n);

// The mission (1 to 50) whose constant equals mission_current, or 0.
int briefed_mission(const State& s);

// One element of a goal picture.
struct PictogramElement {
  enum class Kind { label, number, colon, sprite };
  Kind kind = Kind::sprite;
  std::string sprite;  // for a sprite
  int frame = 0;
  std::string text;    // for a label or a number
  double scale = 1;
  double x = 0, y = 0;  // where it stands; a text's left end (a label, right aligned, its right end)
  rt::Rgb blend = rt::kWhite;
};

// The goal picture of mission n laid out around (cx, cy), left to right.
std::vector<PictogramElement> mission_pictogram(const rt::Assets& a, const State& s, int n, double cx, double cy,
                                             double left_margin);

}  // namespace game
