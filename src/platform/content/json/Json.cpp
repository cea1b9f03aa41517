/*
 * Reads JSON text into Json values and writes them out again. Parse feeds the library's parser
 * events to a builder that keeps a stack of unfinished containers; Dump copies a value into the
 * library's own type and prints that. An object is a list of members in insertion order, which
 * Find searches one by one. Parsing refuses a repeated key, but code can push one through
 * AsObject, and then reading, dumping and comparing take its last value. Malformed text and values
 * of the wrong type throw JsonError.
 */
#include "platform/content/Json.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace quietus {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Counts open containers: 128 nested arrays parse, and a 129th throws. ToLibrary and the
// comparison recurse once per level, so this also bounds their depth on a parsed value.
constexpr std::size_t kDeepestNesting = 128;
// Up to this many members, comparing a new key with each is quicker than keeping a set of them.
constexpr std::size_t kMembersSearched = 16;

// Builds our value straight from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<LibraryJson> {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    // The parser reports non-negative whole numbers here. 9223372036854775807 stays an integer;
    // one more no longer fits std::int64_t and becomes a double, which may lose its last digits.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Adds the member at once with null as its value, which the next Put replaces. A container as
    // the value takes longer: its own events come first, and Close puts it here.
    bool key(string_t& name) override {
        OpenValue& object = _open.back();
        if (object.Repeats(name)) {
            throw JsonError(fmt::format("the key \"{}\" is given twice in one object", name));
        }
        object.value.AsObject().push_back({std::move(name), nullptr});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const LibraryJson::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // An object or array whose end has not been read yet.
    struct OpenValue {
        // Whether an object already has the key that it is about to be given. A small object is searched; a large one
        // keeps a set of its keys, so that reading it costs no more than its size.
        bool Repeats(const std::string& key) {
            const Json::Members& members = value.AsObject();
            if (members.size() < kMembersSearched) {
                return value.Find(key) != nullptr;
            }
            // Runs once, at the 17th key, when 16 members are already listed. From then on the
            // insertion below both tests and records each key, so the set keeps step with the
            // members as long as the caller adds every key that is not a repeat.
            if (keys.empty()) {
                std::ranges::transform(members, std::inserter(keys, keys.end()), &Json::Member::key);
            }
            return !keys.insert(key).second;
        }

        Json value;
        std::unordered_set<std::string> keys;
    };

    // A finished value has one of three places: the root when nothing is open, the end of the open
    // array, or the member that key() has just added to the open object.
    bool Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (Json& container = _open.back().value; container.IsArray()) {
            container.Append(std::move(value));
        } else {
            container.AsObject().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == kDeepestNesting) {
            throw JsonError("values are nested too deeply");
        }
        _open.push_back({std::move(container), {}});
        return true;
    }

    // The container must leave the stack before Put runs, since Put writes into whatever is on
    // top, which has to be the parent by then.
    bool Close() {
        Json container = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(container));
    }

    Json _root;
    std::vector<OpenValue> _open;
};

