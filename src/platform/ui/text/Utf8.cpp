/*
 * Reads characters off the front of a UTF-8 view, writes single ones and removes the last from a
 * string. Continuation bytes, marked by the top bits 10, are how it finds where a character ends.
 */
#include "platform/ui/text/Utf8.h"

#include <bit>

namespace quietus::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

// The text must not be empty. At least one byte goes each time, so a loop over broken text still
// ends.
char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three. A single one marks a stray continuation
    // byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read as the next character.
        if (text.empty() || !IsContinuation(text.front()))
            return kReplacement;
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

std::string Encode(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    const unsigned length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (unsigned i = length - 1; i > 0; --i, character >>= 6U)
        bytes[i] = static_cast<char>(0x80U | (character & 0x3FU));
    // The shift leaves the length marker in the low byte. U+00E9 gives 0xA9 first, then 0xC0 |
    // 0x03 = 0xC3.
    bytes[0] = static_cast<char>(0xFF00U >> length | character);
    return bytes;
}

void RemoveLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace quietus::utf8
