/*
 * Passes each single-key read, write, test and delete to the preference store under a key built by
 * GetKey, so that callers never handle the stored form. Booleans and JSON objects travel on top of
 * the int and string calls.
 */
#include "services/pubcore/ADataManager.h"

#include "platform/storage/Preferences.h"

#include <fmt/core.h>

namespace quietus::pubcore {

constexpr std::string_view kKeyPrefix;
constexpr int kKeyVersion = 1;

// The version follows the key with no separator, so "TIMESTAMP" ends as "TIMESTAMP1". Raising the
// version makes values saved under the old one unreachable.
std::string ADataManager::GetKey(std::string_view key) {
    return fmt::format("{}{}{}", kKeyPrefix, key, kKeyVersion);
}

bool ADataManager::HasKey(std::string_view key) {
    return Preferences::HasKey(GetKey(key));
}

void ADataManager::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(GetKey(key));
}

int ADataManager::GetInt(std::string_view key, int fallback) {
    return Preferences::GetInt(GetKey(key), fallback);
}

void ADataManager::SetInt(std::string_view key, int value) {
    Preferences::SetInt(GetKey(key), value);
}

float ADataManager::GetFloat(std::string_view key, float fallback) {
    return Preferences::GetFloat(GetKey(key), fallback);
}

void ADataManager::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(GetKey(key), value);
}

std::string ADataManager::GetString(std::string_view key, const std::string& fallback) {
    return Preferences::GetString(GetKey(key), fallback);
}

void ADataManager::SetString(std::string_view key, const std::string& value) {
    Preferences::SetString(GetKey(key), value);
}

// The fallback is parsed like stored text, so it must itself be valid JSON.
Json ADataManager::GetObject(std::string_view key, const std::string& fallbackJson) {
    return Json::Parse(GetString(key, fallbackJson));
}

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) {
        Preferences::DeleteAll();
    }
}

} // namespace quietus::pubcore
