/*
 * Passes typed reads and writes on to one JSON save in the open data folder, which keeps the
 * values in memory.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/SaveFile.h"
#include "platform/storage/Storage.h"

namespace quietus {
namespace {

// Looked up afresh on each call, since `Storage::Open` discards its open saves and a kept
// reference would dangle.
SaveFile& PreferencesFile() {
    return Storage::File("preferences.json");
}

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return PreferencesFile().Load(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return PreferencesFile().Load(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) {
    return PreferencesFile().Load(key, std::move(defaultValue));
}

// Setting the value already stored writes nothing, unless an earlier change is still unsaved.
void Preferences::SetInt(std::string_view key, int value) {
    PreferencesFile().Save(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    PreferencesFile().Save(key, value);
}

void Preferences::SetString(std::string_view key, const std::string& value) {
    PreferencesFile().Save(key, value);
}

// True for a value of another type too, though its getter then answers the default.
bool Preferences::HasKey(std::string_view key) {
    return PreferencesFile().KeyExists(key);
}

void Preferences::DeleteKey(std::string_view key) {
    PreferencesFile().DeleteKey(key);
}

// The backup still holds the deleted values until a later write replaces it.
void Preferences::DeleteAll() {
    PreferencesFile().DeleteAll();
}

} // namespace quietus
