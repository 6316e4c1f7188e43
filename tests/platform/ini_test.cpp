// INI files: numbers read with a default, numbers written back in their
// plain form, the rest of the file kept, and saves that never leave a
// half-written or overwritten unreadable file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fixture.hpp"
#include "rt/files.hpp"
#include "rt/ini.hpp"

namespace {

namespace fs = std::filesystem;
using fixture::read_text;
using fixture::write_text;

// The value text of `key` in the file text: what follows the first '=' on
// the key's first line, trimmed.
std::string value_text(const std::string& file, const std::string& key) {
  // Sections are not tracked, so a key name must occur once in the file for the answer to be
  // clear. With "[sound]\nmusic=1\n" and key "music", the first line has no '=' and is passed
  // over, and the second gives "1".
  size_t pos = 0;
  while (pos < file.size()) {
    size_t end = file.find('\n', pos);
    // The last line may lack its newline. The length is then npos, and substr takes everything up
    // to the end of the text.
    std::string l = file.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    size_t eq = l.find('=');
    if (eq != std::string::npos) {
      // Only spaces behind the key are cut off below. An indented key keeps its leading spaces and
      // does not match.
      std::string k = l.substr(0, eq);
      while (!k.empty() && k.back() == ' ') k.pop_back();
      if (k == key) {
        // The split is at the first '=', so any later '=' stays in the value. A '\r' from a
        // Windows line end is trimmed off the back along with the spaces.
        std::string v = l.substr(eq + 1);
        while (!v.empty() && (v.front() == ' ')) v.erase(v.begin());
        while (!v.empty() && (v.back() == ' ' || v.back() == '\r')) v.pop_back();
        return v;
      }
    }
    // A last line without a newline ends the search here. Going on would compute npos + 1, which
    // wraps to 0, and start over from the top forever.
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  // The marker names the key, so a failed comparison shows which one is absent and cannot be
  // confused with a key whose value is empty.
  return "<no " + key + ">";
}

// Clears the save hook whatever the test does.
struct HookGuard {
  // The hook belongs to the class, not to one IniFile, so it outlives the test that sets it. The
  // lambdas installed below capture locals by reference, and a later save would call into a dead
  // stack frame. A destructor also runs when an ASSERT leaves the test early.
  ~HookGuard() { rt::IniFile::before_rename_hook() = nullptr; }
};

// Four ways of not finding a value are told apart from a real hit: no file, no section, no key,
// and a missing key read as text. The default -1 differs from the stored 42, so a default can't
// pass for a read value.
TEST(Ini, MissingFileSectionOrKeyGivesTheDefault) {
  fixture::TempDir dir;
  write_text(dir / "a.ini", "[scores]\nbest=42\n");
  rt::IniFile missing(dir / "none.ini");
  EXPECT_FALSE(missing.loaded());
  EXPECT_EQ(missing.read_number("scores", "best", -1), -1);
  rt::IniFile f(dir / "a.ini");
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.read_number("scores", "best", -1), 42);
  EXPECT_EQ(f.read_number("other", "best", -1), -1);
  EXPECT_EQ(f.read_number("scores", "worst", -1), -1);
  EXPECT_EQ(f.read_string("scores", "worst", "dflt"), "dflt");
  EXPECT_FALSE(fs::exists(dir / "none.ini")) << "reading never creates a file";
}

// A number counts only if the whole trimmed value is one finite decimal. " 7 " gives 7, but
// "12abc" is not cut down to 12, and "1e999" is refused because it overflows a double.
TEST(Ini, OnlyFiniteDecimalNumbersAreRead) {
  const struct {
    const char* text;
    double value;  // NaN: the default is returned
  } cases[] = {
      {"abc", NAN},  {"nan", NAN},  {"inf", NAN},     {"-inf", NAN}, {"0x10", NAN}, {"1.2.3", NAN},
      {"", NAN},     {"12abc", NAN}, {"1e999", NAN},  {"e5", NAN},   {".", NAN},    {"- 5", NAN},
      {"12", 12},    {"-0.5", -0.5}, {"1e3", 1000},   {"+4", 4},     {" 7 ", 7},
      {"1200", 1200},
  };
  fixture::TempDir dir;
  std::string text = "[s]\n";
  // Each text gets a key of its own, k0, k1 and so on, so a single file holds all the cases and a
  // bad value must not disturb its neighbours.
  for (size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + "=" + cases[i].text + "\n";
  write_text(dir / "n.ini", text);
  rt::IniFile f(dir / "n.ini");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string("value \"") + cases[i].text + "\"");
    double got = f.read_number("s", "k" + std::to_string(i), -77);
    // NaN never equals itself, so it can't be the expected value in EXPECT_EQ. It only marks the
    // rows where the default must come back, and -77 is used because no row holds it as a number.
    EXPECT_EQ(got, std::isnan(cases[i].value) ? -77 : cases[i].value);
  }
}

