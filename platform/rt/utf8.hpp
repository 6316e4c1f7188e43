// UTF-8 both ways: the game's texts and language files are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// Decodes UTF-8 to code points; invalid bytes are taken as Latin-1.
std::u32string decode_utf8(std::string_view s);
// Appends the UTF-8 bytes of one code point.
void append_utf8(std::string& out, char32_t c);

}  // namespace rt
