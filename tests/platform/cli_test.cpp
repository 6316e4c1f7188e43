// Runs the real binary headless, as outside checks and demos do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rt/engine.hpp"
#include "sdl/image_io.hpp"

namespace {

namespace fs = std::filesystem;

// Starts the game through the shell with given arguments, then judges it by its exit code, its
// printed text and the files it leaves. Each test goes through run, which waits for the process to
// end, so files may be read as soon as it returns. The Cli fixture gives every test a folder of
// its own for saves, inputs and results, and base builds the options of an ordinary headless run
// in it. Refused arguments are expected to give exit code 2 and exactly one line, which the tests
// check by counting newlines.
struct Result {
  int code = -1;
  std::string out;  // stdout and stderr together
};

// Runs the game with these arguments (or, with binary_first false, this
// whole command line) and collects what it printed.
Result run(const std::string& args, bool binary_first = true) {
  // The shell splits this string, so '' in an argument passes an empty value and a path with
  // spaces would fall apart. The redirection comes last and therefore covers the whole command.
  std::string cmd = (binary_first ? std::string(SCRAPDIVE_BINARY) + " " : std::string()) + args + " 2>&1";
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  // Output is read to its end before pclose; a process still writing could otherwise block on a
  // full pipe or be cut short.
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int status = pclose(p);
  // pclose gives a wait status, not an exit code, so it must be unpacked. A command ended by a
  // signal gives -1, as does a failed popen, and neither can pass for the expected 0 or 2.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A file that cannot be opened gives an empty string, so a missing dump shows up as a failed
// search in the caller.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The folder has a random number in its name, so test processes running side by side do not share
// saves. It is made in SetUp and removed with all it holds in TearDown.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("scrapdive-cli-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // A function and not a constant, because dir has no value until SetUp has run. The fixed seed
  // gives each run the same start.
  std::string base() const { return "--headless --save-dir " + dir.string() + " --seed 3"; }
  fs::path dir;
};

TEST_F(Cli, ScreenshotAndDump) {
  fs::path png = dir / "f.png", dump = dir / "d.json";
  Result r = run(base() + " --frames 60 --screenshot 30:" + png.string() + " --dump " + dump.string());
  ASSERT_EQ(r.code, 0) << r.out;

  rt::Image img;
  // Zero for both sizes asks for no scaling, so the size checked below is the one the picture was
  // written with.
  ASSERT_TRUE(rt::load_image(png, 0, 0, img));
  EXPECT_EQ(img.w, 1280);
  EXPECT_EQ(img.h, 720);

  std::string j = slurp(dump);
  // The keys are compared as text, so the spaces and the order inside the view object are part of
  // what is checked.
  for (const char* key : {"\"frame\": 60", "\"room_frame\": 60", "\"view\": {\"x\": 0, \"y\": 0, \"w\": 1280, \"h\": 720}",
                          "\"globals\": {", "\"mission_current\": 1", "\"language\": \"en\"", "\"instances\": {",
                          "\"master\": 1", "\"sounds_playing\": ["})
    EXPECT_NE(j.find(key), std::string::npos) << key << "\n" << j;
  EXPECT_TRUE(fs::exists(dir / "scores.ini"));
  EXPECT_TRUE(fs::exists(dir / "achievements.ini"));
}

TEST_F(Cli, DisplaySizesTheView) {
  struct Case {
    const char* display;
    const char* view;
  } cases[] = {{"1920x1080", "\"w\": 1280, \"h\": 720"}, {"2560x1600", "\"w\": 1280, \"h\": 800"},
               {"1024x768", "\"w\": 1024, \"h\": 768"},  {"2340x1080", "\"w\": 1387, \"h\": 640"},
               {"800x480", "\"w\": 1067, \"h\": 640"},   {"1280x800", "\"w\": 1280, \"h\": 800"}};
  // The view keeps the display's shape with a height from 640 to 800, and the width is rounded:
  // for 2340x1080 it is 640 * 2340 / 1080 = 1386.67, so 1387.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    fs::path dump = dir / "d.json";
    Result r = run(base() + " --frames 2 --display " + c.display + " --dump " + dump.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(slurp(dump).find(c.view), std::string::npos) << slurp(dump).substr(0, 200);
  }
}

TEST_F(Cli, DisplaySizesAtTheEdgesOfTheRangeGiveWholeViews) {
  struct Case {
    const char* display;
    const char* view;
  } cases[] = {{"2560x640", "\"w\": 2560, \"h\": 640"}, {"4000x1000", "\"w\": 2560, \"h\": 640"},
               {"640x2560", "\"w\": 200, \"h\": 800"},  {"1x4", "\"w\": 160, \"h\": 640"},
               {"1x1", "\"w\": 640, \"h\": 640"}};
  // The first four are exactly 4:1 or 1:4 and must still be accepted. 640x2560 gives 800 / 4 = 200
  // across, and 1x4 is raised to a height of 640, so 160 across. The screenshot shows that such
  // narrow views can be drawn too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    fs::path dump = dir / "d.json", png = dir / "f.png";
    Result r = run(base() + " --frames 2 --display " + c.display + " --dump " + dump.string() + " --screenshot 1:" +
                   png.string());
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(slurp(dump).find(c.view), std::string::npos) << slurp(dump).substr(0, 200);
    EXPECT_TRUE(fs::exists(png));
  }
}