// Two demands meet here: the text must be the short form a person would type, and it must still
// give back the identical double. For 1.0 / 3 that takes sixteen digits, while 0.1 must not grow
// into a long tail.
TEST(Ini, NumbersAreWrittenInTheirPlainFormAndReadBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1200, "1200"}, {0.5, "0.5"}, {-3, "-3"}, {0, "0"}, {-0.0, "0"}, {0.1, "0.1"},
      {123456789012, "123456789012"}, {1.0 / 3, "0.3333333333333333"}, {-2.75, "-2.75"},
  };
  fixture::TempDir dir;
  {
    rt::IniFile f(dir / "w.ini");
    // Negative zero is among the values and must be written as "0". The read-back check still
    // holds for it, since 0 == -0.0.
    for (size_t i = 0; i < std::size(cases); ++i) f.write_number("s", "k" + std::to_string(i), cases[i].value);
    ASSERT_TRUE(f.save());
  }
  std::string file = read_text(dir / "w.ini");
  rt::IniFile back(dir / "w.ini");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    std::string key = "k" + std::to_string(i);
    // The raw text is compared as well as the number, because "1200.0" would read back as 1200 and
    // go unnoticed by the next check.
    EXPECT_EQ(value_text(file, key), cases[i].text);
    EXPECT_EQ(back.read_number("s", key, -1), cases[i].value);
  }
}

