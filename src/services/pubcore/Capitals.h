#pragma once

#include <string>

namespace quietus::pubcore {

// ASCII only, and the same in every locale.
inline std::string InCapitals(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return text;
}

} // namespace quietus::pubcore
