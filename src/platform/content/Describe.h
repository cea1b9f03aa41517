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
// A number that content could make absurd declares what it may be, and anything else is refused with the field's place:
//
//     fields("spacing", spacing, Within{1, 100});
//
// A vector's range holds for each of its components.
//
// A reader that takes a file apart by hand reads such a number with `ReadWithin<float>(reader, Within{1, 100})`.
//
// A component that cannot work without another declares it too, and a template that lacks it is refused by name when it
// is read, before anything is made from it. What is merely used when it is there stays undeclared.
//
//     fields.Needs<NavMeshAgent>();                            // on its own node
//     fields.Needs<Animator>(Below{Search::IncludeInactive});  // on its node or below it
//     fields.Needs<CanvasGroup>(_list);                        // on the node that a field names, once it names one
//     fields.NeedsOnEachChild<RigidBody>(_fragments);          // on every child of that node
//     fields.Needs(_camera);                                   // the field itself, which must name something
//
// A template that is extended may leave a field for what extends it to set; that a field is set is checked once the
// template is made as a whole (see `Templates::Whole`).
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

// Where a needed component is looked for: the node and what lies below it, as `GetComponentInChildren` searches.
struct Below {
    Search search = Search::ActiveOnly;
};

template <class T>
void ReadField(const FieldReader& reader, T& value);
template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
T ReadWithin(const FieldReader& reader, Within bounds);
template <class T>
void MakeNamedTemplates(const T& value);
template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies);

class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        Add(key, &value, ReadAs<T>, CopyAs<T>, MakeNamedAs<T>);
    }

    template <class T>
        requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
    void operator()(std::string_view key, T& value, Within bounds) {
        Add(key, &value, ReadAs<T>, CopyAs<T>, MakeNamedAs<T>);
        _fields.back().bounds = bounds;
        _fields.back().fits = Fits<T>;
    }

    template <glm::length_t N, class T>
    void operator()(std::string_view key, glm::vec<N, T>& value, Within bounds) {
        Add(key, &value, ReadAs<glm::vec<N, T>>, CopyAs<glm::vec<N, T>>, nullptr);
        _fields.back().bounds = bounds;
        _fields.back().fits = FitsEach<N, T>;
    }

    // What `DESCRIBE` calls.
    template <class... T>
    void Each(std::string_view names, T&... values) {
        (Add(TakeKey(names), &values, ReadAs<T>, CopyAs<T>, MakeNamedAs<T>), ...);
    }

    template <class T>
    void Needs(std::optional<Below> below = std::nullopt) {
        _needs.push_back({&typeid(T), below, IsOn<T>});
    }
    template <class T, class Target>
    void Needs(const Ref<Target>& field, std::optional<Below> below = std::nullopt) {
        _needs.push_back({&typeid(T), below, IsOn<T>, &field, NodeOf<Target>});
    }
    template <class Target>
    void Needs(const Ref<Target>& field) {
        _needs.push_back({.field = &field, .isEmpty = IsEmpty<Target>});
    }
    template <class T, class Target>
    void NeedsOnEachChild(const Ref<Target>& field, std::optional<Below> below = std::nullopt) {
        _needs.push_back({&typeid(T), below, IsOn<T>, &field, NodeOf<Target>, true});
    }

protected:
    using Reader = void (*)(const FieldReader&, void*);
    using Copier = void (*)(const void*, void*, const CopyMap&);
    using Maker = void (*)(const void*);

    struct Field {
        std::string_view key;
        void* value;
        Reader read;
        Copier copy;
        Maker makeNamed; // makes the prototypes of the templates that the field names
        std::optional<Within> bounds;
        bool (*fits)(const void* value, const Within& bounds) = nullptr;
    };

    struct Need {
        const std::type_info* type = nullptr; // none when the field itself must be set
        std::optional<Below> below;
        bool (*isOn)(const Node&, const std::optional<Below>&) = nullptr;
        const void* field = nullptr; // a `Ref` that names the node to look on
        const Node* (*nodeOf)(const void*) = nullptr;
        bool onEachChild = false;
        bool (*isEmpty)(const void*) = nullptr;
    };

    FieldVisitor();
    ~FieldVisitor();

    std::vector<Field> _fields;
    std::vector<Need> _needs;

