// INI files: numbers read with a default, numbers written back in their
// plain form, the rest of the file kept, and saves that never leave a
// half-written or overwritten unreadable file behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fixture.hpp"
#include "rt/ini.hpp"

namespace {

namespace fs = std::filesystem;
using fixture::read_text;
using fixture::write_text;

// The value text of `key` in the file text: what follows the first '=' on
// the key's first line, trimmed.
std::string value_text(const std::string& file, const std::string& key) {
  size_t pos = 0;
  while (pos < file.size()) {
    size_t end = file.find('\n', pos);
    std::string l = file.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    size_t eq = l.find('=');
    if (eq != std::string::npos) {
      std::string k = l.substr(0, eq);
      while (!k.empty() && k.back() == ' ') k.pop_back();
      if (k == key) {
        std::string v = l.substr(eq + 1);
        while (!v.empty() && (v.front() == ' ')) v.erase(v.begin());
        while (!v.empty() && (v.back() == ' ' || v.back() == '\r')) v.pop_back();
        return v;
      }
    }
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return "<no " + key + ">";
}

// Clears the save hook whatever the test does.
struct HookGuard {
  ~HookGuard() { rt::IniFile::before_rename_hook() = nullptr; }
};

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
  for (size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + "=" + cases[i].text + "\n";
  write_text(dir / "n.ini", text);
  rt::IniFile f(dir / "n.ini");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string("value \"") + cases[i].text + "\"");
    double got = f.read_number("s", "k" + std::to_string(i), -77);
    EXPECT_EQ(got, std::isnan(cases[i].value) ? -77 : cases[i].value);
  }
}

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
    for (size_t i = 0; i < std::size(cases); ++i) f.write_number("s", "k" + std::to_string(i), cases[i].value);
    ASSERT_TRUE(f.save());
  }
  std::string file = read_text(dir / "w.ini");
  rt::IniFile back(dir / "w.ini");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    std::string key = "k" + std::to_string(i);
    EXPECT_EQ(value_text(file, key), cases[i].text);
    EXPECT_EQ(back.read_number("s", key, -1), cases[i].value);
  }
}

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
    f.write_number("screen", "zoom", 2);
    ASSERT_TRUE(f.save());
  }
  std::string t = read_text(dir / "k.ini");
  const char* in_order[] = {"; settings of the game", "[sound]", "music", "; how loud the effects are", "effects",
                            "voice", "[screen]", "shake", "zoom"};
  size_t at = 0;
  for (const char* piece : in_order) {
    size_t found = t.find(piece, at);
    EXPECT_NE(found, std::string::npos) << "\"" << piece << "\" missing or out of order in:\n" << t;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(value_text(t, "effects"), "0.25");
  EXPECT_EQ(value_text(t, "music"), "1");
  EXPECT_EQ(value_text(t, "zoom"), "2");
}

TEST(Ini, TheFirstOfARepeatedKeyWins) {
  fixture::TempDir dir;
  write_text(dir / "r.ini", "[s]\nk=1\nother=5\nk=2\n");
  rt::IniFile f(dir / "r.ini");
  EXPECT_EQ(f.read_number("s", "k", -1), 1);
  f.write_number("s", "k", 3);
  EXPECT_EQ(f.read_number("s", "k", -1), 3);
  ASSERT_TRUE(f.save());
  rt::IniFile back(dir / "r.ini");
  EXPECT_EQ(back.read_number("s", "k", -1), 3);
  EXPECT_EQ(back.read_number("s", "other", -1), 5);
}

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
  EXPECT_EQ(names, std::vector<std::string>{"f.ini"});

  // Nothing was lost: the next save writes the change.
  rt::IniFile::before_rename_hook() = nullptr;
  EXPECT_TRUE(f.save());
  EXPECT_EQ(rt::IniFile(dir / "f.ini").read_number("s", "k", -1), 9);
}

TEST(Ini, AFileThatCannotBeReadIsNeverWrittenOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
  fixture::TempDir dir;
  const std::string old = "[s]\nk=1\n";
  fs::path p = dir / "locked.ini";
  write_text(p, old);
  ASSERT_EQ(::chmod(p.c_str(), 0), 0);
  {
    rt::IniFile f(p);
    EXPECT_FALSE(f.readable());
    EXPECT_EQ(f.read_number("s", "k", -1), -1);
    f.write_number("s", "k", 5);
    EXPECT_EQ(f.read_number("s", "k", -1), 5) << "the game goes on with the value in memory";
    EXPECT_FALSE(f.save());
  }
  ASSERT_EQ(::chmod(p.c_str(), 0644), 0);
  EXPECT_EQ(read_text(p), old);
  EXPECT_FALSE(fs::exists(dir / "locked.ini.tmp"));
}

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
  write_text(dir / "bom.ini", "\xEF\xBB\xBF[s]\nk=5\n");
  rt::IniFile f(dir / "bom.ini");
  EXPECT_EQ(f.read_number("s", "k", -1), 5);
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
  f.write_number("s", "k", 1);  // the same value
  EXPECT_TRUE(f.save());
  EXPECT_EQ(read_text(dir / "u.ini"), old) << "byte for byte: the file was not rewritten";
}

}  // namespace
