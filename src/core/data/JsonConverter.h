#pragma once

#include "platform/content/Describe.h"
#include "platform/object/Log.h"

#include <string>
#include <string_view>

// Objects to and from JSON text, without exceptions: a failure is a warning in the log.
namespace quietus::JsonConverter {

// For anything with a `Json ToJson() const`. Gives "{ }" on failure.
template <class T>
std::string ObjectToJson(const T& object) {
    try {
        return object.ToJson().Dump();
    } catch (const std::exception& error) {
        Log::Warning("Error: {}", error.what());
        return "{ }";
    }
}

// Overwrites those of the object's described fields that the text names.
template <class T>
bool JsonToObject(T& object, std::string_view contents) {
    try {
        const Json document = Json::Parse(contents);
        ReadField(FieldReader(document, "text"), object);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Error: {}", error.what());
        return false;
    }
}

} // namespace quietus::JsonConverter
