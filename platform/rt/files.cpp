/*
 * Reads outside files under a size bound and renders outside text as one printable line.
 * read_regular_file opens first and then inspects the open descriptor, so the kind, permission and
 * size checked belong to the very file that is read. quoted_excerpt walks its text with
 * printable_sequence deciding what may pass unescaped.
 */
#include "rt/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rt {

bool mode_readable(unsigned mode) { return (mode & (S_IRUSR | S_IRGRP | S_IROTH)) != 0; }
bool mode_writable(unsigned mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

std::string size_words(std::size_t bytes) {
  // A unit is used only when it divides evenly: 65536 gives "64 KB", but 1536 stays "1536 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes, std::string& out,
                           std::string& why) {
  out.clear();
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // `why` is left untouched for a missing file.
    if (errno == ENOENT) return FileRead::missing;
    why = std::strerror(errno);
    return FileRead::refused;
  }
  struct stat st {};
  FileRead result = FileRead::refused;
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    why = "it is a folder";
  } else if (!S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
  } else if (!mode_readable(st.st_mode)) {
    why = "it has no read permission";
  } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    why = "it is larger than " + size_words(max_bytes);
  } else {
    result = FileRead::ok;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        why = std::strerror(errno);
        result = FileRead::refused;
        break;
      }
      if (n == 0) break;
      // The bound is checked again here because a file can grow after fstat, or hold more than the
      // size it reports.
      if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
        why = "it is larger than " + size_words(max_bytes);
        result = FileRead::refused;
        break;
      }
      out.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // A read that fails midway leaves no partial content for the caller.
  if (result != FileRead::ok) out.clear();
  return result;
}

namespace {

// The length of the UTF-8 sequence at the start of s that is well formed and
// no control character (C1 controls included), or 0.
std::size_t printable_sequence(std::string_view s) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(0);
  if (c >= 0x20 && c < 0x7F) return 1;
  // C0 and C1 could only begin overlong forms and F5 upward lies beyond Unicode, so none of them
  // is a lead byte.
  std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  // Each following byte adds six bits: E2 82 AC builds 0x20AC and returns 3.
  for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (b(i) & 0x3F);
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;  // overlong or too large
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;                                         // surrogates
  if (cp >= 0x80 && cp <= 0x9F) return 0;                                             // C1 controls
  if (cp == 0x2028 || cp == 0x2029) return 0;                                         // line breaks
  return n;
}

}  // namespace

std::string quoted_excerpt(std::string_view text, std::size_t max_chars) {
  std::string out = "\"";
  std::size_t chars = 0, i = 0;
  while (i < text.size() && chars < max_chars) {
    char c = text[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
      ++i;
    } else if (c == '\n') {
      out += "\\n", ++i;
    } else if (c == '\r') {
      out += "\\r", ++i;
    } else if (c == '\t') {
      out += "\\t", ++i;
    } else if (std::size_t n = printable_sequence(text.substr(i))) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      char buf[8];
      // Only this one byte is escaped; the scan resumes at the next, so the rest of a broken
      // sequence is judged afresh.
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
      out += buf;
      ++i;
    }
    // Counts source characters, not output: an escape such as \x1B adds one, though it prints
    // four.
    ++chars;
  }
  out += '"';
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace rt
