#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quietus {

// The text with each control character written as JSON writes it (a NUL as \u0000), so that a message quoting a text
// shows all of it: a NUL would end the message where it stands.
std::string WithControlsEscaped(std::string_view text);
// The text in double quotes, its control characters escaped: how a message that is not a content error quotes a text
// that content gave, since whatever follows a NUL in it would be lost.
std::string Quoted(std::string_view text);

// Text that is not JSON, or a value read as a kind that it is not. Its message shows the texts it quotes escaped.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string_view message) : std::runtime_error(WithControlsEscaped(message)) {}
};

// A JSON value. Objects keep their members in order, and whole numbers keep all their 64 bits. Text may not give a key
// twice, but code may: then the key is read, written and compared as if it stood once, in its first place, with the
// value that it was given last, so that a member appended to a list of defaults overrides the default.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;
    using Entry = std::pair<std::string_view, const Json*>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(float value); // by its shortest spelling, so that 0.1f is written as 0.1
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(std::string_view value);
    Json(Array values);
    Json(Members members);

    template <class Integer>
        requires std::is_integral_v<Integer>
    Json(Integer value) : Json() {
        SetInteger(static_cast<std::int64_t>(value));
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Json::MakeObject({{"name", "Agent"}, {"level", 3}})
    static Json MakeObject(Members members);
    static Json MakeObject();
    static Json MakeArray(Array values);
    static Json MakeArray();

    // Comments are allowed; a key given twice, or a NUL byte anywhere, is not. Throws `JsonError` with the line and
    // column.
    static Json Parse(std::string_view text);
    // On one line unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // These throw `JsonError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();
    // The members as they are read: each key once, in its first place, with its last value.
    std::vector<Entry> Entries() const;

    // Null when there is no such member, or this is not an object.
    const Json* Find(std::string_view key) const;
    // Throws `JsonError` when there is no such member.
    const Json& At(std::string_view key) const;
    // Adds the member if it is missing; a null value becomes an object first.
    Json& operator[](std::string_view key);
    bool Erase(std::string_view key);
    // A null value becomes an array first.
    void Append(Json value);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Get(const char* expected) const;
    void SetInteger(std::int64_t value);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace quietus
