// Stepping through UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace quietus::utf8 {

// Removes the first character from the text and returns it. A broken sequence reads as U+FFFD.
char32_t Take(std::string_view& text);
std::string Encode(char32_t character);
void RemoveLast(std::string& text);

} // namespace quietus::utf8
