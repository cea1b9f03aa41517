#pragma once

#include "platform/content/FieldReader.h"
#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Layer.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// A component, asset or record lists its authored fields once; loading, copying and checking all come from that.
// Include this header from the .cpp, along with the classes that the `Ref` fields point at.
//
//     void PressurePlate::Describe(FieldVisitor& fields) { DESCRIBE(fields, _plate, _travel); }
//
// A field's key in content is its name without the leading underscore; `fields("key", _field)` gives it another. A
// field can be a bool, number, string, enumeration (by name), vector, rotation (Euler degrees), `Color`, `Curve`,
// `Layer`, `LayerMask`, `Json`, `Template`, `Ref`, a record with its own `Describe` or `Read`, or a std::vector, array,
// optional or map of those. A `Ref` to a node or component holds a path (see `Node::Find`) from the component's own
// node.
//
// What content leaves out keeps its value. Records are read field by field; lists are replaced whole.
//
// Every number that content gives has a range, and anything outside it is refused with the field's place. A number
// whose sane range is narrower, or wider, than `kAnyNumber` declares it:
//
//     fields("spacing", spacing, Within{1, 100});
//
// The range holds for each number the field holds: each component of a vector, each element of a list. An asset that
// works out numbers of its own, as a curve gives one for each level, holds them to the lowest of the range of a field
// that names it, by `void RequireNoneBelow(double lowest) const`, which throws for the caller to place. Only the lowest
// is held, as such numbers may grow without end.
//
// A reader that takes a file apart by hand reads such a number with `ReadWithin<float>(reader, Within{1, 100})`, and
// one that finds a number in a text checks it with `RequireWithin`. Lists, and objects, hold at most `kMostEntries`.
//
// Two numbers that bound one range in the code, as the ends of a clamp or of a random draw do, are declared so, and
// content that gives the least above the most is refused by name: the code never sees the range reversed.
//
//     fields.InOrder(MinimumPitch, MaximumPitch);   // two fields
//     fields.InOrder(CountRange);                   // the two components of one field
//
// A component that cannot work without another declares it too, and a template that lacks it is refused by name when it
// is read, before anything is made from it. What is merely used when it is there stays undeclared.
//
//     fields.Needs<NavMeshAgent>();                            // on its own node
//     fields.Needs<Animator>(Below{Search::IncludeInactive});  // on its node or below it
//     fields.Needs<CanvasGroup>(_list);                        // on the node that a field names, once it names one
//     fields.NeedsOnEachChild<RigidBody>(_fragments);          // on every child of that node
//     fields.Needs(_slots, 3);                                 // a list that the code indexes, with at least 3 entries
//     fields.NeedsEachKind(_wallets, KindOf);                  // a list that the code searches by kind: one of each
//     fields.NoKindTwice(_slots, KindOf);                      // a list that holds no kind twice
//
// Every reference that a field holds, a `Ref` or a `Template`, in a record or a list too, must name something, since
// the code uses it as it stands. One that the code checks before use says so, and may be left empty:
//
//     fields.MayBeEmpty(_badge);
//
// and a kind that cannot do without one that its base may leave empty says that it must name something after all:
//
//     fields.MustName(_path);
//
// A text that names something, as the file that a saved value goes in, and a kind that the code finds an entry by are
// declared the same way, and must be given too: the text not empty, the kind other than its `None`.
//
//     fields.MustName(_fileName);
//     fields.MustName(Type);
//
// A text that names something of a given form, as a file name does, is held to it as it is read: the check throws, for
// the reader to place, what is wrong with a text that content gives.
//
//     fields.MustName(_fileName, FilesManager::CheckFileName);
//
// A name that the code looks up in the tree, such as a model's bones, is a need as well: the check says what it lacks,
// or nothing.
//
//     fields.NeedsThat([this](const Node& own) { return MissingBone(own); });
//
// A template that is extended may leave a field for what extends it to set; that a field is set is checked once the
// template is made as a whole (see `Templates::Whole`), and an asset once all that it extends is read.
//
// Every template that a field names is made whole along with the template that holds the field, or the asset that the
// template names, so that a fault in it is refused there, by the field, rather than when it is first made in play. A
// template that code makes only inside a set-up of its own, which refuses it there (a level, and what a level is built
// from), is left to that:
//
//     fields.SetUpApart(LevelPrefab);
#define DESCRIBE(fields, ...) (fields).Each(#__VA_ARGS__, __VA_ARGS__)

