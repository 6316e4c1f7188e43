// INI files: numbers read with a default, numbers written, and saves that are
// atomic (a uniquely named temporary file in the same directory, flushed to
// disk and renamed over the old one).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Only finite decimal numbers count: "12", "-0.5", "1e3"; not "nan", "inf", "0x10".
std::optional<double> parse_number(std::string_view text);
// Whole numbers as whole numbers ("1200"); others in shortest round-trip form.
std::string format_number(double v);

// The largest INI file read; a larger one counts as unreadable.
inline constexpr std::size_t kMaxIniBytes = 64u << 20;

class IniFile {
 public:
  enum class Quotes { keep, strip };
  // Loads the file if it exists. A file that exists but cannot be read (no
  // read permission in its mode, not a regular file, too large) is never
  // written over: the game goes on with its values in memory.
  explicit IniFile(std::filesystem::path path, Quotes quotes = Quotes::keep);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // The text of a file as if it had been read from `path` (nothing is read).
  static std::unique_ptr<IniFile> from_text(std::string_view text, Quotes quotes = Quotes::keep,
                                            std::filesystem::path path = {});

  double read_number(std::string_view section, std::string_view key, double fallback) const;
  std::string read_string(std::string_view section, std::string_view key, std::string_view fallback) const;
  bool has_key(std::string_view section, std::string_view key) const;
  void write_number(std::string_view section, std::string_view key, double value);
  void write_string(std::string_view section, std::string_view key, std::string_view value);
  // Writes the file when something changed. Returns false when the write
  // failed (the old file is then left whole) or the file is not writable;
  // error() then says why.
  bool save();

  struct Entry {
    std::string section, key, value;  // the first value of a repeated key
  };
  // Every key of the file, section by section in file order.
  std::vector<Entry> entries() const;
  // The text a save writes.
  std::string text() const;

  // Whether a save has something to write.
  bool changed() const { return dirty_; }
  bool loaded() const { return loaded_; }
  bool readable() const { return readable_; }
  const std::filesystem::path& path() const { return path_; }
  // Why the file could not be read, or why the last save failed.
  const std::string& error() const { return error_; }

  // Test seam: called after the temporary file is written and before the
  // rename; returning false abandons the save as if the rename had failed.
  static std::function<bool(const std::filesystem::path& tmp)>& before_rename_hook();

 private:
  IniFile(Quotes quotes, std::filesystem::path path);
  void parse(std::string text);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path path_;
  bool loaded_ = false;
  bool readable_ = true;
  bool dirty_ = false;
  std::string error_;
};

// The text of an INI file made readable line by line: a UTF-16 file (by its
// byte order mark) becomes UTF-8, a NUL byte ends a line, and a section line
// without its closing bracket is a comment, so no key after them is lost.
std::string normalise_ini_text(std::string text);

// Writes a whole file atomically: a new temporary file beside it (never
// following a link, never reusing a name), flushed, given the old file's
// permissions, renamed over the file, and the folder flushed. A read-only
// file (no write permission in its mode) or folder is not replaced. False on
// failure with the reason in `error`, leaving any old file whole and no
// temporary file behind.
bool write_file_atomic(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

// Removes the temporary files an interrupted save of `path` left beside it.
void remove_stale_temporaries(const std::filesystem::path& path);

// The one line on standard error that says a save failed and the game goes on.
void report_failed_save(const std::filesystem::path& file, std::string_view reason);

}  // namespace rt
