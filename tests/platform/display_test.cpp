// Sizing the view for a display: width capped at 1280, height held between
// 640 and 800, and the width then follows the display's aspect ratio.
#include <gtest/gtest.h>

#include <string>

#include "platform/fixture.hpp"
#include "rt/display.hpp"

namespace {

struct SizeCase {
  rt::Size display, view;
};

std::string str(rt::Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

TEST(Display, ViewSizeForEachDisplay) {
  const SizeCase cases[] = {
      {{1920, 1080}, {1280, 720}}, {{2560, 1600}, {1280, 800}}, {{2340, 1080}, {1387, 640}},
      {{800, 480}, {1067, 640}},   {{960, 540}, {1138, 640}},   {{2048, 1536}, {1067, 800}},
      {{1024, 768}, {1024, 768}},  {{2560, 1080}, {1517, 640}}, {{1334, 750}, {1281, 720}},
      {{1136, 640}, {1136, 640}},  {{1280, 800}, {1280, 800}},
  };
  const rt::Size previous{1000, 700};
  for (const SizeCase& c : cases) {
    SCOPED_TRACE("display " + str(c.display));
    EXPECT_EQ(str(rt::size_view_for_display(c.display, previous)), str(c.view));
  }
}

TEST(Display, ADisplayWithNoAreaKeepsThePreviousSize) {
  const rt::Size bad[] = {{0, 0}, {-5, 300}, {300, -5}, {1280, 0}, {0, 720}};
  const rt::Size previous{1387, 640};
  for (rt::Size d : bad) {
    SCOPED_TRACE("display " + str(d));
    EXPECT_EQ(str(rt::size_view_for_display(d, previous)), str(previous));
  }
}

TEST(Display, TheWorldResizesItsViewAndTellsTheDisplay) {
  fixture::TestWorld tw;
  tw.display.size = {2340, 1080};
  tw.room.creation_code = [](rt::World& w) { w.size_view_from_display(); };
  rt::World& w = tw.launch();
  EXPECT_EQ(str({w.view().w, w.view().h}), "1387x640");
  ASSERT_FALSE(tw.display.view_sizes.empty());
  EXPECT_EQ(str(tw.display.view_sizes.back()), "1387x640");

  // The display reports nothing useful for a moment: the view stays.
  tw.display.size = {0, 0};
  w.size_view_from_display();
  EXPECT_EQ(str({w.view().w, w.view().h}), "1387x640");

  // A restart runs the creation code, and with it the sizing, again.
  tw.display.size = {2048, 1536};
  w.restart_room();
  tw.run();
  EXPECT_EQ(str({w.view().w, w.view().h}), "1067x800");
  EXPECT_EQ(str(tw.display.view_sizes.back()), "1067x800");
}

}  // namespace