// One write changes a key that exists and one adds a key that doesn't, so both the replacing and
// the inserting path run in the same save.
TEST(Ini, AWriteKeepsOtherKeysCommentsAndTheirOrder) {
  fixture::TempDir dir;
  write_text(dir / "k.ini",
             "; settings of the game\n"
             "[sound]\n"
             "music=1\n"
             "; how loud the effects are\n"
             "effects=0.5\n"
             "voice=1\n"
             "\n"
             "[screen]\n"
             "shake=1\n");
  {
    rt::IniFile f(dir / "k.ini");
    f.write_number("sound", "effects", 0.25);
    // The section [screen] has no zoom yet. The list below expects the new key after shake, the
    // section's last key.
    f.write_number("screen", "zoom", 2);
    ASSERT_TRUE(f.save());
  }
  std::string t = read_text(dir / "k.ini");
  const char* in_order[] = {"; settings of the game", "[sound]", "music", "; how loud the effects are", "effects",
                            "voice", "[screen]", "shake", "zoom"};
  size_t at = 0;
  for (const char* piece : in_order) {
    // Each search starts where the previous piece was found, so a piece that has moved ahead of
    // that point is not found and reported as out of order.
    size_t found = t.find(piece, at);
    EXPECT_NE(found, std::string::npos) << "\"" << piece << "\" missing or out of order in:\n" << t;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(value_text(t, "effects"), "0.25");
  EXPECT_EQ(value_text(t, "music"), "1");
  EXPECT_EQ(value_text(t, "zoom"), "2");
}

// Reading and writing must agree on which of the repeated lines counts. Here k=1 counts and k=2 is
// ignored.
TEST(Ini, TheFirstOfARepeatedKeyWins) {
  fixture::TempDir dir;
  write_text(dir / "r.ini", "[s]\nk=1\nother=5\nk=2\n");
  rt::IniFile f(dir / "r.ini");
  EXPECT_EQ(f.read_number("s", "k", -1), 1);
  // If the write changed the second k instead, the next read would still find the first one and
  // return 1.
  f.write_number("s", "k", 3);
  EXPECT_EQ(f.read_number("s", "k", -1), 3);
  ASSERT_TRUE(f.save());
  // A new object reads from the disk, so this checks the saved text and not the values f holds in
  // memory.
  rt::IniFile back(dir / "r.ini");
  EXPECT_EQ(back.read_number("s", "k", -1), 3);
  EXPECT_EQ(back.read_number("s", "other", -1), 5);
}

// The hook runs when the temporary file has been written but has not yet taken the old file's
// place. Returning false there makes the save fail at its last step, the point at which a leftover
// file or a damaged original would show.
TEST(Ini, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
  HookGuard guard;
  fixture::TempDir dir;
  const std::string old = "[s]\nk=1\n; keep me\nj=2\n";
  write_text(dir / "f.ini", old);
  rt::IniFile f(dir / "f.ini");
  f.write_number("s", "k", 9);
  bool tmp_seen = false;
  rt::IniFile::before_rename_hook() = [&](const fs::path& tmp) {
    tmp_seen = fs::exists(tmp);
    return false;
  };
  EXPECT_FALSE(f.save());
  EXPECT_TRUE(tmp_seen) << "the new text is written to a temporary file first";
  EXPECT_EQ(read_text(dir / "f.ini"), old);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  // The folder may hold exactly one name. No sorting is needed, since a second entry fails the
  // comparison in either order.
  EXPECT_EQ(names, std::vector<std::string>{"f.ini"});

  // Nothing was lost: the next save writes the change.
  rt::IniFile::before_rename_hook() = nullptr;
  // The same object is saved again on purpose: it must still know that k=9 is unsaved. A newly
  // opened one would have read k=1 and had nothing to write.
  EXPECT_TRUE(f.save());
  EXPECT_EQ(rt::IniFile(dir / "f.ini").read_number("s", "k", -1), 9);
}

// Also for a superuser, who may read any file: the mode bits decide.
TEST(Ini, AFileThatCannotBeReadIsNeverWrittenOver) {
  fixture::TempDir dir;
  const std::string old = "[s]\nk=1\n";
  fs::path p = dir / "locked.ini";
  write_text(p, old);
  // Mode 0 takes away every read and write bit, so the file exists but can't be loaded. That must
  // not be treated like a missing file, which a save may create.
  ASSERT_EQ(::chmod(p.c_str(), 0), 0);
  {
    rt::IniFile f(p);
    EXPECT_FALSE(f.readable());
    EXPECT_EQ(f.read_number("s", "k", -1), -1);
    f.write_number("s", "k", 5);
    EXPECT_EQ(f.read_number("s", "k", -1), 5) << "the game goes on with the value in memory";
    // Saving now would write a file holding only k=5, and whatever else the unread file contained
    // would be lost.
    EXPECT_FALSE(f.save());
  }
  // The read bit has to come back first, or read_text could not open the file for an ordinary
  // user.
  ASSERT_EQ(::chmod(p.c_str(), 0644), 0);
  EXPECT_EQ(read_text(p), old);
  EXPECT_FALSE(fs::exists(dir / "locked.ini.tmp"));
}

// Quotes are removed only as a pair, one from each end, and only once. `""Play""` becomes
// `"Play"`, a lone quote at either end stays, and `""` becomes the empty text. Spaces inside the
// quotes survive the trimming of the value.
TEST(Ini, LanguageReadsStripOnePairOfQuotes) {
  const struct {
    const char* raw;
    const char* stripped;
  } cases[] = {
      {"\"Play\"", "Play"},
      {"\"\"Play\"\"", "\"Play\""},
      {"Play", "Play"},
      {"\"Play", "\"Play"},
      {"Play\"", "Play\""},
      {"\"  two  spaces  \"", "  two  spaces  "},
      {"\"Sp\xC3\xA5ret\"", "Sp\xC3\xA5ret"},
      {"\"\"", ""},
  };
  fixture::TempDir dir;
  std::string text = "[en]\n";
  for (size_t i = 0; i < std::size(cases); ++i) text += "t" + std::to_string(i) + "=" + cases[i].raw + "\n";
  write_text(dir / "lang.ini", text);
  rt::IniFile strip(dir / "lang.ini", rt::IniFile::Quotes::strip);
  // Without the second argument quotes are ordinary characters, so the same file must give every
  // raw text back unchanged.
  rt::IniFile keep(dir / "lang.ini");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].raw);
    std::string key = "t" + std::to_string(i);
    EXPECT_EQ(strip.read_string("en", key, "?"), cases[i].stripped);
    EXPECT_EQ(keep.read_string("en", key, "?"), cases[i].raw);
  }
}