TEST_F(Cli, DisplayOutsideWhatScreensHaveIsRefused) {
  // 4001x1000 is one pixel past the accepted 4000x1000. 16385x8000 is only about 2:1, so it is its
  // size and not its shape that is refused.
  for (const char* display : {"1x5000", "16384x1", "4001x1000", "1000x4001", "0x720", "1280x0", "16385x8000"}) {
    SCOPED_TRACE(display);
    Result r = run("--save-dir " + dir.string() + " --headless --frames 5 --display " + display);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("--display"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1:4 to 4:1"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
  Result help = run("--help");
  EXPECT_NE(help.out.find("1:4 to 4:1"), std::string::npos) << "the bound is named in the help";
}

TEST_F(Cli, ScriptedInputReachesTheGame) {
  fs::path in = dir / "in.txt", png = dir / "f.png";
  // Down and up in frame 5 make a tap within a single frame; the second touch is held from frame
  // 10 to 14 and moves in between. An up carries no position.
  std::ofstream(in) << "# a tap and a held touch\n5 down 100 200\n5 up\n10 down 300 300\n12 move 310 300\n14 up\n";
  Result r = run(base() + " --frames 20 --input " + in.string() + " --screenshot 19:" + png.string());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(fs::exists(png));
}

TEST_F(Cli, BadUsageIsOneLineAndExitCodeTwo) {
  fs::path in = dir / "bad.txt";
  std::ofstream(in) << "0 down 1 2\n3 jump 4 5\n";
  struct Case {
    std::string args;
    std::string says;
  } cases[] = {
      {"--bogus", "unknown option"},
      {"--headless", "--frames"},
      {"--headless --frames 0", "--frames"},
      {"--headless --frames x", "--frames"},
      {"--headless --frames 5 --display 12x", "--display"},
      {"--headless --frames 5 --lang swedish", "--lang"},
      {"--headless --frames 5 --seed -1", "--seed"},
      {"--headless --frames 5 --screenshot nope", "--screenshot"},
      {"--headless --frames 5 --input " + in.string(), "line 2"},
      {"--headless --frames 5 --input " + (dir / "missing.txt").string(), "cannot read"},
      {"--frames", "needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The save folder goes first so that the last case really ends with --frames and has no word
    // after it to take as a value.
    Result r = run("--save-dir " + dir.string() + " " + c.args);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST_F(Cli, HelpListsEveryOption) {
  Result r = run("--help");
  EXPECT_EQ(r.code, 0);
  for (const char* opt : {"--headless", "--frames", "--input", "--screenshot", "--dump", "--save-dir", "--display",
                          "--lang", "--seed", "--data"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST_F(Cli, ScreenshotOfAFrameNeverReachedFails) {
  Result r = run(base() + " --frames 3 --screenshot 10:" + (dir / "late.png").string());
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.out.find("never reached"), std::string::npos) << r.out;
}

// Paths the game cannot use are bad values: one line, exit code 2, before
// anything is played. Read-only and unreadable are decided by the mode bits,
// so the cases hold for a superuser too.
TEST_F(Cli, UnusablePathsAreBadValues) {
  fs::path file = dir / "file.txt", locked = dir / "locked", empty = dir / "empty", bad_table = dir / "bad_table";
  std::ofstream(file) << "x";
  fs::create_directories(locked);
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  fs::create_directories(empty);
  fs::create_directories(bad_table);
  std::ofstream(bad_table / "assets.ini") << "[sprite big]\nwidth=1000000000\nheight=10\nframes=3\n";
  fs::path unreadable = dir / "unreadable.txt", readonly = dir / "readonly.json", big = dir / "big.txt";
  std::ofstream(unreadable) << "0 down 1 1\n";
  ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
  std::ofstream(readonly) << "{}";
  ASSERT_EQ(::chmod(readonly.c_str(), 0444), 0);
  {
    std::ofstream out(big);
    // The line is 11 bytes and 4 MB is 4194304, which divides to 381300. The loop includes that
    // number, so it writes 381301 lines or 4194311 bytes, 7 over the bound.
    std::string line = "0 move 1 1\n";
    for (size_t n = 0; n <= (4u << 20) / line.size(); ++n) out << line;
  }
  fs::path pipe = dir / "pipe";
  // Opening a pipe for reading waits for a writer, and none ever comes, so the kind of file has to
  // be known before it is opened.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // A folder that does not exist yet, used by the cases that are not about --save-dir. It lets the
  // last check tell whether any game wrote its scores.
  const std::string saves = " --save-dir " + (dir / "saves").string();
  struct Case {
    std::string args;
    std::string says;
  } cases[] = {
      {"--save-dir ''", "--save-dir"},
      {"--save-dir " + file.string(), "not a folder"},
      {"--save-dir " + (file / "inside").string(), "cannot be made"},
      {"--save-dir " + locked.string(), "read-only"},
      {"--input ''" + saves, "--input"},
      {"--input " + dir.string() + saves, "folder"},
      {"--input /dev/zero" + saves, "not a regular file"},
      {"--input " + pipe.string() + saves, "not a regular file"},
      {"--input " + unreadable.string() + saves, "--input"},
      {"--input " + big.string() + saves, "larger than 4 MB"},
      {"--dump ''" + saves, "--dump"},
      {"--dump " + dir.string() + saves, "folder"},
      {"--dump " + (dir / "missing" / "d.json").string() + saves, "--dump"},
      {"--dump " + readonly.string() + saves, "read-only"},
      {"--dump " + (locked / "d.json").string() + saves, "not writable"},
      {"--data ''" + saves, "--data"},
      {"--data " + file.string() + saves, "not a folder"},
      {"--data " + empty.string() + saves, "not a data folder"},
      {"--data " + bad_table.string() + saves, "width must be a whole number from 0 to 8192"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // A run that hangs on the pipe or on the endless /dev/zero is ended after 60 seconds, and
    // timeout then exits with 124, which fails the check for 2.
    Result r = run("timeout 60 " + std::string(SCRAPDIVE_BINARY) + " --headless --frames 5 " + c.args, false);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
  ::chmod(locked.c_str(), 0755);
  EXPECT_FALSE(fs::exists(dir / "saves" / "scores.ini")) << "nothing was played";
}

// A bad line is quoted short, with its control characters escaped.
TEST_F(Cli, ABadInputLineIsQuotedShortAndEscaped) {
  fs::path in = dir / "bad.txt";
  std::string line = "7 \x1b[2J\x07";
  // One megabyte stays under the bound of the input file, so it is the line that is refused and
  // not the file.
  line += std::string(1 << 20, 'z');
  std::ofstream(in, std::ios::binary) << "0 down 1 2\n" << line << "\n";
  Result r = run(base() + " --frames 5 --input " + in.string());
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  EXPECT_LT(r.out.size(), 400u) << r.out.substr(0, 400);
  EXPECT_NE(r.out.find("line 2"), std::string::npos) << r.out.substr(0, 400);
  EXPECT_NE(r.out.find("\\x1B[2J\\x07"), std::string::npos) << r.out.substr(0, 400);
  // The last character is left out because it is the newline that ends the message. The cast keeps
  // bytes above 0x7F from counting as negative.
  for (char c : r.out.substr(0, r.out.size() - 1)) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control character";
}

TEST_F(Cli, HelpNamesTheBoundOfTheInputFile) {
  Result r = run("--help");
  EXPECT_NE(r.out.find("at most 4 MB"), std::string::npos) << r.out;
}

// A save that fails in play is reported once, with the file and the reason,
// and the game plays on.
TEST_F(Cli, ASaveThatFailsInPlayIsReportedOnceAndTheGamePlaysOn) {
  fs::create_directories(dir / "scores.ini");  // a folder in the file's place
  std::ofstream(dir / "achievements.ini") << "[achievements]\nachievement_aquatic=1\n";
  ASSERT_EQ(::chmod((dir / "achievements.ini").c_str(), 0444), 0);
  fs::path dump = dir / "d.json";
  Result r = run(base() + " --frames 400 --dump " + dump.string());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(fs::exists(dump));
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Two files fail, so two lines in all: a second report of either one would make three.
  ASSERT_EQ(lines.size(), 2u) << r.out;
  int scores = 0, achievements = 0;
  for (const std::string& l : lines) {
    EXPECT_NE(l.find("cannot save"), std::string::npos) << l;
    // The file and its own reason must stand on the same line, so mixed-up reasons are not
    // counted.
    if (l.find("scores.ini") != std::string::npos && l.find("folder") != std::string::npos) ++scores;
    if (l.find("achievements.ini") != std::string::npos && l.find("read-only") != std::string::npos) ++achievements;
  }
  EXPECT_EQ(scores, 1) << r.out;
  EXPECT_EQ(achievements, 1) << r.out;
  EXPECT_EQ(slurp(dir / "achievements.ini"), "[achievements]\nachievement_aquatic=1\n");
}

}  // namespace
