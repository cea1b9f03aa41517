/*
 * Keeps the tree of nodes and works out where each one stands. A parent owns its children and
 * components, and the roots hang from an unseen world node, which `Parent` reports as null. World
 * transforms are cached: a change to a local value marks the node and all below it, and the next
 * read computes them afresh from the parent's. Creating a node, moving it to another parent,
 * switching it on or off and adding a component each end in `SceneGraph::Reconcile`.
 */
#include "platform/object/Node.h"

#include "platform/object/Component.h"
#include "platform/object/SceneGraph.h"
#include "platform/time/Tweens.h"

#include <algorithm>
#include <fmt/core.h>

namespace quietus {
namespace {

// A collapsed axis has no inverse; it maps to 0.
Vec3 DivideByScale(const Vec3& value, const Vec3& scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.f; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

Ref<Node> FindChild(const Node& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) {
            return parent.Child(i);
        }
    }
    return nullptr;
}

// Climbs one parent at a time and searches that node's whole branch. It stops at the root, so a
// node under another root is not found.
Ref<Node> FindNearest(Ref<Node> from, std::string_view name) {
    for (; from; from = from->Parent()) {
        if (Ref<Node> found = from->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    SceneGraph& graph = SceneGraph::Instance();
    Node& home = parent ? *parent : graph.World();
    Node& node = home.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    // Set directly, as a new node has no components that could hear of the change.
    node._layer = home._layer;
    graph.NoteMade(node);
    graph.Reconcile(node);
    return node;
}

std::string Node::Path() const {
    const Ref<Node> parent = Parent();
    return parent ? fmt::format("{}/{}", parent->Path(), _name) : _name;
}

void Node::SetLayer(Layer layer) {
    _layer = layer;
    ReportChange();
}

void Node::SetLayerWithChildren(Layer layer) {
    SetLayer(layer);
    for (const auto& child : _children) {
        child->SetLayerWithChildren(layer);
    }
}

void Node::SetActive(bool active) {
    if (_active != active) {
        _active = active;
        SceneGraph::Instance().Reconcile(*this);
    }
}

void Node::Destroy() {
    SceneGraph::Instance().DestroyLater(*this);
}

void Node::DestroyAfter(float seconds) {
    Tweens::Delay(this, seconds, [this] { Destroy(); });
}

void Node::DestroyNow() {
    SceneGraph::Instance().DestroyNow({this});
}

Ref<Node> Node::Parent() const {
    return _parent && !_parent->_isWorld ? _parent : nullptr;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    if (_dying) {
        return;
    }
    if (!_parent) {
        throw std::logic_error(fmt::format("\"{}\" belongs to a template and cannot be moved", _name));
    }
    // `IsInside` is true for the node itself as well. A loop in the tree would leave the walks up
    // through the parents without an end.
    if (parent && parent->IsInside(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of itself", Path()));
    }
    SceneGraph& graph = SceneGraph::Instance();
    Node& home = parent ? *parent : graph.World();
    // Read before the node is detached, since all three depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    home.Adopt(Detach());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        SetLocalScale(DivideByScale(scale, home.WorldScale()));
    }
    // Comes after the placing, so that `OnAttached` finds the node where it will stand.
    NotifyAttached(keep);
    graph.Reconcile(*this);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    return {_children.begin(), _children.end()};
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // The node is itself a child, so the upper bound is never below 0.
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        // Moving A to 2 in A B C D gives B C A D. The other branch moves D to 1 and gives A D B C;
        // equal places change nothing.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Node> Node::Find(std::string_view path) const {
    Ref<Node> node = const_cast<Node*>(this);
    // An empty path gives this node, and a step that finds nothing ends the walk with null. So
    // does ".." on a root.
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no '/' after it, hence the limit.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            node = node->Parent();
        } else if (step.starts_with('#')) {
            node = FindNearest(node, step.substr(1));
        } else if (step != ".") {
            node = FindChild(*node, step);
        }
    }
    return node;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    std::vector<Node*> queue{const_cast<Node*>(this)};
    // Goes level by level, which makes the first match the shallowest. It walks by index because
    // `push_back` may move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->_name == name) {
            return queue[next];
        }
        for (const auto& child : queue[next]->_children) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::SetLocalPosition(const Vec3& position) {
    if (_localPosition != position) {
        _localPosition = position;
        MarkMoved();
    }
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (_localRotation != rotation) {
        // Keeps the length at 1, on which the use of `glm::conjugate` as the inverse depends.
        _localRotation = glm::normalize(rotation);
        MarkMoved();
    }
}

void Node::SetLocalScale(const Vec3& scale) {
    if (_localScale != scale) {
        _localScale = scale;
        MarkMoved();
    }
}

Quat Node::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    // Multiplies axis by axis and leaves rotation out: 2 on x under a parent with 3 on x gives 6.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // The world rotation is the parent's times the local one, so undoing the parent's on the left
    // leaves the local one.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::SetForward(const Vec3& direction, const Vec3& up) {
    if (!IsZero(direction)) {
        SetRotation(LookRotation(direction, up));
    }
}

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
    if (_isWorld) {
        return world;
    }
    // Works from the root down, undoing move, rotation and scale in that order at each node.
    // Without rotation, x = 5 under a node at x = 1 with scale 2 becomes (5 - 1) / 2 = 2.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased; erasing it first would delete the node.
    // The caller must make sure that there is a parent.
    std::unique_ptr<Node> self = std::move(*slot);
    _parent->_children.erase(slot);
    _parent = nullptr;
    return self;
}

