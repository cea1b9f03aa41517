/*
 * Turns an object's described fields into loading, copying and checking, using type-erased records
 * that hold each field's address beside functions made for its type. `Describe` fills those
 * records first. A read then refuses unknown keys, writes the fields that content gives, and
 * compares the declared ranges last. The address doubles as a field's identity: needs, namings,
 * orders and exemptions are matched to their keys by it, so the records are good only while the
 * described object stays where it is. The `ReadPlain` overloads and number readers at the end are
 * the leaves that the header's templates come down to.
 */
#include "platform/content/Describe.h"

#include "platform/content/Palette.h"
#include "platform/object/TypeName.h"

#include <algorithm>
#include <fmt/core.h>

namespace quietus {
namespace {

// `name` goes through `std::invoke`, so a pointer to a data member such as `&Field::key` serves as
// well as a callable.
template <class Range, class Projection>
std::string JoinNames(const Range& range, Projection name) {
    std::string joined;
    for (const auto& element : range) {
        joined += joined.empty() ? "" : ", ";
        joined += std::invoke(name, element);
    }
    return joined;
}

std::vector<Curve::Key> ReadCurveKeys(const FieldReader& reader) {
    std::vector<Curve::Key> keys;
    // Reading each key as an array of two floats makes `ReadExactly` refuse a key with one number
    // or three. The keys stay in the order that content lists them.
    for (const auto& [time, value] : reader.As<std::vector<std::array<float, 2>>>()) {
        keys.push_back({time, value});
    }
    return keys;
}

std::string Outside(std::string_view value, Within bounds) {
    return fmt::format("{} lies outside {}..{}", value, bounds.lowest, bounds.highest);
}

bool IsWithin(double value, Within bounds) {
    return value >= bounds.lowest && value <= bounds.highest; // false for NaN
}

} // namespace

void RequireWithin(double value, Within bounds) {
    if (!IsWithin(value, bounds)) {
        throw std::invalid_argument(Outside(fmt::format("{}", value), bounds));
    }
}

// The first pairing of an original stays: `emplace` leaves an existing entry as it is.
void CopyMap::Add(const Object& original, Object& copy) {
    _copies.emplace(&original, &copy);
}

// `CopyRef` relies on the null: a reference to something outside the copied subtree then goes on
// naming the original.
Object* CopyMap::CopyOf(const Object* original) const {
    const auto found = _copies.find(original);
    return found != _copies.end() ? found->second : nullptr;
}

FieldVisitor::FieldVisitor() = default;
FieldVisitor::~FieldVisitor() = default;

// Cuts one name off the front of `names`, so successive calls walk through the text that
// `DESCRIBE` makes of its arguments. From "_plate, _travel" the first call returns "plate" and
// leaves " _travel"; the second finds no comma, returns "travel" and leaves nothing. The key is a
// view into that text, not a copy.
std::string_view FieldVisitor::TakeKey(std::string_view& names) {
    std::string_view key = names.substr(0, names.find(','));
    // The `min` is for the last name, which has no comma after it to drop.
    names.remove_prefix(std::min(names.size(), key.size() + 1));
    key.remove_prefix(key.find_first_not_of(" _"));
    return key;
}

void FieldVisitor::Add(std::string_view key, void* value, Reader read, Copier copy, Maker makeNamed,
                       EmptyFinder firstEmpty, Within bounds) {
    // The braces follow the order of `Field`'s members, where `bounds` comes before `makeNamed`,
    // not the order of the parameters.
    _fields.push_back({key, value, read, copy, bounds, makeNamed, firstEmpty});
}

void FieldList::Read(const FieldReader& object, std::initializer_list<std::string_view> otherKeys) const {
    // Unknown keys are looked for before any field is written.
    for (const auto& [key, member] : object.Members()) {
        if (std::ranges::find(_fields, key, &Field::key) == _fields.end() &&
            std::ranges::find(otherKeys, key) == otherKeys.end()) {
            member.Fail(fmt::format("there is no such field; the fields are: {}", JoinNames(_fields, &Field::key)));
        }
    }
    // In the order described, so that a field which sets several others can be refined by them.
    for (const Field& field : _fields) {
        if (!object.Has(field.key)) {
            continue;
        }
        const FieldReader member = object.Member(field.key);
        field.read(member, field.value, field.bounds);
        // Matched by address, so `Describe` may declare the naming before or after the field
        // itself.
        const auto naming = std::ranges::find(_naming, field.value, &Naming::field);
        if (naming != _naming.end() && naming->checkText) {
            // The cast holds because `checkText` is set only by the `MustName` overload that takes
            // a `std::string`.
            const auto& text = *static_cast<const std::string*>(field.value);
            if (!text.empty()) { // one that is left empty is refused once the object is whole
                member.Locating([&] { naming->checkText(text); });
            }
        }
    }
    // Ranges wait until every field is read, since either end may come from content or keep its
    // earlier value. If content gives only a least of 50 and the most stays at 40, the pair is
    // refused; equal ends pass.
    for (const Order& order : _orders) {
        if (order.numberAt(order.least) <= order.numberAt(order.most)) {
            continue;
        }
        const std::string least = order.textAt(order.least);
        const std::string most = order.textAt(order.most);
        const auto keyOf = [&](const void* value) {
            const auto field = std::ranges::find(_fields, value, &Field::value);
            return field != _fields.end() ? field->key : std::string_view("a field");
        };
        if (order.isOneField) {
            // The least is the `x` of a two-component vector and shares the address of the whole
            // field, so it finds the key. The address of the most would match no field.
            const std::string_view key = keyOf(order.least);
            (object.Has(key) ? object.Member(key) : object)
                .Fail(fmt::format("{} gives a range from {} to {}, whose least lies above its most", key, least, most));
        }
        object.Fail(fmt::format("{} is {} and {} is {}: they bound one range, and its least lies above its most",
                                keyOf(order.least), least, keyOf(order.most), most));
    }
}

// Fields are paired by position, and each copier casts both sides to one type, so both lists must
// come from the same `Describe` with its fields in the same order. `at` throws if the other list
// is shorter.
void FieldList::CopyTo(const FieldList& other, const CopyMap& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].copy(_fields[i].value, other._fields.at(i).value, copies);
    }
}

