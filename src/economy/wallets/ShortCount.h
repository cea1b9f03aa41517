#pragma once

#include <cstdint>
#include <fmt/core.h>
#include <string>
#include <utility>

namespace quietus {

// A count as counters and reward tiles show it, rounded down: 999, 1k, 1.5k, 2.5m, 1b.
inline std::string ShortCount(std::int64_t count) {
    for (const auto& [unit, suffix] : {std::pair{1'000'000'000, 'b'}, {1'000'000, 'm'}, {1'000, 'k'}}) {
        if (count >= unit) {
            const std::int64_t tenths = count / (unit / 10) % 10;
            return tenths == 0 ? fmt::format("{}{}", count / unit, suffix)
                               : fmt::format("{}.{}{}", count / unit, tenths, suffix);
        }
    }
    return std::to_string(count);
}

} // namespace quietus
