// Outside files and text: reading a file with a bound, the permission bits
// the game honours, and outside text quoted in a one-line message.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Whether a mode grants anyone reading or writing. The game checks these
// bits itself, so a file or folder that nobody may write is read-only even
// for a superuser, and one that nobody may read is unreadable.
bool mode_readable(unsigned mode);
bool mode_writable(unsigned mode);

enum class FileRead { ok, missing, refused };
// Reads a whole regular file of at most max_bytes (through a link, never
// blocking on a pipe or device). `missing` when nothing is there; `refused`
// with the reason in `why` when it is a folder or another kind of file, has
// no read permission, is larger, or a read fails.
FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes, std::string& out,
                           std::string& why);

// A size in bytes as people say it: "4 MB", "64 MB", "1500 bytes".
std::string size_words(std::size_t bytes);

// `text` in double quotes, cut after `max_chars` characters (with "..."
// after the quote when cut), every control character, quote, backslash and
// byte that is not UTF-8 escaped, so the message stays one harmless line.
std::string quoted_excerpt(std::string_view text, std::size_t max_chars = 80);

}  // namespace rt