namespace quietus {

// Pairs the objects of a subtree with their copies.
class CopyMap {
public:
    void Add(const Object& original, Object& copy);
    // Null for an object outside the subtree.
    Object* CopyOf(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// The lowest and the highest value that content may give a number field, both allowed.
struct Within {
    double lowest;
    double highest;
};

// What a number may be when its field declares no range: finite, and far beyond any that content gives (the largest is
// a canvas's order of 32,000), so that a slip of a few digits is refused by name instead of being played.
inline constexpr Within kAnyNumber{-1'000'000, 1'000'000};
// The same for a number that means nothing below 0, such as the most health that something can have.
inline constexpr Within kAnyAmount{0, kAnyNumber.highest};

// Where a needed component is looked for: the node and what lies below it, as `GetComponentInChildren` searches.
struct Below {
    Search search = Search::ActiveOnly;
};

// `numbers` bounds each number that the value holds, but not those of a record, which has its own.
template <class T>
void ReadField(const FieldReader& reader, T& value, Within numbers = kAnyNumber);
template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
T ReadWithin(const FieldReader& reader, Within bounds);
// Throws, for the caller to place, when the number lies outside the bounds: "1e+39 lies outside 0..360".
void RequireWithin(double value, Within bounds);
template <class T>
void MakeNamedWhole(const T& value);
template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies);
// Where, within the value, the first reference lies that names nothing: "" for the value itself, "[2].mixer" for one
// in a list of records. Nothing when every reference names something.
template <class T>
std::optional<std::string> FirstEmpty(const T& value);

class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        Add(key, &value, ReadAs<T>, CopyAs<T>, MakeNamedAs<T>, FirstEmptyAs<T>);
    }

    template <class T>
    void operator()(std::string_view key, T& value, Within bounds) {
        Add(key, &value, ReadAs<T>, CopyAs<T>, MakeNamedAs<T>, FirstEmptyAs<T>, bounds);
    }

