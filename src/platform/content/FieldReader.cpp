/*
 * Walks a JSON document through small readers, each pointing at one value and carrying its file,
 * its place and the node that paths start from. Going to a member or an element makes a child
 * reader with a longer place, and the values stay in the document, which must outlive them all.
 * Lookups run inside Locating, which turns what they throw into a ContentError that opens with
 * that place.
 */
#include "platform/content/FieldReader.h"

#include "platform/content/Describe.h"
#include "platform/object/Component.h"
#include "platform/object/TypeName.h"

#include <fmt/core.h>

namespace quietus {
namespace {

// Before anything is made from the entries, so that a list of a million costs no more than its text.
template <class List>
const List& FewEnough(const FieldReader& reader, const List& list) {
    reader.Locating([&] { RequireFewEnough(list.size()); });
    return list;
}

} // namespace

void RequireFewEnough(std::size_t entries) {
    // Exactly 4096 entries pass; 4097 are refused.
    if (entries > kMostEntries) {
        throw std::invalid_argument(
            fmt::format("it holds {} entries, and at most {} are allowed", entries, kMostEntries));
    }
}

FieldReader FieldReader::Member(std::string_view key) const {
    // The lambda spells out its reference return type because it would otherwise return a copy,
    // and the child would point at a value already gone.
    return MemberChild(key, Locating([&]() -> const Json& { return _value->At(key); }));
}

std::vector<std::pair<std::string_view, FieldReader>> FieldReader::Members() const {
    std::vector<std::pair<std::string_view, FieldReader>> members;
    // Entries lists a repeated key once, so the limit counts distinct keys. Its pointers lead into
    // the document, so the readers stay valid after this vector goes.
    const std::vector<Json::Entry> entries = Locating([&] { return _value->Entries(); });
    for (const auto& [key, value] : FewEnough(*this, entries)) {
        members.emplace_back(key, MemberChild(key, *value));
    }
    return members;
}

std::vector<FieldReader> FieldReader::Elements() const {
    std::vector<FieldReader> elements;
    for (const Json& element : FewEnough(*this, *Locating([&] { return &_value->AsArray(); }))) {
        // A name finds the place faster than a number does.
        const Json* name = element.Find("name");
        // The size before the push is the element's index: a third element without a name under
        // "items" is placed at "items[2]", one named "Lamp" at "items[Lamp]".
        const std::string label = name && name->IsString() ? name->AsString() : std::to_string(elements.size());
        elements.push_back(Child(element, fmt::format("{}[{}]", _place, label)));
    }
    return elements;
}

std::string FieldReader::AsContentName() const {
    auto name = As<std::string>();
    // In the file "configs/Prefabs", ":Door" becomes "configs/Prefabs:Door".
    if (name.starts_with(':')) {
        name.insert(0, _file);
    }
    if (!Content::Exists(name)) {
        Fail(fmt::format("there is no content named \"{}\"", name));
    }
    return name;
}

Object& FieldReader::AsObjectOf(const WantedType& wanted) const {
    return wanted.isAsset || !_node ? Content::Read(*this, wanted) : AsObjectInTree(wanted);
}

// "Path" is the first fitting component there, or else the node; "Path:Type" picks a component by its class.
Object& FieldReader::AsObjectInTree(const WantedType& wanted) const {
    const auto reference = As<std::string>();
    const std::size_t colon = reference.find(':');
    // Without a colon the count is npos, which takes the whole text as the path.
    const std::string path = reference.substr(0, colon);
    const std::string className = colon == std::string::npos ? "" : reference.substr(colon + 1);

    const Ref<Node> node = _node->Find(path);
    if (!node) {
        Fail(fmt::format("there is no node \"{}\" from \"{}\"", path, _node->Path()));
    }
    for (int i = 0; i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        if (wanted.matches(component) && (className.empty() || className == TypeName(typeid(component)))) {
            return component;
        }
    }
    // A class asked for by name never falls back to the node, even if the node itself would fit.
    if (!className.empty() || !wanted.matches(*node)) {
        Fail(fmt::format("\"{}\" has no {}", node->Path(), className.empty() ? TypeName(wanted.type) : className));
    }
    return *node;
}

void FieldReader::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

void FieldReader::Place(const FieldRefusal& refusal) const {
    // The refused field may be absent from the JSON. Member would then throw about the missing key
    // and hide the refusal, so it is reported at this place instead.
    if (Has(refusal.Field())) {
        Member(refusal.Field()).Fail(refusal.Problem());
    }
    Fail(refusal.what());
}

std::string FieldReader::Where() const {
    return fmt::format("{}.json{}{}", _file, _place.empty() ? "" : ": ", _place);
}

FieldReader FieldReader::InNode(Node* node) const {
    FieldReader reader = *this;
    reader._node = node;
    return reader;
}

FieldReader FieldReader::WithValue(const Json& value) const {
    return Child(value, _place);
}

FieldReader FieldReader::AsLibraryEntry() const {
    FieldReader reader = *this;
    reader._isLibraryEntry = true;
    return reader;
}

// The node is handed down, but the library entry mark is not: it holds for the marked reader and
// its copies alone.
FieldReader FieldReader::Child(const Json& value, std::string place) const {
    FieldReader child(value, _file);
    child._place = std::move(place);
    child._node = _node;
    return child;
}

FieldReader FieldReader::MemberChild(std::string_view key, const Json& value) const {
    return Child(value, fmt::format("{}{}{}", _place, _place.empty() ? "" : ".", key));
}

} // namespace quietus