Component& Node::Attach(ComponentFactory factory) {
    Component& component = *_components.emplace_back(factory());
    // The node is set only after the factory returns, so `GetNode` cannot be used in a component's
    // constructor.
    component._node = this;
    component._factory = factory;
    return component;
}

void Node::Awaken(Component& component) {
    component.OnAttached(Keep::World);
    SceneGraph::Instance().Reconcile(component);
}

// By index, since a hook may add a component.
void Node::NotifyAttached(Keep keep) {
    for (int i = 0; i < ComponentCount(); ++i) {
        ComponentAt(i).OnAttached(keep);
    }
    for (const auto& child : _children) {
        // The children keep their local placement whatever `keep` says, as only the top node has
        // changed parent.
        child->NotifyAttached(Keep::Local);
    }
}

// A node that is marked has all its descendants marked, so the walk stops there.
void Node::MarkMoved() {
    // Further moves before the next read of the world transform stop here, so components hear of
    // them once.
    if (!_moved) {
        _moved = true;
        ReportChange();
        for (const auto& child : _children) {
            child->MarkMoved();
        }
    }
}

void Node::ReportChange() {
    if (_reportsChanges) {
        for (const auto& component : _components) {
            component->OnNodeChanged();
        }
    }
}

void Node::UpdateWorldTransform() const {
    // The scaled axes and the position form the columns, so a point is scaled, then rotated, then
    // moved.
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0.f), Vec4(axes[1] * _localScale.y, 0.f),
                     Vec4(axes[2] * _localScale.z, 0.f), Vec4(_localPosition, 1.f));
    if (_parent && !_parent->_isWorld) {
        // `WorldMatrix` also brings the parent's `_worldRotation` up to date, so it must run
        // before the next line reads that field.
        _worldMatrix = _parent->WorldMatrix() * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
    } else {
        _worldMatrix = local;
        _worldRotation = _localRotation;
    }
    _moved = false;
    // Counts recomputations, not moves: two moves without a read between them raise it by one.
    ++_transformVersion;
}

Object* Node::FirstComponent(Filter filter) const {
    for (const auto& component : _components) {
        if (filter(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

Object* Node::FirstComponentAbove(Filter filter) const {
    Object* found = FirstComponent(filter);
    return found || !_parent ? found : _parent->FirstComponentAbove(filter);
}

Object* Node::FirstComponentBelow(Filter filter, Search search) const {
    Object* found = FirstComponent(filter);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        // Tests each child's own flag and not that of the starting node, so a search can begin on
        // an inactive node and still find its components.
        if ((*child)->_active || search == Search::IncludeInactive) {
            found = (*child)->FirstComponentBelow(filter, search);
        }
    }
    return found;
}

std::vector<Object*> Node::OwnComponents() const {
    std::vector<Object*> found(_components.size());
    std::ranges::transform(_components, found.begin(), &std::unique_ptr<Component>::get);
    return found;
}

std::vector<Object*> Node::ComponentsBelow(Search search) const {
    std::vector<Object*> found;
    CollectComponents(search, found);
    return found;
}

void Node::CollectComponents(Search search, std::vector<Object*>& found) const {
    for (const auto& component : _components) {
        // A node's own components come before those of its children, the same order in which
        // `FirstComponentBelow` searches.
        found.push_back(component.get());
    }
    for (const auto& child : _children) {
        if (child->_active || search == Search::IncludeInactive) {
            child->CollectComponents(search, found);
        }
    }
}

} // namespace quietus