    // What `DESCRIBE` calls.
    template <class... T>
    void Each(std::string_view names, T&... values) {
        (Add(TakeKey(names), &values, ReadAs<T>, CopyAs<T>, MakeNamedAs<T>, FirstEmptyAs<T>), ...);
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    void InOrder(const T& least, const T& most) {
        _orders.push_back({&least, &most, NumberAt<T>, TextAt<T>, false});
    }
    template <class T>
    void InOrder(const glm::vec<2, T>& range) {
        _orders.push_back({&range.x, &range.y, NumberAt<T>, TextAt<T>, true});
    }

    template <class T>
    void Needs(std::optional<Below> below = std::nullopt) {
        _needs.push_back({&typeid(T), below, IsOn<T>});
    }
    template <class T, class Target>
    void Needs(const Ref<Target>& field, std::optional<Below> below = std::nullopt) {
        _needs.push_back({&typeid(T), below, IsOn<T>, &field, NodeOf<Target>});
    }
    template <class Element>
    void Needs(const std::vector<Element>& list, std::size_t fewestEntries) {
        _needs.push_back({.field = &list, .fewestEntries = fewestEntries, .countOf = CountOf<Element>});
    }
    // A list that the code searches by kind holds an entry of each of `kinds`; by default, of every kind but `None`.
    template <class Element, class KindOf, class Kind = std::invoke_result_t<KindOf, const Element&>>
    void NeedsEachKind(const std::vector<Element>& list, KindOf kindOf, std::vector<Kind> kinds = EveryKind<Kind>()) {
        _needs.push_back(
            {.field = &list, .kindsHeld = [&list, kindOf, kinds = std::move(kinds)]() -> std::optional<std::string> {
                 for (const Kind kind : kinds) {
                     if (std::ranges::none_of(list, [&](const Element& entry) { return kindOf(entry) == kind; })) {
                         return fmt::format("to hold an entry of the kind {}", EnumName(kind));
                     }
                 }
                 return std::nullopt;
             }});
    }
    // A list whose entries the code tells apart by kind holds no kind twice.
    template <class Element, class KindOf>
    void NoKindTwice(const std::vector<Element>& list, KindOf kindOf) {
        _needs.push_back({.field = &list, .kindsHeld = [&list, kindOf]() -> std::optional<std::string> {
                              for (auto entry = list.begin(); entry != list.end(); ++entry) {
                                  const auto kind = kindOf(*entry);
                                  if (std::any_of(list.begin(), entry,
                                                  [&](const Element& earlier) { return kindOf(earlier) == kind; })) {
                                      return fmt::format("to hold one entry of the kind {}, not two", EnumName(kind));
                                  }
                              }
                              return std::nullopt;
                          }});
    }
    // The references in this field may be left empty.
    void MayBeEmpty(const auto& field) { _mayBeEmpty.push_back(&field); }
    // Those of a field that the base of this kind lets be left empty may not be after all.
    void MustName(const auto& field) { std::erase(_mayBeEmpty, &field); }
    // A text that names something, or a kind, must be given.
    void MustName(const std::string& text) { _naming.push_back({&text, IsEmptyText}); }
    // And be of a form that the check takes, once content gives it.
    void MustName(const std::string& text, void (*check)(std::string_view)) {
        _naming.push_back({&text, IsEmptyText, check});
    }
    template <class Kind>
        requires std::is_enum_v<Kind>
    void MustName(const Kind& kind) {
        _naming.push_back({&kind, IsNoKind<Kind>});
    }
    // Checked once the tree is whole, like a field that must be set.
    void NeedsThat(std::function<std::optional<std::string>(const Node&)> check) {
        _needs.push_back({.check = std::move(check)});
    }
    template <class T, class Target>
    void NeedsOnEachChild(const Ref<Target>& field, std::optional<Below> below = std::nullopt) {
        _needs.push_back({&typeid(T), below, IsOn<T>, &field, NodeOf<Target>, true});
    }

    // A template field, or a list or map of them.
    template <class T>
    void SetUpApart(const T& field) {
        _apart.push_back(&field);
    }

protected:
    using Reader = void (*)(const FieldReader&, void*, Within);
    using Copier = void (*)(const void*, void*, const CopyMap&);
    using Maker = void (*)(const void*);
    using EmptyFinder = std::optional<std::string> (*)(const void*);

    struct Field {
        std::string_view key;
        void* value;
        Reader read;
        Copier copy;
        Within bounds;   // of the numbers in it
        Maker makeNamed; // makes whole the templates that the field names
        EmptyFinder firstEmpty;
    };

    struct Need {
        const std::type_info* type = nullptr; // none for a list that must hold enough entries
        std::optional<Below> below;
        bool (*isOn)(const Node&, const std::optional<Below>&) = nullptr;
        const void* field = nullptr; // a `Ref` that names the node to look on, or the list
        const Node* (*nodeOf)(const void*) = nullptr;
        bool onEachChild = false;
        std::size_t fewestEntries = 0;
        std::size_t (*countOf)(const void*) = nullptr;
        std::function<std::optional<std::string>(const Node&)> check; // what the node lacks, by the object's own rule
        std::function<std::optional<std::string>()> kindsHeld; // what is wrong with the kinds that the list holds
    };

    struct Naming {
        const void* field;
        bool (*isUnset)(const void*);
        void (*checkText)(std::string_view) = nullptr; // throws for a text of the wrong form
    };

    // The ends of a range, the least first, and whether they are the two components of one field.
    struct Order {
        const void* least;
        const void* most;
        double (*numberAt)(const void*);
        std::string (*textAt)(const void*); // as content writes it
        bool isOneField;
    };

    FieldVisitor();
    ~FieldVisitor();

    std::vector<Field> _fields;
    std::vector<Need> _needs;
    std::vector<const void*> _mayBeEmpty;
    std::vector<Naming> _naming; // the texts and kinds that must be given
    std::vector<Order> _orders;
    std::vector<const void*> _apart; // the template fields that are set up apart

private:
    template <class T>
    static void ReadAs(const FieldReader& reader, void* value, Within bounds) {
        ReadField(reader, *static_cast<T*>(value), bounds);
    }

    template <class T>
    static void CopyAs(const void* from, void* to, const CopyMap& copies) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
    }

