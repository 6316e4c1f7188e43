/*
 * Keeps ini sections and keys in memory and writes them back so that an interrupted save does not
 * leave a half-written file under the real name. Loaded text passes through normalise_ini_text and
 * then SimpleIni. Writes change memory and set dirty_, and save touches the disk only when that is
 * set. A file that exists but cannot be read clears readable_, after which save refuses to replace
 * it. write_file_atomic does the disk work: temporary file, sync, rename, then a sync of the
 * folder.
 */
#include "rt/ini.hpp"

#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <list>
#include <random>
#include <system_error>

#include "rt/files.hpp"
#include "rt/utf8.hpp"

namespace rt {

// The whole trimmed text must fit the form, so "12abc", "1e" and "0x10" give nullopt rather than
// the number they begin with.
std::optional<double> parse_number(std::string_view t) {
  size_t b = 0, e = t.size();
  while (b < e && (t[b] == ' ' || t[b] == '\t')) ++b;
  while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t' || t[e - 1] == '\r')) --e;
  t = t.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  // Plain decimal form only: sign, digits, optional fraction, optional exponent.
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  // Digits on both sides of the point share this count, so ".5" and "5." pass the scan while "."
  // and "-" do not.
  size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exp;
    if (exp == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  // from_chars takes a leading minus but no plus, so the plus is cut off first.
  std::string_view body = t[0] == '+' ? t.substr(1) : t;
  double v = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  // A well-formed number too large for a double, such as 1e999, is refused here.
  if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string format_number(double v) {
  if (!std::isfinite(v)) return "0";
  // Catches negative zero too, which would otherwise print as "-0".
  if (v == 0) return "0";
  // Whole numbers are printed in full because the shortest form used below would turn 100000 into
  // "1e+05".
  if (std::floor(v) == v && std::abs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  char buf[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, so
  // 0.1 stays "0.1".
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : "0";
}

// Hands out a reference to one function shared by the whole process; assigning to it sets the
// hook, and an empty one is skipped when saving.
std::function<bool(const std::filesystem::path&)>& IniFile::before_rename_hook() {
  static std::function<bool(const std::filesystem::path&)> hook;
  return hook;
}

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr int kTempNameLetters = 6;

std::string errno_text(int e) { return std::strerror(e); }

// A fresh temporary name beside `path`: "<name>.tmp-XXXXXX".
std::filesystem::path temp_name(const std::filesystem::path& path) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<std::uint64_t> counter{0};
  // One generator per thread, so drawing from it needs no lock.
  thread_local std::mt19937_64 rng = [] {
    std::random_device rd;
    std::uint64_t seed = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^ static_cast<std::uint64_t>(::getpid()) ^
                         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::mt19937_64(seed);
  }();
  // The shared counter makes r differ between two threads even if their generators produce the
  // same number.
  std::uint64_t r = rng() ^ (counter++ * 0x9E3779B97F4A7C15ull);
  std::string name = path.filename().string();
  name += kTempMark;
  for (int i = 0; i < kTempNameLetters; ++i) {
    // Writes r as base 62 digits, lowest first; the - 1 leaves out the array's closing NUL. An r
    // of 63 gives "BBAAAA".
    name += kLetters[r % (sizeof kLetters - 1)];
    r /= sizeof kLetters - 1;
  }
  // Staying in the same folder keeps the later rename within one directory, where it can replace
  // the file in one step.
  return path.parent_path() / name;
}

bool write_all(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // before any byte was written just repeats the call.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

unsigned new_file_mode() {
  static const unsigned mode = [] {
    // The mask can only be read by setting it, so it is zeroed for a moment and put back. Doing
    // this once and keeping the result avoids repeating that process-wide change. A mask of 022
    // gives 0644, and 077 gives 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644u & ~static_cast<unsigned>(mask);
  }();
  return mode;
}

}  // namespace

// Returns true only after the content and the folder entry are synced. On failure the reason goes
// to `error`, which may be null.
bool write_file_atomic(const std::filesystem::path& path, std::string_view content, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::filesystem::path dir = path.parent_path();
  std::filesystem::path dir_or_here = dir.empty() ? std::filesystem::path(".") : dir;

  // The folder must be one that may be written.
  struct stat ds {};
  if (::stat(dir_or_here.c_str(), &ds) != 0) return fail("its folder: " + errno_text(errno));
  if (!S_ISDIR(ds.st_mode)) return fail("its folder is not a folder");
  if (!mode_writable(ds.st_mode)) return fail("its folder is read-only");

  // The old file (through a link, whose target keeps its own permissions)
  // gives its permissions to the new one; a read-only one is not replaced.
  unsigned mode = new_file_mode();
  bool had_old = false;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return fail("a folder stands in its place");
    if (!S_ISREG(old.st_mode)) return fail("it is not a regular file");
    if (!mode_writable(old.st_mode)) return fail("the file is read-only");
    mode = old.st_mode & 07777;
    had_old = true;
  } else if (errno != ENOENT) {
    // Only a missing file may go on as new; any other stat failure leaves the old file's state
    // unknown and ends the save.
    return fail(errno_text(errno));
  }

  std::filesystem::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = temp_name(path);
    // O_EXCL guarantees a newly made file, and a taken name leads to another attempt. Mode 0600
    // keeps the content private until the final permissions are set.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0 && errno != EEXIST) return fail("cannot make a temporary file: " + errno_text(errno));
  }
  if (fd < 0) return fail("cannot make a temporary file: every name tried is taken");

  std::string why;
  bool ok = true;
  // From here each step runs only while `ok` holds, so `why` keeps the first error and one cleanup
  // below serves them all.
  if (!write_all(fd, content)) ok = false, why = errno_text(errno);
  // fchmod is not subject to the umask, so the old file's permissions are carried over exactly.
  if (ok && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) ok = false, why = errno_text(errno);
  if (ok && had_old && ::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Keeping the owner is a courtesy; the save stands without it.
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the real name on
  // an incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false, why = errno_text(errno);
  // The descriptor is closed in every case, but its error counts only when nothing failed before.
  if (::close(fd) != 0 && ok) ok = false, why = errno_text(errno);
  // The hook sees the finished, closed temporary; returning false leaves the old file as it was
  // and removes the temporary.
  if (ok && IniFile::before_rename_hook() && !IniFile::before_rename_hook()(tmp)) ok = false, why = "the save was abandoned";
  // rename acts on the name itself: when `path` is a link, the link is replaced and its target
  // stays unchanged.
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false, why = errno_text(errno);
  if (!ok) {
    ::unlink(tmp.c_str());
    return fail(why);
  }
  // The rename itself reaches the disk with the folder.
  int dfd = ::open(dir_or_here.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content already stands under `path` by now, so a failure from here on does not mean
  // the old file is still there.
  if (dfd < 0) return fail("its folder: " + errno_text(errno));
  // EINVAL means the file system cannot sync a folder, which is accepted as done.
  bool synced = ::fsync(dfd) == 0 || errno == EINVAL;
  // Kept because the close below may change errno.
  int sync_errno = errno;
  ::close(dfd);
  if (!synced) return fail("its folder: " + errno_text(sync_errno));
  return true;
}

// Call this only while no save of the same path is running, since a live temporary matches as
// well.
void remove_stale_temporaries(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  std::string prefix = name + std::string(kTempMark);
  std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec), end;
  // A folder that cannot be opened sets ec, and then the loop does not run at all.
  for (; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    // The length must match exactly: for "a.ini", "a.ini.tmp-Xy12Zq" qualifies and
    // "a.ini.tmp-backup1" does not. The six characters themselves are not examined.
    bool ours = (n.size() == prefix.size() + kTempNameLetters && n.compare(0, prefix.size(), prefix) == 0) ||
                n == name + ".tmp";
    if (!ours) continue;
    struct stat st {};
    // Only files and links are removed (a link itself, never its target).
    if (::lstat(it->path().c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
      ::unlink(it->path().c_str());
  }
}

void report_failed_save(const std::filesystem::path& file, std::string_view reason) {
  std::cerr << "scrapdive: cannot save " << quoted_excerpt(file.string(), 200) << ": " << reason
            << "; the game goes on with its values in memory\n";
  std::cerr.flush();
}

std::string normalise_ini_text(std::string text) {
  auto utf16 = [&](bool big_endian) {
    std::string out;
    out.reserve(text.size() / 2);
    auto unit = [&](size_t i) -> char32_t {
      unsigned char a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
      return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    auto put = [&](char32_t c) { append_utf8(out, c); };
    // Starts after the two-byte mark; an odd byte left at the end is dropped.
    for (size_t i = 2; i + 1 < text.size(); i += 2) {
      char32_t c = unit(i);
      if (c >= 0xD800 && c <= 0xDBFF && i + 3 < text.size()) {
        char32_t d = unit(i + 2);
        if (d >= 0xDC00 && d <= 0xDFFF) {
          // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The
          // extra step of 2 skips the second half.
          put(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
          i += 2;
          continue;
        }
      }
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate
      put(c);
    }
    return out;
  };
  // UTF-16 by its byte order mark and the zero high bytes of its text (a
  // file that merely begins with those two bytes, and has no NUL, is not).
  auto zero_high_bytes = [&](bool big_endian) {
    size_t units = 0, zeros = 0;
    for (size_t i = 2; i + 1 < text.size(); i += 2, ++units) zeros += text[big_endian ? i : i + 1] == '\0';
    // At least half the units must have a zero high byte: 3 of 5 pass, 2 of 5 do not.
    return units > 0 && zeros * 2 >= units;
  };
  unsigned char b0 = text.size() >= 2 ? static_cast<unsigned char>(text[0]) : 0;
  unsigned char b1 = text.size() >= 2 ? static_cast<unsigned char>(text[1]) : 0;
  if (b0 == 0xFF && b1 == 0xFE && zero_high_bytes(false))
    text = utf16(false);
  else if (b0 == 0xFE && b1 == 0xFF && zero_high_bytes(true))
    text = utf16(true);
  // SimpleIni works on C strings, where a NUL would end the text early, so it becomes a line end
  // instead.
  for (char& c : text)
    if (c == '\0') c = '\n';
  // Line by line: byte order marks before a line's first character go (the
  // file's own, and any that would start a key), and a section line without
  // its closing bracket, which would make the reader take the lines after it
  // as part of the section's name, reads as a comment.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    // Either character ends a line, so "\r\n" yields an empty line between the two; both are
    // copied back and the line ends stay as they were.
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    size_t first = at;
    std::string lead;
    // Blanks and marks may alternate: blanks are collected in `lead` and written back, marks are
    // dropped.
    for (;;) {
      if (first < end && (text[first] == ' ' || text[first] == '\t')) {
        lead += text[first++];
      } else if (std::string_view(text).substr(first, kBom.size()) == kBom && first + kBom.size() <= end) {
        first += kBom.size();
      } else {
        break;
      }
    }
    if (first < end && text[first] == '[' && std::find(text.begin() + first, text.begin() + end, ']') == text.begin() + end)
      out += ';';
    out += lead;
    out.append(text, first, end - first);
    if (end < text.size()) out += text[end];
    at = end + 1;
  }
  return out;
}

struct IniFile::Impl {
  // With multi key on, a repeated key keeps all its values, and GetValue returns the first.
  CSimpleIniCaseA ini{true /*utf8*/, true /*multi key*/, false /*multi line*/};
  bool strip_quotes = false;
};

IniFile::IniFile(Quotes quotes, std::filesystem::path path) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
  impl_->strip_quotes = quotes == Quotes::strip;
  impl_->ini.SetQuotes(impl_->strip_quotes);
}

IniFile::IniFile(std::filesystem::path path, Quotes quotes) : IniFile(quotes, std::move(path)) {
  std::string data, why;
  switch (read_regular_file(path_, kMaxIniBytes, data, why)) {
    // A missing file is no error: the object starts empty, and a save after a write creates the
    // file.
    case FileRead::missing:
      return;
    case FileRead::refused:
      readable_ = false;
      error_ = "the file cannot be read (" + why + "), so it is not written over";
      return;
    case FileRead::ok:
      parse(std::move(data));
      return;
  }
}

std::unique_ptr<IniFile> IniFile::from_text(std::string_view text, Quotes quotes, std::filesystem::path path) {
  std::unique_ptr<IniFile> f(new IniFile(quotes, std::move(path)));
  // The path is not read here; it only says where save would write.
  f->parse(std::string(text));
  return f;
}

void IniFile::parse(std::string data) {
  data = normalise_ini_text(std::move(data));
  // Only negative results are errors; SimpleIni's success codes are zero or above.
  if (impl_->ini.LoadData(data.data(), data.size()) < 0) {
    // Text the reader cannot take (it runs out of memory) reads as an empty
    // file that is never written over.
    impl_->ini.Reset();
    impl_->ini.SetQuotes(impl_->strip_quotes);
    readable_ = false;
    error_ = "the file cannot be read (it is too large to take in), so it is not written over";
    return;
  }
  loaded_ = true;
}

IniFile::~IniFile() = default;

// The fallback covers both a missing key and a value that parse_number refuses.
double IniFile::read_number(std::string_view section, std::string_view key, double fallback) const {
  // A string_view need not end in NUL, so both names are copied into strings for the C interface.
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return fallback;
  return parse_number(v).value_or(fallback);
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view fallback) const {
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  // A key that is present with an empty value gives the empty string, not the fallback.
  return v ? std::string(v) : std::string(fallback);
}

bool IniFile::has_key(std::string_view section, std::string_view key) const {
  return impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr) != nullptr;
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
  std::string s(section), k(key), v(value);
  const char* old = impl_->ini.GetValue(s.c_str(), k.c_str(), nullptr);
  // Writing the value already held leaves dirty_ alone, so it causes no disk write. The comparison
  // is by text: "1.0" and "1" differ.
  if (old && v == old) return;
  // Replace the first value in place, so the key keeps its place in the file.
  impl_->ini.SetValue(s.c_str(), k.c_str(), v.c_str(), nullptr, true);
  dirty_ = true;
}

void IniFile::write_number(std::string_view section, std::string_view key, double value) {
  // Infinities and NaN are stored as "0", as format_number turns them into that.
  write_string(section, key, format_number(value));
}

std::vector<IniFile::Entry> IniFile::entries() const {
  std::vector<Entry> out;
  std::list<CSimpleIniCaseA::Entry> sections;
  impl_->ini.GetAllSections(sections);
  // Sorted by load order to follow the file, for the sections here and for the keys below.
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  for (const auto& sec : sections) {
    std::list<CSimpleIniCaseA::Entry> keys;
    impl_->ini.GetAllKeys(sec.pItem, keys);
    keys.sort(CSimpleIniCaseA::Entry::LoadOrder());
    for (const auto& k : keys) {
      // A key that occurs several times is listed once, with its first value.
      const char* v = impl_->ini.GetValue(sec.pItem, k.pItem, "");
      out.push_back({sec.pItem, k.pItem, v ? v : ""});
    }
  }
  return out;
}

std::string IniFile::text() const {
  std::string out;
  if (impl_->ini.Save(out) < 0) out.clear();
  return out;
}

bool IniFile::save() {
  // With nothing to write this succeeds, even for a file that could not be read.
  if (!dirty_) return true;
  if (!readable_) return false;  // error_ tells why
  std::string out;
  if (impl_->ini.Save(out) < 0) {
    error_ = "the text could not be made";
    return false;
  }
  std::string why;
  // On failure dirty_ stays set, so a later save tries again with the values still in memory.
  if (!write_file_atomic(path_, out, &why)) {
    error_ = why;
    return false;
  }
  error_.clear();
  dirty_ = false;
  return true;
}

}  // namespace rt
