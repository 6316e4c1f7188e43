// INI files: numbers read with a default, numbers written, and saves that are
// atomic (a temporary file in the same directory, renamed over the old one).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Only finite decimal numbers count: "12", "-0.5", "1e3"; not "nan", "inf", "0x10".
std::optional<double> parse_number(std::string_view text);
// Whole numbers as whole numbers ("1200"); others in shortest round-trip form.
std::string format_number(double v);

class IniFile {
 public:
  enum class Quotes { keep, strip };
  // Loads the file if it exists. A file that exists but cannot be read is
  // never written over: the game goes on with its values in memory.
  explicit IniFile(std::filesystem::path path, Quotes quotes = Quotes::keep);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  double read_number(std::string_view section, std::string_view key, double fallback) const;
  std::string read_string(std::string_view section, std::string_view key, std::string_view fallback) const;
  bool has_key(std::string_view section, std::string_view key) const;
  void write_number(std::string_view section, std::string_view key, double value);
  void write_string(std::string_view section, std::string_view key, std::string_view value);
  // Writes the file when something changed. Returns false when the write
  // failed (the old file is then left whole) or the file is not writable.
  bool save();

  bool loaded() const { return loaded_; }
  bool readable() const { return readable_; }
  const std::filesystem::path& path() const { return path_; }

  // Test seam: called after the temporary file is written and before the
  // rename; returning false abandons the save as if the rename had failed.
  static std::function<bool(const std::filesystem::path& tmp)>& before_rename_hook();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path path_;
  bool loaded_ = false;
  bool readable_ = true;
  bool dirty_ = false;
};

// Writes a whole file atomically; false on failure, leaving any old file whole.
bool write_file_atomic(const std::filesystem::path& path, std::string_view content);

// A write-through session: opens a file on construction and saves it when it
// goes out of scope.
class IniSession {
 public:
  explicit IniSession(std::filesystem::path path) : file_(std::move(path)) {}
  ~IniSession() { file_.save(); }
  IniFile& operator*() { return file_; }
  IniFile* operator->() { return &file_; }

 private:
  IniFile file_;
};

}  // namespace rt