TEST(Ini, AByteOrderMarkAtTheStartIsIgnored) {
  fixture::TempDir dir;
  // The mark is the three bytes EF BB BF in front of "[s]". Taken as part of the line, they would
  // hide the section header, and k would not be found under s.
  write_text(dir / "bom.ini", "\xEF\xBB\xBF[s]\nk=5\n");
  rt::IniFile f(dir / "bom.ini");
  EXPECT_EQ(f.read_number("s", "k", -1), 5);
  // Adding a key forces a real save, which shows that the section is still recognised once the
  // file has been written again.
  f.write_number("s", "j", 6);
  ASSERT_TRUE(f.save());
  rt::IniFile back(dir / "bom.ini");
  EXPECT_EQ(back.read_number("s", "k", -1), 5);
  EXPECT_EQ(back.read_number("s", "j", -1), 6);
}

TEST(Ini, SavingWithoutChangesWritesNothing) {
  fixture::TempDir dir;
  const std::string old = "[s]\nk=1\n";
  write_text(dir / "u.ini", old);
  rt::IniFile f(dir / "u.ini");
  // Writing a value equal to the stored one must not count as a change, and save still reports
  // success when there is nothing to do.
  f.write_number("s", "k", 1);  // the same value
  EXPECT_TRUE(f.save());
  EXPECT_EQ(read_text(dir / "u.ini"), old) << "byte for byte: the file was not rewritten";
}