private:
    template <class T>
    static void ReadAs(const FieldReader& reader, void* value) {
        ReadField(reader, *static_cast<T*>(value));
    }

    template <class T>
    static void CopyAs(const void* from, void* to, const CopyMap& copies) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
    }

    template <class T>
    static void MakeNamedAs(const void* value) {
        MakeNamedTemplates(*static_cast<const T*>(value));
    }

    template <class T>
    static bool Fits(const void* value, const Within& bounds) {
        const auto number = static_cast<double>(*static_cast<const T*>(value));
        return number >= bounds.lowest && number <= bounds.highest; // false for NaN
    }

    template <glm::length_t N, class T>
    static bool FitsEach(const void* value, const Within& bounds) {
        const auto& vector = *static_cast<const glm::vec<N, T>*>(value);
        for (glm::length_t axis = 0; axis < N; ++axis) {
            if (!Fits<T>(&vector[axis], bounds)) {
                return false;
            }
        }
        return true;
    }

    template <class T>
    static bool IsOn(const Node& node, const std::optional<Below>& below) {
        return below ? static_cast<bool>(node.GetComponentInChildren<T>(below->search))
                     : static_cast<bool>(node.GetComponent<T>());
    }

    template <class Target>
    static bool IsEmpty(const void* field) {
        return !*static_cast<const Ref<Target>*>(field);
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
    void Add(std::string_view key, void* value, Reader read, Copier copy, Maker makeNamed);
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
    // Reads each template that a field names, and fails at that field for one that is broken or lacks what the field
    // asks of its root.
    void MakeNamedTemplates() const;
    // The first component that the object needs and does not find from `own`, its node, once its fields have been
    // read: "an Animator on its node or below it". Nothing when all are there. The fields that must be set count only
    // in a tree that is `whole`.
    std::optional<std::string> MissingNeed(const Node& own, bool whole = false) const;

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
concept Described = requires(T& value, FieldVisitor& fields) { value.Describe(fields); };
template <class T>
concept SelfReading = requires(T& value, const FieldReader& reader) { value.Read(reader); };

void ReadPlain(const FieldReader& reader, bool& value);
void ReadPlain(const FieldReader& reader, float& value);
void ReadPlain(const FieldReader& reader, double& value);
void ReadPlain(const FieldReader& reader, std::string& value);
void ReadPlain(const FieldReader& reader, Json& value);
void ReadPlain(const FieldReader& reader, Vec2& value);
void ReadPlain(const FieldReader& reader, Vec3& value);
void ReadPlain(const FieldReader& reader, Vec4& value);
void ReadPlain(const FieldReader& reader, IntVec2& value);
void ReadPlain(const FieldReader& reader, Quat& value);
void ReadPlain(const FieldReader& reader, Color& value);
void ReadPlain(const FieldReader& reader, Curve& value);
void ReadPlain(const FieldReader& reader, Layer& value);
void ReadPlain(const FieldReader& reader, LayerMask& value);

std::int64_t ReadInteger(const FieldReader& reader, std::int64_t lowest, std::uint64_t highest);
// Fails at the reader, quoting its value, for a number outside the bounds.
void RequireWithin(const FieldReader& reader, double value, Within bounds);
int ReadEnum(const FieldReader& reader, std::span<const EnumEntry> entries);
std::vector<FieldReader> ReadExactly(const FieldReader& reader, std::size_t count);

template <class T>
void ReadRef(const FieldReader& reader, Ref<T>& value) {
    value = reader.Value().IsNull() ? nullptr : dynamic_cast<T*>(&reader.AsObjectOf(WantedType::Of<T>()));
}

template <class T>
void CopyRef(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
    Object* copy = copies.CopyOf(from.GetLife().Target());
    to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
}

} // namespace detail

template <class T>
void ReadField(const FieldReader& reader, T& value) {
    if constexpr (detail::SelfReading<T>) {
        reader.Locating([&] { value.Read(reader); });
    } else if constexpr (detail::Described<T>) {
        FieldList::Of(value).Read(reader);
    } else if constexpr (detail::kIsA<T, Ref>) {
        detail::ReadRef(reader, value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnum(reader, EnumEntries<T>()));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(detail::ReadInteger(reader, Limits::min(), Limits::max()));
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (reader.Value().IsNull()) {
            value.reset();
        } else {
            ReadField(reader, value ? *value : value.emplace());
        }
    } else if constexpr (detail::kIsA<T, std::vector>) {
        value.clear();
        for (const FieldReader& element : reader.Elements()) {
            value.push_back(element.As<typename T::value_type>());
        }
    } else if constexpr (detail::kIsFixedArray<T>) {
        auto slot = value.begin();
        for (const FieldReader& element : detail::ReadExactly(reader, value.size())) {
            ReadField(element, *slot++);
        }
    } else if constexpr (detail::kIsA<T, std::map>) {
        for (const auto& [key, member] : reader.Members()) {
            const Json keyText(key);
            ReadField(member, value[member.WithValue(keyText).template As<typename T::key_type>()]);
        }
    } else {
        detail::ReadPlain(reader, value);
    }
}

template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
T ReadWithin(const FieldReader& reader, Within bounds) {
    // Wide, so that a number too large for a float is refused by the bounds too.
    std::conditional_t<std::is_floating_point_v<T>, double, T> value{};
    ReadField(reader, value);
    detail::RequireWithin(reader, static_cast<double>(value), bounds);
    return static_cast<T>(value);
}

template <class T>
void MakeNamedTemplates(const T& value) {
    if constexpr (std::is_base_of_v<TemplateName, T>) {
        if (value) {
            value.PrototypeNode(); // the root's component is asked for where the class is known
        }
    } else if constexpr (detail::Described<T>) {
        FieldList::Of(value).MakeNamedTemplates();
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (value) {
            MakeNamedTemplates(*value);
        }
    } else if constexpr (detail::kIsFixedArray<T> ||
                         (detail::kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>)) {
        std::ranges::for_each(value, [](const auto& element) { MakeNamedTemplates(element); });
    } else if constexpr (detail::kIsA<T, std::map>) {
        std::ranges::for_each(value, [](const auto& entry) { MakeNamedTemplates(entry.second); });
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