void FieldList::MakeNamedWhole() const {
    for (const Field& field : _fields) {
        if (field.makeNamed && std::ranges::find(_apart, field.value) == _apart.end()) {
            field.makeNamed(field.value);
        }
    }
}

std::optional<std::string> FieldList::FirstEmptyField() const {
    for (const Field& field : _fields) {
        // This comes before the `_mayBeEmpty` test, so a text or kind that must be given is not
        // excused by it.
        if (const auto naming = std::ranges::find(_naming, field.value, &Naming::field);
            naming != _naming.end() && naming->isUnset(field.value)) {
            return std::string(field.key);
        }
        if (std::ranges::find(_mayBeEmpty, field.value) != _mayBeEmpty.end()) {
            continue;
        }
        // What counts is whether there is a result, not its text: an empty reference held directly
        // gives "", and the key alone is the place. For a list of records, "groups" and
        // "[2].mixer" join into "groups[2].mixer".
        if (const std::optional<std::string> inner = field.firstEmpty(field.value)) {
            return std::string(field.key) + *inner;
        }
    }
    return std::nullopt;
}

// The texts returned here complete a sentence about what the object needs, as in "\"slots\" to
// hold at least 3 entries". Empty references are reported before short lists and wrong kinds.
std::optional<std::string> FieldList::UnsetField() const {
    if (const std::optional<std::string> empty = FirstEmptyField()) {
        return fmt::format("\"{}\" to name something", *empty);
    }
    for (const Need& need : _needs) {
        const auto field = std::ranges::find(_fields, need.field, &Field::value);
        const std::string key = field != _fields.end() ? fmt::format("\"{}\"", field->key) : "a field";
        if (need.countOf && need.countOf(need.field) < need.fewestEntries) {
            return fmt::format("{} to hold at least {} {}", key, need.fewestEntries,
                               need.fewestEntries == 1 ? "entry" : "entries");
        }
        if (const std::optional<std::string> kinds = need.kindsHeld ? need.kindsHeld() : std::nullopt) {
            return fmt::format("{} {}", key, *kinds);
        }
    }
    return std::nullopt;
}

// With `whole` false, unset fields and `check` rules are passed over, as an extending template may
// still supply them, but needed components are looked for all the same.
std::optional<std::string> FieldList::MissingNeed(const Node& own, bool whole) const {
    if (whole) {
        if (std::optional<std::string> unset = UnsetField()) {
            return unset;
        }
    }
    for (const Need& need : _needs) {
        if (need.check) {
            if (std::optional<std::string> missing = whole ? need.check(own) : std::nullopt) {
                return missing;
            }
            continue;
        }
        if (!need.type) {
            continue;
        }
        // A need without a field is looked for on the object's own node.
        const Node* node = need.field ? need.nodeOf(need.field) : &own;
        if (!node) {
            continue; // a field left empty is the code's to check
        }
        const Node* lacking = nullptr;
        if (need.onEachChild) {
            const std::vector<Ref<Node>> children = node->Children();
            // Stops at the first child that lacks the component. A node without children meets the
            // need.
            const auto child =
                std::ranges::find_if_not(children, [&](const Ref<Node>& it) { return need.isOn(*it, need.below); });
            lacking = child != children.end() ? child->Get() : nullptr;
        } else if (!need.isOn(*node, need.below)) {
            lacking = node;
        }
        if (!lacking) {
            continue;
        }
        std::string where = "on its node";
        if (need.field) {
            const auto field = std::ranges::find(_fields, need.field, &Field::value);
            const std::string_view key = field != _fields.end() ? field->key : "a field";
            where = fmt::format("on \"{}\", {} {} names", lacking->Path(),
                                need.onEachChild ? "a child of what" : "which", key);
        }
        if (need.below) {
            where += need.below->search == Search::ActiveOnly ? " or an active node below it" : " or below it";
        }
        const std::string type = TypeName(*need.type);
        const bool isVowel = std::string_view("AEIOU").find(type.front()) != std::string_view::npos;
        return fmt::format("{} {} {}", isVowel ? "an" : "a", type, where);
    }
    return std::nullopt;
}

