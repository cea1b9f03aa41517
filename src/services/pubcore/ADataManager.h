#pragma once

#include "platform/content/Json.h"

#include <string>
#include <string_view>

namespace quietus::pubcore {

// The library's view of the preference store, in which every key ends in the version of its format. Every change is
// saved at once.
class ADataManager {
public:
    static std::string GetKey(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    static void SetString(std::string_view key, const std::string& value);
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) == 1; }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    // Throws `JsonError` when the stored text is not JSON.
    static Json GetObject(std::string_view key, const std::string& fallbackJson);
    static void SetObject(std::string_view key, const Json& value) { SetString(key, value.Dump()); }

    // Deletes the game's preferences too, and so does nothing unless forced.
    static void DeleteAll(bool forceDeletion);
};

} // namespace quietus::pubcore
