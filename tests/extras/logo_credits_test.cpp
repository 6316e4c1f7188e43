// The start-up logo, the credits plate, the end credits and the
// game-completed plate.
#include <gtest/gtest.h>

#include "core/base/sounds.hpp"
#include "extras/logo_credits.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_scenes.hpp"
#include "menus/run_end_buttons.hpp"

namespace game {
namespace {

using testing::Launch;
using testing::menu_config;
using testing::plays;
using testing::tap_on;
using testing::to_main_menu;

// Launches the game headless, steps it frame by frame and checks when the logo, the credits plates
// and the completed-game plate appear, what they draw and which sounds they play. The logo tests
// begin with a fresh launch, while the CreditsTest ones begin at the main menu that SetUp has
// reached. Expectations read the draw list of the latest frame, so a change has to be followed by
// a run before it can be seen. Sounds are counted from a log that is cleared just before the step
// being measured.
int sprites_named(Launch& l, const char* name) {
  return l.h->draws().count_sprite(l.w().assets().find_sprite(name));
}

TEST(Logo, StandsFromFrameTwentyOneUntilTheFirstMenuInTheDevicesLanguage) {
  struct Case {
    const char* language;
    // Only sv expects frame 1; the other cases, de among them, expect frame 0.
    int frame;
  } cases[] = {{"sv", 1}, {"en", 0}, {"", 0}, {"de", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Launch l(menu_config({1280, 720}, c.language));
    l.start();
    int made = l.h->run_until([&] { return l.w().exists<logo_screen>(); }, 100);
    EXPECT_EQ(made, 21);
    // Clearing the log at the frame in which the logo first exists makes the counts below start at
    // its creation: none after one frame, one after the second.
    l.h->audio().clear_log();
    l.h->run(1);
    EXPECT_EQ(plays(l, snd::sound_menu_plate), 0);
    l.h->run(1);
    EXPECT_EQ(plays(l, snd::sound_menu_plate), 1) << "2 frames after the logo appears";
    // Starts false so that a missing logo fails too. Frame, pass and centre position must all fit
    // the same draw command.
    bool drawn = false;
    for (const rt::DrawCmd& d : l.h->draws().cmds)
      if (d.sprite == l.w().assets().find_sprite("logo_sprite"))
        drawn = d.frame == c.frame && d.pass == rt::Pass::screen && d.x == l.w().view().w / 2 &&
                d.y == l.w().view().h / 2;
    EXPECT_TRUE(drawn);
    // Two frames have already run since the logo appeared, so the 91 counted here ends it 93
    // frames after its creation.
    int gone = l.h->run_until([&] { return !l.w().exists<logo_screen>(); }, 200);
    EXPECT_EQ(gone, 91);
    EXPECT_TRUE(l.w().exists<menu_button_scores>());
    // The log has not been cleared since the logo came up, so a count of 1 also rules out a second
    // plate sound when the menu arrives.
    l.h->run(60);
    EXPECT_EQ(plays(l, snd::sound_menu_plate), 1) << "once";
  }
}

TEST(Logo, ShowsAgainOnlyWhileTheGameIsNew) {
  Launch l(menu_config());
  l.start();
  to_main_menu(l);
  l.w().restart_room();
  // Sixty frames lie past the 21 at which a launch makes the logo and short of the 114 (21 + 93)
  // at which it would go, so a second logo would still be standing here.
  l.h->run(60);
  EXPECT_EQ(l.w().count<logo_screen>(), 0);
  EXPECT_TRUE(l.w().exists<menu_button_scores>());
}

// Each test gets a new fixture and with it a game of its own, so a plate or a changed view in one
// test cannot reach another.
struct CreditsTest : ::testing::Test {
  Launch l{menu_config()};
  void SetUp() override {
    l.start();
    to_main_menu(l);
  }
  double vw() { return l.w().view().w; }
  double vh() { return l.w().view().h; }
  // The credits texts of a plate at (x, y), drawn in the room.
  void expect_credits(double x, double y) {
    const rt::DrawList& d = l.h->draws();
    const State& s = l.s();
    // Offsets are measured from the plate's top centre. The left-aligned texts start at x - 230,
    // which is 26 inside the plate's left edge at x - 256.
    struct Text {
      const char* key;
      double x, y;
      rt::HAlign h;
      double scale;
    } texts[] = {
        {"text_credits_head1", x, y + 47, rt::HAlign::center, 0.75},
        {"text_credits_head2", x, y + 114, rt::HAlign::center, 1},
        {"text_credits_body1", x - 230, y + 157, rt::HAlign::left, 0.5},
        {"text_credits_body3", x - 230, y + 227, rt::HAlign::left, 0.5},
        {"text_credits_body5", x - 230, y + 367, rt::HAlign::left, 0.5},
        {"text_credits_body6", x - 230, y + 393, rt::HAlign::left, 0.5},
    };
    for (const Text& t : texts) {
      EXPECT_TRUE(d.has_text(s.text(t.key), t.x, t.y, t.h)) << t.key;
      // The position was checked above; the record is looked up again by its text alone to read
      // scale, pass and colour.
      const rt::TextRecord* r = d.find_text(s.text(t.key));
      // A fatal assertion leaves only this helper. It keeps the null record from being read below,
      // but the calling test goes on.
      ASSERT_NE(r, nullptr) << t.key;
      EXPECT_EQ(r->scale, t.scale) << t.key;
      EXPECT_EQ(r->pass, rt::Pass::world) << t.key;
      EXPECT_EQ(r->colour, rt::kWhite) << t.key;
    }
    // Row 4 (y + 288 to y + 358) stays empty.
    for (const rt::TextRecord& r : d.texts)
      EXPECT_FALSE(r.x >= x - 256 && r.x <= x + 256 && r.y > y + 288 && r.y < y + 358) << r.utf8;
    const rt::TextRecord* author = d.find_text(kCreditsAuthorLine);
    ASSERT_NE(author, nullptr);
    EXPECT_EQ(author->x, x - 30);
    EXPECT_EQ(author->halign, rt::HAlign::left);
    EXPECT_EQ(author->scale, 0.4);
    EXPECT_GT(author->y, y + 428);
    // The last sign command found decides. It has to lie left of the author text and share its y
    // exactly.
    bool sign = false;
    for (const rt::DrawCmd& c : d.cmds)
      if (c.sprite == l.w().assets().find_sprite("credits_sign_sprite")) sign = c.x < x - 30 && c.y == author->y;
    EXPECT_TRUE(sign) << "the sign leads the author line";
    // A head of 78 and five rows of 70 end at y + 428, the height below which the author line was
    // expected. The counts cover the whole frame, so a second plate built from these pieces would
    // break them.
    EXPECT_EQ(sprites_named(l, "menu_plate_row1_sprite"), 5);
    EXPECT_EQ(sprites_named(l, "menu_plate_head_sprite"), 1);
    EXPECT_EQ(sprites_named(l, "menu_plate_bottom_sprite"), 1);
  }
};

TEST_F(CreditsTest, ExtraScreenShowsTheCreditsPlate) {
  l.h->audio().clear_log();
  tap_on<menu_button_extra>(l);
  l.h->run(3);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  auto* c = l.w().first<credits_screen>();
  ASSERT_NE(c, nullptr);
  // The position comes from the screen object itself, so this test checks the layout of the plate
  // and not where the extra menu puts it.
  expect_credits(c->x, c->y);
  // The plate takes no touch and no back key of its own.
  l.h->tap(c->x, c->y + 200);
  l.h->run(5);
  EXPECT_TRUE(c->alive());
}

TEST_F(CreditsTest, EndCreditsShowAfterFifteenFramesWithTheirExitAtSixty) {
  destroy_main_menu(l.w());  // the credits stand alone, as after the final boss
  l.h->audio().clear_log();
  // Made between frames: a timer of n frames is due in the (n + 1)th frame run.
  auto& e = l.w().create<end_credits_screen>(vw() / 2, vh() / 2 - 190);
  l.h->run(15);
  EXPECT_EQ(e.draw_on, 0);
  EXPECT_EQ(l.h->draws().find_text(l.s().text("text_credits_head2")), nullptr) << "nothing drawn yet";
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 0);
  l.h->run(1);
  EXPECT_EQ(e.draw_on, 1);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  expect_credits(e.x, e.y);
  // The touch and the back key come before the exit button exists. The plate being alive at the
  // end shows that neither of them closes it.
  l.h->tap(e.x, e.y + 100);
  l.h->back();
  // Sixteen frames have run, and 44 more make 60. By the timer rule above, the exit button is then
  // due in frame 61, the single run that follows.
  l.h->run(44);
  EXPECT_EQ(l.w().count<menu_button_exit_from_credits>(), 0);
  l.h->run(1);
  ASSERT_EQ(l.w().count<menu_button_exit_from_credits>(), 1) << "60 frames after the credits";
  EXPECT_EQ(l.w().first<menu_button_exit_from_credits>()->x, vw() - 102);
  EXPECT_EQ(l.w().first<menu_button_exit_from_credits>()->y, vh() - 158);
  EXPECT_TRUE(e.alive());
}

TEST_F(CreditsTest, GameCompletedPlateShowsAfterFifteenFrames) {
  l.h->audio().clear_log();
  // The main menu is left standing here, unlike in the end credits test, so the draw list can hold
  // more than this plate.
  auto& k = l.w().create<klarat_spelet>(vw() / 2, vh() / 2 - 120);
  const State& s = l.s();
  l.h->run(15);
  EXPECT_EQ(l.h->draws().find_text(s.text("text_mission_aftermath_head")), nullptr);
  EXPECT_EQ(k.draw_on, 0);
  l.h->run(1);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  const rt::DrawList& d = l.h->draws();
  double x = k.x, y = k.y;
  EXPECT_TRUE(d.has_text(s.text("text_mission_aftermath_head"), x, y + 47, rt::HAlign::center));
  EXPECT_TRUE(d.has_text(s.text("text_mission_aftermath_body1"), x - 230, y + 87, rt::HAlign::left));
  EXPECT_TRUE(d.has_text(s.text("text_mission_aftermath_body2"), x - 230, y + 113, rt::HAlign::left));
  EXPECT_TRUE(d.has_text(s.text("text_mission_aftermath_foot"), x, y + 184, rt::HAlign::center));
  EXPECT_EQ(d.find_text(s.text("text_mission_aftermath_head"))->scale, 1);
  EXPECT_EQ(d.find_text(s.text("text_mission_aftermath_body1"))->scale, 0.5);
  EXPECT_EQ(d.find_text(s.text("text_mission_aftermath_foot"))->scale, 0.75);
  // The head piece is drawn after the two rows, over them.
  const rt::Assets& a = l.w().assets();
  // Indices into the command list stand for drawing order, and -1 means not found. Pieces are
  // matched by sprite and by position, so other drawings do not count.
  int head = -1, last_row = -1, bottom = -1;
  for (size_t i = 0; i < d.cmds.size(); ++i) {
    const rt::DrawCmd& c = d.cmds[i];
    if (c.x != x) continue;
    if (c.sprite == a.find_sprite("menu_plate_head_sprite") && c.y == y) head = static_cast<int>(i);
    if (c.sprite == a.find_sprite("menu_plate_row1_sprite") && (c.y == y + 78 || c.y == y + 148))
      last_row = static_cast<int>(i);
    // The plate has two rows, so its bottom piece stands at 78 + 2 * 70 = 218 below the top.
    if (c.sprite == a.find_sprite("menu_plate_bottom_sprite") && c.y == y + 218) bottom = static_cast<int>(i);
  }
  // Without this check a missing row would leave last_row at -1, and the comparison after it would
  // pass for a head found at any index.
  EXPECT_GE(last_row, 0);
  EXPECT_GT(head, last_row);
  EXPECT_GE(bottom, 0);
  l.h->tap(x, y + 100);
  l.h->run(5);
  EXPECT_TRUE(k.alive()) << "it takes no touch of its own";
}

TEST(GameCompleted, ALaunchAtTheEndShowsTheLogoThenThePlateOnce) {
  Launch l(menu_config());
  // The settings must be written before start, because the launch takes its state from them.
  // Mission 51 with displayed_aftermath at 0 leads from the logo to the plate instead of the menu.
  l.file("settings.ini", "[misc]\nmission=51\ndisplayed_aftermath=0\n");
  l.start();
  int logo = l.h->run_until([&] { return l.w().exists<logo_screen>(); }, 100);
  EXPECT_EQ(logo, 21);
  int plate = l.h->run_until([&] { return l.w().exists<klarat_spelet>(); }, 200);
  EXPECT_GT(plate, 90);
  EXPECT_EQ(l.w().count<logo_screen>(), 0);
  EXPECT_EQ(l.w().count<menu_button_scores>(), 0);
  l.h->audio().clear_log();
  // Sixteen frames cover the plate's wait of 15 and the frame in which it is then drawn and heard.
  l.h->run(16);
  EXPECT_EQ(plays(l, snd::sound_menu_plate), 1);
  EXPECT_NE(l.h->draws().find_text(l.s().text("text_mission_aftermath_head")), nullptr);

  rt::headless::HarnessConfig cfg = menu_config();
  // The second game uses the first one's save directory and its settings are not written again. It
  // reaches the menu without the plate only because the first launch saved that the plate had been
  // shown.
  cfg.save_dir = l.h->files().dir();
  Launch again(cfg);
  again.start();
  to_main_menu(again);
  EXPECT_EQ(again.w().count<klarat_spelet>(), 0);
  EXPECT_EQ(again.w().count<menu_button_play>(), 1);
}

}  // namespace
}  // namespace game