namespace detail {

void ReadPlain(const FieldReader& reader, bool& value) {
    // `Locating` wraps the conversion so that what it throws is reported with the field's place.
    value = reader.Locating([&] { return reader.Value().AsBool(); });
}

void ReadPlain(const FieldReader& reader, std::string& value) {
    value = reader.Locating([&] { return reader.Value().AsString(); });
}

void ReadPlain(const FieldReader& reader, Json& value) {
    value = reader.Value();
}

// A single number is a yaw.
void ReadPlain(const FieldReader& reader, Quat& value) {
    value = Euler(reader.Value().IsNumber() ? kUp * reader.As<float>() : reader.As<Vec3>());
}

void ReadPlain(const FieldReader& reader, Color& value) {
    if (reader.Value().IsString()) {
        const std::string& text = reader.Value().AsString();
        // Hex is tried first, and only a text that does not parse as one is looked up in the
        // palette.
        const std::optional<Color> hex = Color::Parse(text);
        value = hex ? *hex : reader.Locating([&] { return Palette::Named(text); });
        return;
    }
    // Three channels get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Any other count is
    // read as a `Vec4`, which refuses all but four.
    const Vec4 channels = reader.Elements().size() == 3 ? Vec4(reader.As<Vec3>(), 1.f) : reader.As<Vec4>();
    value = {channels.r, channels.g, channels.b, channels.a};
}

void ReadPlain(const FieldReader& reader, Curve& value) {
    // Three forms are told apart by shape: a number is a constant curve, an object with one member
    // must hold its keys under "smooth", and the rest is read as a plain list of keys.
    if (reader.Value().IsNumber()) {
        value = Curve::Constant(reader.As<float>());
    } else if (reader.Value().IsObject() && reader.Members().size() == 1) {
        value = Curve(ReadCurveKeys(reader.Member("smooth")), Curve::Shape::Smooth);
    } else {
        value = Curve(ReadCurveKeys(reader));
    }
}

void ReadPlain(const FieldReader& reader, Layer& value) {
    value = reader.Locating([&] { return Layer::Named(reader.Value().AsString()); });
}

void ReadPlain(const FieldReader& reader, LayerMask& value) {
    if (reader.Value().IsString()) {
        // "All" is tested before the text is read as a `Layer`, which would take it for a layer's
        // name.
        value = reader.Value().AsString() == "All" ? LayerMask::All() : LayerMask::Of(reader.As<Layer>());
        return;
    }
    // Reset first, so that layers from the earlier value do not stay in the mask.
    value = {};
    for (const Layer layer : reader.As<std::vector<Layer>>()) {
        value = value | LayerMask::Of(layer);
    }
}

// `ReadWithin` has already narrowed the bounds to what the target type holds, so its cast
// afterwards cannot overflow. For an 8-bit unsigned field with no declared range they are 0 to
// 255, and 300 is refused here.
std::int64_t ReadInteger(const FieldReader& reader, Within bounds) {
    const std::int64_t value = reader.Locating([&] { return reader.Value().AsInteger(); });
    if (!IsWithin(static_cast<double>(value), bounds)) {
        reader.Fail(Outside(reader.Value().Dump(), bounds));
    }
    return value;
}

double ReadNumber(const FieldReader& reader, Within bounds) {
    const double value = reader.Locating([&] { return reader.Value().AsNumber(); });
    if (!IsWithin(value, bounds)) {
        reader.Fail(Outside(reader.Value().Dump(), bounds));
    }
    return value;
}

int ReadEnum(const FieldReader& reader, std::span<const EnumEntry> entries) {
    const auto name = reader.As<std::string>();
    if (const std::optional<int> value = EnumValue(entries, name, false)) {
        return *value;
    }
    reader.Fail(fmt::format("\"{}\" is not one of: {}", name, JoinNames(entries, &EnumEntry::name)));
}

// Callers step through a fixed-size vector or array once per element, so the exact count is what
// keeps them from writing past its end.
std::vector<FieldReader> ReadExactly(const FieldReader& reader, std::size_t count) {
    std::vector<FieldReader> elements = reader.Elements();
    if (elements.size() != count) {
        reader.Fail(fmt::format("expected {} values, found {}", count, elements.size()));
    }
    return elements;
}

} // namespace detail
} // namespace quietus