    template <class T>
    static void MakeNamedAs(const void* value) {
        MakeNamedWhole(*static_cast<const T*>(value));
    }

    template <class T>
    static bool IsOn(const Node& node, const std::optional<Below>& below) {
        return below ? static_cast<bool>(node.GetComponentInChildren<T>(below->search))
                     : static_cast<bool>(node.GetComponent<T>());
    }

    template <class T>
    static std::optional<std::string> FirstEmptyAs(const void* value) {
        return FirstEmpty(*static_cast<const T*>(value));
    }

    template <class Kind>
    static std::vector<Kind> EveryKind() {
        std::vector<Kind> kinds = EnumValues<Kind>();
        std::erase_if(kinds, [](Kind kind) { return EnumName(kind) == "None"; });
        return kinds;
    }

    static bool IsEmptyText(const void* text) { return static_cast<const std::string*>(text)->empty(); }

    template <class Kind>
    static bool IsNoKind(const void* kind) {
        return EnumName(*static_cast<const Kind*>(kind)) == "None";
    }

    template <class Element>
    static std::size_t CountOf(const void* list) {
        return static_cast<const std::vector<Element>*>(list)->size();
    }

    template <class T>
    static double NumberAt(const void* number) {
        return static_cast<double>(*static_cast<const T*>(number));
    }

    template <class T>
    static std::string TextAt(const void* number) {
        return fmt::format("{}", *static_cast<const T*>(number));
    }

    template <class Target>
    static const Node* NodeOf(const void* field) {
        const Ref<Target>& target = *static_cast<const Ref<Target>*>(field);
        if constexpr (std::is_same_v<Target, Node>) {
            return target.Get();
        } else {
            return target ? &target->GetNode() : nullptr;
        }
    }

    static std::string_view TakeKey(std::string_view& names);
    void Add(std::string_view key, void* value, Reader read, Copier copy, Maker makeNamed, EmptyFinder firstEmpty,
             Within bounds = kAnyNumber);
};

// The fields of one object. A `Read` that accepts a short form can fall back on `FieldList::Of(*this).Read(reader)`.
class FieldList final : public FieldVisitor {
public:
    template <class T>
    static FieldList Of(const T& described) {
        return FieldList(const_cast<T&>(described));
    }

    // Fails for a key that is neither a field nor one of `otherKeys`.
    void Read(const FieldReader& object, std::initializer_list<std::string_view> otherKeys = {}) const;
    void CopyTo(const FieldList& other, const CopyMap& copies) const;
    // Makes whole each template that a field names but those set up apart, and what the assets that fields name name in
    // turn; fails at the field for a template that is broken or lacks what the field asks of its root.
    void MakeNamedWhole() const;
    // The first component that the object needs and does not find from `own`, its node, once its fields have been
    // read: "an Animator on its node or below it". Nothing when all are there. The references that must name something,
    // and the lists that must be long enough, count only in a tree that is `whole`.
    std::optional<std::string> MissingNeed(const Node& own, bool whole = false) const;
    // The first reference that is empty and may not be, or list that is too short, once the object is whole:
    // "groups[2].mixer to name something". Nothing when all are set.
    std::optional<std::string> UnsetField() const;
    // The first reference of those that must name something which does not, by its place: "groups[2].mixer".
    std::optional<std::string> FirstEmptyField() const;

private:
    template <class T>
    explicit FieldList(T& described) {
        described.Describe(*this);
    }
};

