#pragma once

#include "platform/object/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace quietus {

class Asset;
class FieldReader;

// Node trees written in content, parsed once into a dormant prototype and copied from there. A node is an object:
//
//     {"template": "level/Door",      // starts as a copy of another template
//      "name": "Vault", "tag": "", "layer": "Wall", "active": true,
//      "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": 1.5,
//      "BoxCollider": {"size": [2, 1, 0.2], "enabled": false},
//      "children": [{"name": "Lamp", ...}],
//      "overrides": {"Frame/Lock": {"active": false}}}
//
// Any other key is a component's class: it changes the one the node has, or adds it; "BoxCollider#2" is the second of
// its class, and null removes one. "children" are added, on their parent's layer unless they or their template name
// one. "overrides" change nodes that are there already, found by path.
class Templates {
public:
    // As a part of another template, which may leave fields for that to set.
    static const Node& Prototype(std::string_view name);
    // As a whole, to make copies of: every field that must be set is, and every template that a field names, of its own
    // components or of the assets that they name, is whole too (but those set up apart).
    static const Node& Whole(std::string_view name);
    // The same for what the fields of a tree's components, or of an asset, name.
    static void MakeNamedWhole(const Node& tree);
    static void MakeNamedWhole(const Asset& asset);

    // Copies a prototype or a live subtree into the scene: its nodes, and the fields that its components describe. What
    // is not given stays as the original has it, relative to the new parent. Null if the copy destroys itself at once.
    static Ref<Node> Clone(const Node& original, const Ref<Node>& parent = nullptr, const Vec3* position = nullptr,
                           const Quat* rotation = nullptr);
};

// The name of a template; all of `Template` that does not depend on its type.
class TemplateName {
public:
    TemplateName() = default;
    explicit TemplateName(std::string name) : _name(std::move(name)) {}

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }

    // Throws when no template is set. What is wrong with the template is reported at the field that names it.
    const Node& PrototypeNode() const;
    // The same, once it is known to be whole enough to make copies of.
    const Node& WholeNode() const;

    void Read(const FieldReader& reader);
    bool operator==(const TemplateName& other) const { return _name == other._name; }

protected:
    [[noreturn]] void FailForLackOf(const std::type_info& component) const;

private:
    const Node& Look(const Node& (*prototype)(std::string_view)) const;

    std::string _name;
    std::shared_ptr<const std::string> _namedAt; // the field's file and place, when content named it
};

// A field that names a template whose root has a `T`. It is made whole along with what holds the field.
//
//     Ref<Bullet> bullet = _bulletTemplate.Instantiate(muzzle.Position(), muzzle.Rotation());
template <class T = Node>
class Template : public TemplateName {
public:
    using TemplateName::TemplateName;
    explicit Template(const TemplateName& name) : TemplateName(name) {}

    // The same template, asked for another of its components.
    template <class U>
    Template<U> As() const {
        return Template<U>(static_cast<const TemplateName&>(*this));
    }

    // The authored values, to read without making a copy.
    const T& Prototype() const {
        const Node& node = PrototypeNode();
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            const Ref<T> component = node.GetComponent<T>();
            if (!component) {
                FailForLackOf(typeid(T));
            }
            return *component;
        }
    }

    // Positions and rotations are in world space. The copy's `OnCreate` hooks have run when these return.
    Ref<T> Instantiate(const Ref<Node>& parent = nullptr) const { return Make(parent, nullptr, nullptr); }
    Ref<T> Instantiate(const Vec3& position, const Ref<Node>& parent = nullptr) const {
        return Make(parent, &position, nullptr);
    }
    Ref<T> Instantiate(const Vec3& position, const Quat& rotation, const Ref<Node>& parent = nullptr) const {
        return Make(parent, &position, &rotation);
    }

private:
    Ref<T> Make(const Ref<Node>& parent, const Vec3* position, const Quat* rotation) const {
        if constexpr (std::is_same_v<T, Node>) {
            return Templates::Clone(WholeNode(), parent, position, rotation);
        } else {
            Prototype(); // fails before anything is made
            const Ref<Node> node = Templates::Clone(WholeNode(), parent, position, rotation);
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
};

} // namespace quietus
