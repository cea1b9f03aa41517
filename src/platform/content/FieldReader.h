#pragma once

#include "platform/content/Content.h"
#include "platform/content/Json.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quietus {

class Node;

// The most entries that a list or an object in content may hold. Authored lists keep to 49, and the longest list of
// things that a level's plan makes to 208, while a slip of a digit or two is refused by name.
inline constexpr std::size_t kMostEntries = 4096;

// Throws, for the caller to place, when a list holds more than that; for lists taken out of a text.
void RequireFewEnough(std::size_t entries);

// A JSON value that knows where it stands, so that whatever is wrong with it names its file and place. A field type
// with a spelling of its own declares `void Read(const FieldReader&)`.
class FieldReader {
public:
    // `file` is a content name. Both it and the value must outlive the reader.
    FieldReader(const Json& value, std::string_view file) : _value(&value), _file(file) {}

    const Json& Value() const { return *_value; }
    std::string_view File() const { return _file; }

    bool Has(std::string_view key) const { return _value->Find(key) != nullptr; }
    // These fail for a missing member, a value of another kind, or more than `kMostEntries`.
    FieldReader Member(std::string_view key) const;
    std::vector<std::pair<std::string_view, FieldReader>> Members() const;
    std::vector<FieldReader> Elements() const;

    // Reads any field type; defined in Describe.h.
    template <class T>
    T As() const;
    // The name of content that exists, with ":Entry" completed by this file's name.
    std::string AsContentName() const;
    // The node, component or asset that the value refers to.
    Object& AsObjectOf(const WantedType& wanted) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Place(const FieldRefusal& refusal) const;
    // The file and the place in it, as a failure names them: "configs/Prefabs.json: ToxicAcidFireFX".
    std::string Where() const;

    // Runs the function, and reports what it throws at this place unless that names a place already. The refusal of
    // an asset written here is placed at its field.
    template <class Function>
    decltype(auto) Locating(Function&& function) const {
        try {
            return function();
        } catch (const FieldRefusal& refusal) {
            Place(refusal);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    // The same value, with paths in it starting from that node.
    FieldReader InNode(Node* node) const;
    // The same place, holding a value that was worked out from this one.
    FieldReader WithValue(const Json& value) const;
    FieldReader AsLibraryEntry() const;
    bool IsLibraryEntry() const { return _isLibraryEntry; }

private:
    FieldReader Child(const Json& value, std::string place) const;
    FieldReader MemberChild(std::string_view key, const Json& value) const;
    Object& AsObjectInTree(const WantedType& wanted) const;

    const Json* _value;
    std::string_view _file;
    std::string _place;
    Node* _node = nullptr;
    bool _isLibraryEntry = false;
};

} // namespace quietus