namespace detail {

template <class T, template <class...> class Container>
constexpr bool kIsA = false;
template <template <class...> class Container, class... Arguments>
constexpr bool kIsA<Container<Arguments...>, Container> = true;

template <class T>
constexpr bool kIsFixedArray = false;
template <class T, std::size_t N>
constexpr bool kIsFixedArray<std::array<T, N>> = true;

template <class T>
constexpr bool kIsVector = false;
template <glm::length_t N, class T>
constexpr bool kIsVector<glm::vec<N, T>> = true;

template <class T>
concept Described = requires(T& value, FieldVisitor& fields) { value.Describe(fields); };
template <class T>
concept SelfReading = requires(T& value, const FieldReader& reader) { value.Read(reader); };

void ReadPlain(const FieldReader& reader, bool& value);
void ReadPlain(const FieldReader& reader, std::string& value);
void ReadPlain(const FieldReader& reader, Json& value);
void ReadPlain(const FieldReader& reader, Quat& value);
void ReadPlain(const FieldReader& reader, Color& value);
void ReadPlain(const FieldReader& reader, Curve& value);
void ReadPlain(const FieldReader& reader, Layer& value);
void ReadPlain(const FieldReader& reader, LayerMask& value);

// These fail at the reader, quoting its value, for a number outside the bounds.
std::int64_t ReadInteger(const FieldReader& reader, Within bounds);
double ReadNumber(const FieldReader& reader, Within bounds);
int ReadEnum(const FieldReader& reader, std::span<const EnumEntry> entries);
std::vector<FieldReader> ReadExactly(const FieldReader& reader, std::size_t count);

// A single number stands for all the components.
template <class Vector>
void ReadVector(const FieldReader& reader, Vector& value, Within bounds) {
    using Scalar = typename Vector::value_type;
    if (reader.Value().IsNumber()) {
        value = Vector(ReadWithin<Scalar>(reader, bounds));
        return;
    }
    int axis = 0;
    for (const FieldReader& element : ReadExactly(reader, Vector::length())) {
        value[axis++] = ReadWithin<Scalar>(element, bounds);
    }
}

template <class T>
void ReadRef(const FieldReader& reader, Ref<T>& value, Within numbers) {
    value = reader.Value().IsNull() ? nullptr : dynamic_cast<T*>(&reader.AsObjectOf(WantedType::Of<T>()));
    if constexpr (requires(const T& target) { target.RequireNoneBelow(numbers.lowest); }) {
        if (value) {
            reader.Locating([&] { value->RequireNoneBelow(numbers.lowest); });
        }
    }
}

template <class T>
void CopyRef(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
    Object* copy = copies.CopyOf(from.GetLife().Target());
    to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
}

} // namespace detail

template <class T>
void ReadField(const FieldReader& reader, T& value, Within numbers) {
    if constexpr (detail::SelfReading<T>) {
        reader.Locating([&] { value.Read(reader); });
    } else if constexpr (detail::Described<T>) {
        FieldList::Of(value).Read(reader);
    } else if constexpr (detail::kIsA<T, Ref>) {
        detail::ReadRef(reader, value, numbers);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnum(reader, EnumEntries<T>()));
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        value = ReadWithin<T>(reader, numbers);
    } else if constexpr (detail::kIsVector<T>) {
        detail::ReadVector(reader, value, numbers);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (reader.Value().IsNull()) {
            value.reset();
        } else {
            ReadField(reader, value ? *value : value.emplace(), numbers);
        }
    } else if constexpr (detail::kIsA<T, std::vector>) {
        value.clear();
        for (const FieldReader& element : reader.Elements()) {
            typename T::value_type read{};
            ReadField(element, read, numbers);
            value.push_back(std::move(read));
        }
    } else if constexpr (detail::kIsFixedArray<T>) {
        auto slot = value.begin();
        for (const FieldReader& element : detail::ReadExactly(reader, value.size())) {
            ReadField(element, *slot++, numbers);
        }
    } else if constexpr (detail::kIsA<T, std::map>) {
        for (const auto& [key, member] : reader.Members()) {
            const Json keyText(key);
            ReadField(member, value[member.WithValue(keyText).template As<typename T::key_type>()], numbers);
        }
    } else {
        detail::ReadPlain(reader, value);
    }
}