// Every damaged form in which keys can still be read: a NUL byte anywhere,
// or a UTF-16 file, hides no key after it, and a save writes them all back.
TEST(Ini, NoUnreadableByteHidesTheKeysAfterItAndASaveKeepsThemAll) {
  using namespace std::string_literals;
  // Builds UTF-16 from ASCII: a byte order mark, then each character next to a zero byte. 'm'
  // becomes 00 6D with the big end first and 6D 00 otherwise. Characters beyond ASCII would come
  // out wrong.
  auto utf16 = [](const std::string& ascii, bool big_endian) {
    std::string out = big_endian ? "\xFE\xFF"s : "\xFF\xFE"s;
    // The braces matter: they make a string of two characters. With parentheses the first argument
    // would be a count, and std::string('\0', c) would be empty.
    for (char c : ascii) out += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
  };
  const std::string keys = "[misc]\nmission=7\n[sound]\nsound_on=0\n";
  const struct {
    const char* what;
    // A std::string, built from literals with the s suffix, keeps its length. A const char* would
    // be cut at the first NUL, and the damage under test would never reach the file.
    std::string text;
  } cases[] = {
      {"a NUL ending a line", "[misc]\nmission=7\0\n[sound]\nsound_on=0\n"s},
      {"a NUL inside a comment", "; note\0 more\n[misc]\nmission=7\n[sound]\nsound_on=0\n"s},
      {"a line of NULs", "[misc]\nmission=7\n"s + std::string(64, '\0') + "\n[sound]\nsound_on=0\n"s},
      {"a NUL for a line end", "[misc]\nmission=7\0[sound]\0sound_on=0\0"s},
      {"NULs at the start", "\0\0\0[misc]\nmission=7\n[sound]\nsound_on=0\n"s},
      {"UTF-16, little end first", utf16(keys, false)},
      {"UTF-16, big end first", utf16(keys, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::TempDir dir;
    write_text(dir / "s.ini", c.text);
    {
      rt::IniFile f(dir / "s.ini");
      EXPECT_EQ(f.read_number("misc", "mission", -1), 7);
      EXPECT_EQ(f.read_number("sound", "sound_on", -1), 0);
      // A new key makes the save rewrite the file. Without a change nothing would be written, and
      // the checks on the reread file would prove nothing.
      f.write_number("misc", "color_scheme", 3);
      ASSERT_TRUE(f.save());
    }
    rt::IniFile back(dir / "s.ini");
    EXPECT_EQ(back.read_number("misc", "mission", -1), 7) << read_text(dir / "s.ini");
    EXPECT_EQ(back.read_number("sound", "sound_on", -1), 0);
    EXPECT_EQ(back.read_number("misc", "color_scheme", -1), 3);
  }
}

// A section line that lost its closing bracket takes no key after it along:
// they stay readable where they stand, and a save keeps every one.
TEST(Ini, ASectionLineWithoutItsBracketHidesNoKey) {
  // The line "[broken" opens no section, so j=2 still belongs to [a], the last section that was
  // opened properly, and [b] starts as usual.
  fixture::TempDir dir;
  write_text(dir / "s.ini", "[a]\nk=1\n[broken\nj=2\n[b]\nm=3\n");
  {
    rt::IniFile f(dir / "s.ini");
    EXPECT_EQ(f.read_number("a", "j", -1), 2);
    EXPECT_EQ(f.read_number("b", "m", -1), 3);
    // The write goes to [b], away from the damaged line, to show that a save carries that line and
    // its neighbours along untouched.
    f.write_number("b", "n", 4);
    ASSERT_TRUE(f.save());
  }
  rt::IniFile back(dir / "s.ini");
  EXPECT_EQ(back.read_number("a", "k", -1), 1);
  EXPECT_EQ(back.read_number("a", "j", -1), 2) << read_text(dir / "s.ini");
  EXPECT_EQ(back.read_number("b", "m", -1), 3);
  EXPECT_EQ(back.read_number("b", "n", -1), 4);
  EXPECT_NE(read_text(dir / "s.ini").find("broken"), std::string::npos) << "the damaged line is kept as it was";
}

// Names in the folder of a save that has just been written.
std::vector<std::string> names_in(const fs::path& dir) {
  // A directory is listed in no fixed order, so the names are sorted. Callers can then compare the
  // whole list, which also catches a file that should not be there.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What stands at the old fixed temporary name, or anything at all, never
// decides where a save goes: each save writes a new file of its own.
TEST(Ini, TheTemporaryFileIsNewEveryTimeAndNeverFollowsALink) {
  HookGuard guard;
  fixture::TempDir dir;
  fixture::TempDir elsewhere;
  const fs::path target = elsewhere / "target.txt";
  write_text(target, "untouched");
  write_text(dir / "f.ini", "[s]\nk=1\n");
  // The link leads from the old temporary name to a file in another folder. A save that opened
  // that name for writing would overwrite the target.
  fs::create_symlink(target, dir / "f.ini.tmp");
  std::vector<fs::path> temporaries;
  rt::IniFile::before_rename_hook() = [&](const fs::path& tmp) {
    temporaries.push_back(tmp);
    struct stat st {};
    // lstat describes the entry itself. stat would follow a link and report the regular file
    // behind it, so the next check could not tell the two apart.
    EXPECT_EQ(::lstat(tmp.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "a file of its own, not a link";
    EXPECT_EQ(tmp.parent_path(), dir.path()) << "in the save's own folder, so the rename is atomic";
    return true;
  };
  // Each round opens the file afresh and writes a value it doesn't hold yet, 2, 3 and then 4, so
  // all three saves have a change to write and reach the hook.
  for (int v = 2; v <= 4; ++v) {
    rt::IniFile f(dir / "f.ini");
    f.write_number("s", "k", v);
    ASSERT_TRUE(f.save()) << f.error();
  }
  EXPECT_EQ(read_text(target), "untouched");
  EXPECT_TRUE(fs::is_symlink(dir / "f.ini.tmp")) << "a stranger's link is left alone";
  EXPECT_FALSE(fs::is_symlink(dir / "f.ini"));
  EXPECT_EQ(rt::IniFile(dir / "f.ini").read_number("s", "k", -1), 4);
  // This must be an ASSERT, because the lines below index the vector.
  ASSERT_EQ(temporaries.size(), 3u);
  EXPECT_NE(temporaries[0], temporaries[1]);
  EXPECT_NE(temporaries[1], temporaries[2]);
  for (const fs::path& t : temporaries) EXPECT_NE(t.filename(), "f.ini.tmp");
}

TEST(Ini, AFolderAtTheOldTemporaryNameBlocksNothing) {
  fixture::TempDir dir;
  // A folder can't be opened for writing or replaced by a plain file, so a save that depended on
  // this name would fail each time.
  fs::create_directory(dir / "f.ini.tmp");
  // The first round creates f.ini, which doesn't exist yet, and the second replaces it.
  for (int v = 1; v <= 2; ++v) {
    rt::IniFile f(dir / "f.ini");
    f.write_number("s", "k", v);
    ASSERT_TRUE(f.save()) << f.error();
  }
  EXPECT_EQ(rt::IniFile(dir / "f.ini").read_number("s", "k", -1), 2);
}

// A save file that is itself a link is read through it and replaced by a
// file of its own: the link's target is never written.
TEST(Ini, ASaveFileThatIsALinkIsReplacedNotWrittenThrough) {
  fixture::TempDir dir;
  fixture::TempDir elsewhere;
  write_text(elsewhere / "real.ini", "[s]\nk=1\nkeep=5\n");
  fs::create_symlink(elsewhere / "real.ini", dir / "f.ini");
  rt::IniFile f(dir / "f.ini");
  EXPECT_EQ(f.read_number("s", "k", -1), 1);
  f.write_number("s", "k", 2);
  // Renaming onto a link replaces the link itself and leaves the file it points to alone. That is
  // why the target keeps its text and f.ini turns into a regular file.
  ASSERT_TRUE(f.save()) << f.error();
  EXPECT_EQ(read_text(elsewhere / "real.ini"), "[s]\nk=1\nkeep=5\n");
  EXPECT_FALSE(fs::is_symlink(dir / "f.ini"));
  rt::IniFile back(dir / "f.ini");
  EXPECT_EQ(back.read_number("s", "k", -1), 2);
  // The value came in through the link and must be part of the new file, although only k was
  // changed.
  EXPECT_EQ(back.read_number("s", "keep", -1), 5);
}

TEST(Ini, ASaveKeepsTheFilesPermissions) {
  // A newly created file gets its bits from the creating call and the umask, not from the file it
  // replaces. The modes differ in their group bits, so one fixed mode for every save would fail. A
  // failure shows the mode in decimal, 0600 as 384.
  for (unsigned mode : {0600u, 0640u, 0664u}) {
    SCOPED_TRACE(mode);
    fixture::TempDir dir;
    write_text(dir / "f.ini", "[s]\nk=1\n");
    ASSERT_EQ(::chmod((dir / "f.ini").c_str(), mode), 0);
    rt::IniFile f(dir / "f.ini");
    f.write_number("s", "k", 2);
    ASSERT_TRUE(f.save()) << f.error();
    struct stat st {};
    ASSERT_EQ(::stat((dir / "f.ini").c_str(), &st), 0);
    // The mask drops the file type, which st_mode holds above the permission bits.
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

// The mode bits decide, also for a superuser: a read-only file or folder is
// not replaced, the failure says why, and no temporary file is left.
TEST(Ini, AReadOnlyFileOrFolderIsNotReplaced) {
  HookGuard guard;
  bool renamed = false;
  // The hook notes the call and returns true, so it would let a rename go ahead. The flag must
  // still be false at the end: both saves have to be refused before that step.
  rt::IniFile::before_rename_hook() = [&](const fs::path&) { return renamed = true; };
  {
    fixture::TempDir dir;
    const std::string old = "[s]\nk=1\n";
    write_text(dir / "f.ini", old);
    // A rename needs write permission on the folder, not on the file it replaces. The system alone
    // would let this save through, so the file's own mode has to be looked at.
    ASSERT_EQ(::chmod((dir / "f.ini").c_str(), 0444), 0);
    rt::IniFile f(dir / "f.ini");
    EXPECT_EQ(f.read_number("s", "k", -1), 1);
    f.write_number("s", "k", 2);
    EXPECT_FALSE(f.save());
    EXPECT_NE(f.error().find("read-only"), std::string::npos) << f.error();
    EXPECT_EQ(read_text(dir / "f.ini"), old);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"f.ini"});
    struct stat st {};
    ASSERT_EQ(::stat((dir / "f.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
  }
  {
    fixture::TempDir dir;
    fs::create_directory(dir / "saves");
    write_text(dir / "saves" / "f.ini", "[s]\nk=1\n");
    ASSERT_EQ(::chmod((dir / "saves").c_str(), 0555), 0);
    rt::IniFile f(dir / "saves" / "f.ini");
    f.write_number("s", "k", 2);
    EXPECT_FALSE(f.save());
    EXPECT_NE(f.error().find("read-only"), std::string::npos) << f.error();
    // Deleting f.ini needs write permission on its folder, so the mode is restored before the
    // temporary folder goes out of scope.
    ASSERT_EQ(::chmod((dir / "saves").c_str(), 0755), 0);
    EXPECT_EQ(names_in(dir / "saves"), std::vector<std::string>{"f.ini"});
    EXPECT_EQ(rt::IniFile(dir / "saves" / "f.ini").read_number("s", "k", -1), 1);
  }
  EXPECT_FALSE(renamed);
}

TEST(Ini, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  fixture::TempDir dir;
  fs::create_directory(dir / "folder.ini");
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. Such a wait would show as a test that hangs.
  ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0644), 0);
  for (const char* name : {"folder.ini", "pipe.ini"}) {
    SCOPED_TRACE(name);
    rt::IniFile f(dir / name);  // a pipe with no writer must not block the read
    EXPECT_FALSE(f.readable());
    f.write_number("s", "k", 2);
    EXPECT_FALSE(f.save());
    EXPECT_FALSE(f.error().empty());
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.ini"));
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"folder.ini", "pipe.ini"}));
}

TEST(Ini, WhatAnInterruptedSaveLeftIsClearedAway) {
  fixture::TempDir dir;
  fixture::TempDir elsewhere;
  write_text(elsewhere / "target.txt", "untouched");
  write_text(dir / "f.ini", "[s]\nk=1\n");
  // The leftover names are the old fixed one, and that name followed by '-' and six characters.
  // "Ab12Cd", "link00" and "folder" all have six, while "toolongname" has eleven and is not taken
  // for a leftover.
  write_text(dir / "f.ini.tmp-Ab12Cd", "[s]\nk=");
  write_text(dir / "f.ini.tmp", "[s]\n");
  fs::create_symlink(elsewhere / "target.txt", dir / "f.ini.tmp-link00");
  fs::create_directory(dir / "f.ini.tmp-folder");
  write_text(dir / "g.ini.tmp-Ab12Cd", "another file's");
  write_text(dir / "f.ini.tmp-toolongname", "not ours");
  rt::remove_stale_temporaries(dir / "f.ini");
  // Three entries are gone: the two plain files and the link, which is removed without touching
  // its target. The folder stays although its name fits, and so does the leftover of g.ini.
  EXPECT_EQ(names_in(dir.path()),
            (std::vector<std::string>{"f.ini", "f.ini.tmp-folder", "f.ini.tmp-toolongname", "g.ini.tmp-Ab12Cd"}));
  EXPECT_EQ(read_text(elsewhere / "target.txt"), "untouched");
}

TEST(Files, ReadsOnlyRegularFilesUpToTheBound) {
  fixture::TempDir dir;
  write_text(dir / "small.txt", "12345");
  // One byte more than the bound of 1000 passed below, the smallest size that must be refused.
  write_text(dir / "big.txt", std::string(1001, 'x'));
  fs::create_directory(dir / "folder");
  std::string text, why;
  EXPECT_EQ(rt::read_regular_file(dir / "small.txt", 1000, text, why), rt::FileRead::ok);
  EXPECT_EQ(text, "12345");
  EXPECT_EQ(rt::read_regular_file(dir / "none.txt", 1000, text, why), rt::FileRead::missing);
  EXPECT_EQ(rt::read_regular_file(dir / "big.txt", 1000, text, why), rt::FileRead::refused);
  EXPECT_NE(why.find("larger"), std::string::npos) << why;
  EXPECT_EQ(rt::read_regular_file(dir / "folder", 1000, text, why), rt::FileRead::refused);
  EXPECT_NE(why.find("folder"), std::string::npos) << why;
  // This device delivers zero bytes without end, so reading until the end of the file would never
  // finish.
  EXPECT_EQ(rt::read_regular_file("/dev/zero", 1000, text, why), rt::FileRead::refused);
  // The first call left "12345" in text. It must not survive the calls that follow, or a caller
  // could take old content for the new file's.
  EXPECT_TRUE(text.empty());
  write_text(dir / "locked.txt", "secret");
  ASSERT_EQ(::chmod((dir / "locked.txt").c_str(), 0), 0);
  EXPECT_EQ(rt::read_regular_file(dir / "locked.txt", 1000, text, why), rt::FileRead::refused);
  EXPECT_TRUE(text.empty());
}

TEST(Files, QuotedExcerptsAreShortAndEscaped) {
  using namespace std::string_literals;
  // Valid UTF-8 text stays as it is, but a C3 with no second byte is escaped. C2 9B is a valid
  // sequence too, yet it encodes a control character, so both bytes are escaped. The dots of a
  // shortened text stand outside the closing quote.
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
      {"\x1b[31mred", "\"\\x1B[31mred\""},
      {"nul\0here"s, "\"nul\\x00here\""},
      {"Sp\xC3\xA5ret", "\"Sp\xC3\xA5ret\""},
      {"bad \xC3 byte", "\"bad \\xC3 byte\""},
      {"c1 \xC2\x9B control", "\"c1 \\xC2\\x9B control\""},
      {"del \x7F", "\"del \\x7F\""},
      {std::string(100, 'x'), "\"" + std::string(80, 'x') + "\"..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(rt::quoted_excerpt(c.in), c.out);
  }
  std::string controls;
  // The remainder runs from 0 to 31, so every character is a control character and has to be
  // escaped.
  for (int i = 0; i < 5000; ++i) controls += static_cast<char>(i % 32);
  std::string q = rt::quoted_excerpt(controls);
  // The limit of 80 counts characters before escaping. One such as \x1B grows to four, so the most
  // is 2 quotes + 320 + 3 dots = 325.
  EXPECT_LE(q.size(), 2 + 80 * 4 + 3u);
  // char may be signed, and a byte from 0x80 up would then be negative and fail the comparison
  // without the cast.
  for (char c : q) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}

}  // namespace
