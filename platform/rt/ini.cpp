#include "rt/ini.hpp"

#include <SimpleIni.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace rt {

std::optional<double> parse_number(std::string_view t) {
  size_t b = 0, e = t.size();
  while (b < e && (t[b] == ' ' || t[b] == '\t')) ++b;
  while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t' || t[e - 1] == '\r')) --e;
  t = t.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  // Plain decimal form only: sign, digits, optional fraction, optional exponent.
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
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
  std::string_view body = t[0] == '+' ? t.substr(1) : t;
  double v = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string format_number(double v) {
  if (!std::isfinite(v)) return "0";
  if (v == 0) return "0";
  if (std::floor(v) == v && std::abs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : "0";
}

std::function<bool(const std::filesystem::path&)>& IniFile::before_rename_hook() {
  static std::function<bool(const std::filesystem::path&)> hook;
  return hook;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const char* p = content.data();
  size_t left = content.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && IniFile::before_rename_hook()) ok = IniFile::before_rename_hook()(tmp);
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
  }
  return ok;
}

struct IniFile::Impl {
  CSimpleIniCaseA ini{true /*utf8*/, true /*multi key*/, false /*multi line*/};
};

IniFile::IniFile(std::filesystem::path path, Quotes quotes) : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
  impl_->ini.SetQuotes(quotes == Quotes::strip);
  std::error_code ec;
  bool exists = std::filesystem::exists(path_, ec);
  if (ec) {
    readable_ = false;
    return;
  }
  if (!exists) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    readable_ = false;
    return;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    readable_ = false;
    return;
  }
  std::string data = ss.str();
  if (impl_->ini.LoadData(data.data(), data.size()) < 0) {
    // Garbled text reads as an empty file; it is rewritten on the next save.
    impl_->ini.Reset();
    impl_->ini.SetQuotes(quotes == Quotes::strip);
    return;
  }
  loaded_ = true;
}

IniFile::~IniFile() = default;

double IniFile::read_number(std::string_view section, std::string_view key, double fallback) const {
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return fallback;
  return parse_number(v).value_or(fallback);
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view fallback) const {
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  return v ? std::string(v) : std::string(fallback);
}

bool IniFile::has_key(std::string_view section, std::string_view key) const {
  return impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr) != nullptr;
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
  std::string s(section), k(key), v(value);
  const char* old = impl_->ini.GetValue(s.c_str(), k.c_str(), nullptr);
  if (old && v == old) return;
  // Replace the first value in place, so the key keeps its place in the file.
  impl_->ini.SetValue(s.c_str(), k.c_str(), v.c_str(), nullptr, true);
  dirty_ = true;
}

void IniFile::write_number(std::string_view section, std::string_view key, double value) {
  write_string(section, key, format_number(value));
}

bool IniFile::save() {
  if (!dirty_) return true;
  if (!readable_) return false;
  std::string out;
  if (impl_->ini.Save(out) < 0) return false;
  if (!write_file_atomic(path_, out)) return false;
  dirty_ = false;
  return true;
}

}  // namespace rt
