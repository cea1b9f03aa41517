#pragma once

#include "platform/math/Math.h"
#include "platform/object/Layer.h"
#include "platform/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

class Component;
using ComponentFactory = std::unique_ptr<Component> (*)();

enum class Search { ActiveOnly, IncludeInactive };

// Which placement a node keeps when it changes parent.
enum class Keep { World, Local };

// One object of a scene: a name, a place in the tree, a transform, and the components that it owns.
class Node final : public Object {
public:
    // A new empty node, at the root of the scene or at its parent's origin and on its parent's layer.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down to this node, joined by '/'.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerWithChildren(Layer layer);

    // The node's own flag; it ticks, collides and is drawn only while all its ancestors are active too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Destroys the node with all below it: at the end of the frame, after some game time, or at once. Memory is freed
    // only when the frame ends, so `this` stays valid for the running call.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();

    // Null for a root.
    Ref<Node> Parent() const;
    // The node becomes the last child; a null parent makes it a root.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    // True for the ancestor itself too.
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Follows a path such as "Arm/Hand" or "../Door"; "." is this node. A step "#Hand" is the nearest node of that
    // name: the shallowest below this node, or failing that below its parent, and so on up. Inactive nodes count.
    Ref<Node> Find(std::string_view path) const;
    // The shallowest node of that name, this one included.
    Ref<Node> FindDescendant(std::string_view name) const;

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // Exact unless a rotated node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // A zero direction leaves the rotation as it is.
    void SetForward(const Vec3& direction, const Vec3& up = kUp);
    void LookAt(const Vec3& point, const Vec3& up = kUp) { SetForward(point - Position(), up); }
    // Moves along the world's axes.
    void Translate(const Vec3& offset) { SetPosition(Position() + offset); }
    // Turns about the node's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }

    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1.f); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    const Mat4& WorldMatrix() const {
        if (_moved) {
            UpdateWorldTransform();
        }
        return _worldMatrix;
    }
    // Changes whenever the node or an ancestor has moved: a cheap way to notice.
    std::uint32_t TransformVersion() const {
        WorldMatrix();
        return _transformVersion;
    }
    // From now on its components hear of changes through `Component::OnNodeChanged`.
    void ReportChanges() { _reportsChanges = true; }

    // Adds a component, which is created at once on an active node. `setUp` runs before its `OnCreate`.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp setUp) {
        auto& component = static_cast<T&>(Attach([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
        setUp(component);
        Awaken(component);
        return component;
    }
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    // Searches take a class or an interface, begin with this node, and go in hierarchy order.
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<Object>(FirstComponent(IsA<T>)).As<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Ref<Object>(FirstComponentAbove(IsA<T>)).As<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Ref<Object>(FirstComponentBelow(IsA<T>, search)).As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return RefsTo<T>(OwnComponents());
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return RefsTo<T>(ComponentsBelow(search));
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

private:
    friend class SceneGraph;
    friend class TemplateBuilder;

    using Filter = bool (*)(const Object&);

    template <class T>
    static bool IsA(const Object& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Object*>& objects) {
        std::vector<Ref<T>> refs;
        for (Object* object : objects) {
            if (T* match = dynamic_cast<T*>(object)) {
                refs.emplace_back(match);
            }
        }
        return refs;
    }

    explicit Node(std::string name);

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(ComponentFactory factory);
    static void Awaken(Component& component);

    void NotifyAttached(Keep keep);
    void MarkMoved();
    void ReportChange();
    void UpdateWorldTransform() const;

    Object* FirstComponent(Filter filter) const;
    Object* FirstComponentAbove(Filter filter) const;
    Object* FirstComponentBelow(Filter filter, Search search) const;
    std::vector<Object*> OwnComponents() const;
    std::vector<Object*> ComponentsBelow(Search search) const;
    void CollectComponents(Search search, std::vector<Object*>& found) const;

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0.f};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1.f};
    mutable Mat4 _worldMatrix{1.f};
    mutable Quat _worldRotation = kNoRotation;
    mutable std::uint32_t _transformVersion = 0;
    mutable bool _moved = true;

    Layer _layer;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isWorld = false; // the unseen parent of all roots
    bool _keptAcrossLoads = false;
    bool _reportsChanges = false;
    bool _dying = false;
};

} // namespace quietus
