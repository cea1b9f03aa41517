/*
 * Keeps all overrides in one JSON object and answers each lookup from it, or with the caller's
 * shipped value. Kinds are checked when a value is read, not when the file is loaded, so a bad
 * value spoils only its own key. A successful Load replaces the whole object, so Set and SetList
 * must come after it to last.
 */
#include "platform/device/Settings.h"

#include "platform/content/Json.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/storage/FileOperations.h"

#include <optional>
#include <system_error>

namespace quietus {
namespace {

struct SettingOverrides {
    Json values = Json::MakeObject();
};

Json& Overrides() {
    return Statics::Get<SettingOverrides>().values;
}

template <class T, class Reader>
T ReadSetting(std::string_view key, T shipped, Reader read) {
    try {
        const Json* value = Overrides().Find(key);
        return value ? read(*value) : shipped;
    } catch (const JsonError&) {
        // The value may be a key to some service, so it stays out of the log.
        Log::Warning("The setting \"{}\" is of the wrong kind and is ignored", key);
        return shipped;
    }
}

} // namespace

std::string Settings::Text(std::string_view key, std::string_view shipped) {
    return ReadSetting(key, std::string(shipped), [](const Json& value) { return value.AsString(); });
}

std::vector<std::string> Settings::List(std::string_view key, std::vector<std::string> shipped) {
    return ReadSetting(key, std::move(shipped), [](const Json& value) {
        std::vector<std::string> texts;
        // One element that is not a string rejects the whole list, so the caller gets the shipped
        // list and not a shortened one.
        for (const Json& element : value.AsArray()) {
            texts.push_back(element.AsString());
        }
        return texts;
    });
}

void Settings::Load(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = FileOperations().ReadThroughLinks(file);
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be read and is ignored: {}", file.string(), error.what());
        return;
    }
    if (!text) {
        return;
    }
    try {
        // Parsing and the check for an object come before the assignment, so broken text leaves
        // the earlier overrides in place.
        Overrides() = Json::Parse(*text).AsObject();
    } catch (const JsonError&) {
        Log::Warning("{} is not one JSON object and is ignored", file.string());
    }
}

void Settings::Set(std::string_view key, std::string value) {
    Overrides()[key] = std::move(value);
}

void Settings::SetList(std::string_view key, std::vector<std::string> values) {
    Overrides()[key] = Json::Array(values.begin(), values.end());
}

} // namespace quietus
