#pragma once

#include <string>
#include <string_view>

namespace quietus {

// Small values that outlast a launch, under keys of the caller's choosing. Every change is saved at once, by the rules
// of `SaveFile`; a missing value, or one of another type, reads as the default.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, const std::string& value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace quietus