template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
T ReadWithin(const FieldReader& reader, Within bounds) {
    // Read wide and narrowed to what the type holds, so that a number too large for it is refused by the bounds too.
    using Limits = std::numeric_limits<T>;
    const Within held{std::max(bounds.lowest, static_cast<double>(Limits::lowest())),
                      std::min(bounds.highest, static_cast<double>(Limits::max()))};
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(detail::ReadInteger(reader, held));
    } else {
        return static_cast<T>(detail::ReadNumber(reader, held));
    }
}

template <class T>
void MakeNamedWhole(const T& value) {
    if constexpr (std::is_base_of_v<TemplateName, T>) {
        if (value) {
            value.WholeNode(); // the root's component is asked for where the class is known
        }
    } else if constexpr (detail::kIsA<T, Ref>) {
        if (const auto* asset = dynamic_cast<const Asset*>(value.GetLife().Target())) {
            Templates::MakeNamedWhole(*asset);
        }
    } else if constexpr (detail::Described<T>) {
        FieldList::Of(value).MakeNamedWhole();
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (value) {
            MakeNamedWhole(*value);
        }
    } else if constexpr (detail::kIsFixedArray<T> ||
                         (detail::kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>)) {
        std::ranges::for_each(value, [](const auto& element) { MakeNamedWhole(element); });
    } else if constexpr (detail::kIsA<T, std::map>) {
        std::ranges::for_each(value, [](const auto& entry) { MakeNamedWhole(entry.second); });
    }
}

namespace detail {

template <class Key>
std::string EntryKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return quietus::EnumName(key);
    } else if constexpr (std::is_arithmetic_v<Key>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

} // namespace detail

template <class T>
std::optional<std::string> FirstEmpty(const T& value) {
    if constexpr (detail::kIsA<T, Ref> || std::is_base_of_v<TemplateName, T>) {
        return value ? std::nullopt : std::optional<std::string>("");
    } else if constexpr (detail::Described<T>) {
        const std::optional<std::string> inner = FieldList::Of(value).FirstEmptyField();
        return inner ? std::optional<std::string>("." + *inner) : std::nullopt;
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return value ? FirstEmpty(*value) : std::nullopt;
    } else if constexpr (detail::kIsFixedArray<T> ||
                         (detail::kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>)) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (const std::optional<std::string> inner = FirstEmpty(value[i])) {
                return "[" + std::to_string(i) + "]" + *inner;
            }
        }
        return std::nullopt;
    } else if constexpr (detail::kIsA<T, std::map>) {
        for (const auto& [key, entry] : value) {
            if (const std::optional<std::string> inner = FirstEmpty(entry)) {
                return "." + detail::EntryKey(key) + *inner;
            }
        }
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}

template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies) {
    if constexpr (detail::Described<T>) {
        if constexpr (detail::SelfReading<T> && std::is_copy_assignable_v<T>) {
            to = from; // `Read` may have set more than the listed fields
        }
        FieldList::Of(from).CopyTo(FieldList::Of(to), copies);
    } else if constexpr (detail::kIsA<T, Ref>) {
        detail::CopyRef(from, to, copies);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        to.reset();
        if (from) {
            CopyField(*from, to.emplace(), copies);
        }
    } else if constexpr (detail::kIsA<T, std::map>) {
        to.clear();
        for (const auto& [key, value] : from) {
            CopyField(value, to[key], copies);
        }
    } else if constexpr (detail::kIsFixedArray<T> ||
                         (detail::kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>)) {
        if constexpr (!detail::kIsFixedArray<T>) {
            to.resize(from.size());
        }
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyField(from[i], to[i], copies);
        }
    } else {
        to = from;
    }
}

template <class T>
T FieldReader::As() const {
    T value{};
    ReadField(*this, value);
    return value;
}

} // namespace quietus