LibraryJson ToLibrary(const Json& json) {
    if (json.IsObject()) {
        LibraryJson object = LibraryJson::object();
        auto& members = object.get_ref<LibraryJson::object_t&>();
        // Entries has already merged repeated keys, so appending without the library's check
        // cannot give the object the same key twice.
        const auto entries = json.Entries();
        members.reserve(entries.size());
        // Straight onto the library's list, since its own insertion compares each key with every earlier one.
        for (const auto& [key, value] : entries) {
            members.Container::emplace_back(key, ToLibrary(*value));
        }
        return object;
    }
    if (json.IsArray()) {
        LibraryJson array = LibraryJson::array();
        std::ranges::transform(json.AsArray(), std::back_inserter(array), ToLibrary);
        return array;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    // Keeps the two kinds of number apart, so that 3 is written as 3 and 3.0 as 3.0.
    if (json.IsNumber()) {
        return json.IsInteger() ? LibraryJson(json.AsInteger()) : LibraryJson(json.AsNumber());
    }
    return json.IsBool() ? LibraryJson(json.AsBool()) : LibraryJson();
}

// Goes by way of the shortest text that reads back as the same float: 0.1f becomes the double 0.1,
// where a plain cast would give 0.10000000149011612 and dump all those digits. If the text could
// not be read, the plain cast would remain.
double Widen(float value) {
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

} // namespace

std::string WithControlsEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        constexpr unsigned char kFirstPrintable = 0x20;
        constexpr unsigned char kDelete = 0x7F;
        if (code < kFirstPrintable || code == kDelete) {
            escaped += fmt::format("\\u{:04x}", code);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", WithControlsEscaped(text));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(Array values) : _value(std::in_place_type<Array>, std::move(values)) {}
Json::Json(Members members) : _value(std::in_place_type<Members>, std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Takes its argument by value, so that assigning one of this value's own members to it takes that
// member out before the old content is destroyed.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json Json::MakeObject(Members members) {
    return {std::move(members)};
}

Json Json::MakeObject() {
    return MakeObject(Members());
}

Json Json::MakeArray(Array values) {
    return {std::move(values)};
}

Json Json::MakeArray() {
    return MakeArray(Array());
}

Json Json::Parse(std::string_view text) {
    // The parser would take a NUL byte for the end of the text, and pass over whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::string_view before = text.substr(0, nul);
        const std::size_t lineStart = before.rfind('\n') + 1; // 0 when there is no line before it
        throw JsonError(fmt::format("parse error at line {}, column {}: a NUL byte, which JSON text cannot hold",
                                    std::ranges::count(before, '\n') + 1, nul - lineStart + 1));
    }
    JsonBuilder builder;
    // The result needs no check, since malformed text ends in parse_error, which throws. Being
    // strict refuses anything but whitespace and comments after the value.
    LibraryJson::sax_parse(text, &builder, LibraryJson::input_format_t::json, /*strict=*/true,
                           /*ignore_comments=*/true);
    return builder.Take();
}

// A negative indent puts everything on one line. Bytes that are not valid UTF-8 come out as U+FFFD
// instead of throwing, which also lets Get quote any text in its errors. The library writes NaN
// and infinities as null.
std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

// Never converts: AsBool on the number 5 throws "expected true or false, found 5". The value is
// dumped in full before the excerpt is cut from it, so a failure on a large value costs a full
// dump.
template <class T>
const T& Json::Get(const char* expected) const {
    if (const T* value = std::get_if<T>(&_value)) {
        return *value;
    }
    constexpr std::size_t kLongestExcerpt = 40;
    throw JsonError(fmt::format("expected {}, found {}", expected, Dump().substr(0, kLongestExcerpt)));
}

bool Json::AsBool() const {
    return Get<bool>("true or false");
}

// Goes by how the number is held, not by its value, so 3.0 throws here although it compares equal
// to 3.
std::int64_t Json::AsInteger() const {
    return Get<std::int64_t>("a whole number");
}

// Integers beyond 2^53 may be rounded.
double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Get<Array>("a list");
}

// The const overload does the check, and casting its result is allowed because this object is not
// const.
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Get<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

// Gives each key once, at its first place and with its last value: a:1, b:2, a:3 yields a:3, b:2.
// The entries point at values held in this object, so they must not outlive it or a change to its
// members.
std::vector<Json::Entry> Json::Entries() const {
    const Members& members = AsObject();
    std::vector<Entry> entries;
    entries.reserve(members.size());
    // A small object is searched; a large one keeps the place of each key, so that this costs no more than its size.
    const bool isSearched = members.size() <= kMembersSearched;
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(isSearched ? 0 : members.size());
    for (const Member& member : members) {
        // A new key gets the place just past the end, by a failed search or by try_emplace
        // recording that number; a repeated one gets the place it already has.
        const std::size_t place =
            isSearched
                ? static_cast<std::size_t>(std::ranges::find(entries, member.key, &Entry::first) - entries.begin())
                : places.try_emplace(member.key, entries.size()).first->second;
        if (place == entries.size()) {
            entries.emplace_back(member.key, &member.value);
        } else {
            entries[place].second = &member.value;
        }
    }
    return entries;
}

// From the end, so that a key given twice reads as its last value.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    const Members& members = AsObject();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), key, &Member::key);
    return found != members.rend() ? &found->value : nullptr;
}

// Find gives null for anything that is not an object, so asking a list or a number for a key also
// reports it as missing.
const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) {
        return *value;
    }
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

// Writing to a null value turns it into an object, and a missing key is added as null. Any other
// type throws from AsObject.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) {
        _value.emplace<Members>();
    }
    if (const Json* value = Find(key)) {
        return const_cast<Json&>(*value);
    }
    AsObject().push_back({std::string(key), nullptr});
    return AsObject().back().value;
}

// Removes every member with this key, since an earlier duplicate would otherwise come to light in
// Find.
bool Json::Erase(std::string_view key) {
    return IsObject() && std::erase_if(AsObject(), [key](const Member& member) { return member.key == key; }) > 0;
}

// A null value becomes a list first; any other type that is not a list throws.
void Json::Append(Json value) {
    if (IsNull()) {
        _value.emplace<Array>();
    }
    AsArray().push_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsNumber() == other.AsNumber();
    }
    // The order of keys counts, so a:1, b:2 differs from b:2, a:1, while repeated keys are merged
    // before comparing.
    if (IsObject() && other.IsObject()) {
        return std::ranges::equal(Entries(), other.Entries(), [](const auto& mine, const auto& theirs) {
            return mine.first == theirs.first && *mine.second == *theirs.second;
        });
    }
    // Lists compare their elements with this same operator, so [1] equals [1.0].
    return _value == other._value;
}

void Json::SetInteger(std::int64_t value) {
    _value = value;
}

} // namespace quietus
