#include "platform/content/TemplateBuilder.h"

#include "platform/content/Describe.h"
#include "platform/content/TypeRegistry.h"
#include "platform/object/SceneGraph.h"
#include "platform/object/TypeName.h"

#include <charconv>
#include <fmt/core.h>

namespace quietus {
namespace {

// How far from its template's origin a node may stand, and how far it may be scaled either way, once its parents are
// applied: far beyond anything that a level holds, and well within what the physics, the navigation mesh and drawing
// can reach once the template is placed in one.
constexpr float kFarthestPlacement = 1'000.f; // world units, in each axis
constexpr float kLargestScale = 1'000.f;      // in each axis

std::string Listed(const Vec3& vector) {
    return fmt::format("[{}, {}, {}]", vector.x, vector.y, vector.z);
}

// The nodes that one template may make, those of the templates nested in it included: the busiest level makes 1,544.
// Far beyond that, a slip that repeats a child a thousand times would crawl rather than play.
constexpr int kMostNodes = 16'384;

int NodesIn(const Node& node) {
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) {
        count += NodesIn(node.Child(i));
    }
    return count;
}

// The nodes on the longest way down from this one, itself included.
int Height(const Node& node) {
    int below = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        below = std::max(below, Height(node.Child(i)));
    }
    return below + 1;
}

} // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const FieldReader& document, std::string_view defaultName) {
    TemplateBuilder builder;
    std::unique_ptr<Node> root = StartNode(document);
    root->SetName(std::string(defaultName));
    builder._nodeCount = NodesIn(*root);
    builder.Apply(document, *root);

    for (const auto& [component, values] : builder._pending) {
        if (!component) {
            continue; // a later override removed it
        }
        FieldList::Of(*component).Read(values, {"enabled"});
        if (values.Has("enabled")) {
            component->SetEnabled(values.Member("enabled").As<bool>());
        }
    }
    builder.CheckNeeds(document, *root);
    builder.CheckPlacement(*root, Vec3{1.f}, document);
    return root;
}

std::unique_ptr<Node> TemplateBuilder::StartNode(const FieldReader& description) {
    if (!description.Has("template")) {
        return std::unique_ptr<Node>(new Node("Node"));
    }
    const FieldReader base = description.Member("template");
    return base.Locating([&] { return SceneGraph::Copy(Templates::Prototype(base.AsContentName())); });
}

void TemplateBuilder::InheritLayer(Node& node, Layer from, Layer to) {
    if (node.GetLayer() == from) {
        node.SetLayer(to);
        for (const auto& child : node._children) {
            InheritLayer(*child, from, to);
        }
    }
}

// Children come after the layer that they inherit, and overrides after the children that they may name.
void TemplateBuilder::Apply(const FieldReader& description, Node& node) {
    for (const auto& [key, value] : description.Members()) {
        if (key != "template" && key != "children" && key != "overrides") {
            ApplyKey(key, value, node);
        }
    }
    if (description.Has("children")) {
        for (const FieldReader& child : description.Member("children").Elements()) {
            AddChild(child, node);
        }
    }
    if (description.Has("overrides")) {
        ApplyOverrides(description.Member("overrides"), node);
    }
}

void TemplateBuilder::ApplyKey(std::string_view key, const FieldReader& value, Node& node) {
    if (key == "name") {
        node.SetName(value.As<std::string>());
    } else if (key == "tag") {
        node.SetTag(value.As<std::string>());
    } else if (key == "layer") {
        InheritLayer(node, node.GetLayer(), value.As<Layer>());
    } else if (key == "active") {
        node.SetActive(value.As<bool>());
        _isReshaped = true;
    } else if (key == "position") {
        node.SetLocalPosition(value.As<Vec3>());
        _placings[&node].position = value;
    } else if (key == "rotation") {
        node.SetLocalRotation(value.As<Quat>());
    } else if (key == "scale") {
        node.SetLocalScale(value.As<Vec3>());
        _placings[&node].scale = value;
    } else {
        ApplyComponent(key, value, node);
    }
}

void TemplateBuilder::ApplyComponent(std::string_view key, const FieldReader& values, Node& node) {
    const std::string_view className = key.substr(0, key.find('#'));
    const TypeRegistry::ComponentType* type = TypeRegistry::Instance().FindComponent(className);
    if (!type) {
        values.Fail("this is neither a property of a node nor a registered component type");
    }
    // "Image#2" is the second Image of the node, or a second one to add. Each has that one spelling, and "Image#02"
    // is none.
    int ordinal = 1;
    if (className.size() < key.size()) {
        const std::string_view written = key.substr(className.size() + 1);
        const auto error = std::from_chars(written.data(), written.data() + written.size(), ordinal).ec;
        if (error != std::errc() || ordinal < 1 || fmt::format("{}", ordinal) != written) {
            values.Fail(fmt::format("\"{}\" is not a component's number, which counts from 1", written));
        }
    }
    const auto isOfType = [&](const std::unique_ptr<Component>& candidate) {
        const Component& component = *candidate;
        return typeid(component) == *type->type;
    };
    const auto count = std::ranges::count_if(node._components, isOfType);
    if (ordinal > count + 1) {
        values.Fail(fmt::format("the node has {} {}, so a new one is #{}", count, className, count + 1));
    }
    int seen = 0;
    const auto existing = std::ranges::find_if(node._components, [&](const std::unique_ptr<Component>& candidate) {
        return isOfType(candidate) && ++seen == ordinal;
    });

    const bool exists = existing != node._components.end();
    if (!values.Value().IsNull()) {
        _pending.push_back({exists ? **existing : node.Attach(type->create), values.InNode(&node)});
    } else if (exists) {
        node._components.erase(existing);
        _isReshaped = true;
    } else {
        values.Fail("there is no such component to remove");
    }
}

void TemplateBuilder::AddChild(const FieldReader& description, Node& parent) {
    Node& child = parent.Adopt(StartNode(description));
    int depth = Height(child);
    for (const Node* above = &parent; above; above = above->_parent) {
        ++depth;
    }
    if (depth > Content::kDeepestNesting) {
        description.Fail(
            fmt::format("nodes nest at most {} deep, and this one makes {}", Content::kDeepestNesting, depth));
    }
    _nodeCount += NodesIn(child);
    if (_nodeCount > kMostNodes) {
        description.Fail(fmt::format("a template makes at most {} nodes, and this one makes more", kMostNodes));
    }
    InheritLayer(child, Layer{}, parent.GetLayer());
    Apply(description, child);
}

// What this document wrote must find what it needs, and so must all of it once it has taken something away: what came
// whole from a nested template was checked when that was built.
void TemplateBuilder::CheckNeeds(const FieldReader& document, const Node& root) const {
    for (const auto& [component, values] : _pending) {
        if (component) {
            if (const std::optional<std::string> missing =
                    FieldList::Of(*component).MissingNeed(component->GetNode())) {
                values.Fail(fmt::format("it needs {}", *missing));
            }
        }
    }
    if (_isReshaped) {
        CheckNeedsBelow(document, root, false);
    }
}

// Anything in the tree may have needed what was switched off or taken away: what names a sibling or a node by name too.
void TemplateBuilder::CheckNeedsBelow(const FieldReader& document, const Node& node, bool whole) {
    for (const auto& component : node._components) {
        if (const std::optional<std::string> missing = FieldList::Of(*component).MissingNeed(node, whole)) {
            const Component& needing = *component;
            document.Fail(fmt::format("the {} of \"{}\" needs {}", TypeName(typeid(needing)), node.Path(), *missing));
        }
    }
    for (const auto& child : node._children) {
        CheckNeedsBelow(document, *child, whole);
    }
}

// Every node, whether this document or a nested template placed it, once all the parents above it are applied. It goes
// down the tree, so that each node's world placement is worked out from its parent's.
void TemplateBuilder::CheckPlacement(const Node& node, const Vec3& parentScale, const FieldReader& document) const {
    const Vec3 scale = parentScale * node.LocalScale();
    const auto refuse = [&](bool isScale, const std::string& problem) {
        const FieldReader* culprit = CulpritFor(node, isScale);
        (culprit ? *culprit : document)
            .Fail(fmt::format("this puts \"{}\" {}, outside -{}..{} in some axis", node.Path(), problem,
                              isScale ? kLargestScale : kFarthestPlacement,
                              isScale ? kLargestScale : kFarthestPlacement));
    };
    if (!IsWithinReach(node.Position(), kFarthestPlacement)) {
        refuse(false, fmt::format("at {}", Listed(node.Position())));
    }
    if (!IsWithinReach(scale, kLargestScale)) {
        refuse(true, fmt::format("at a scale of {}", Listed(scale)));
    }
    for (const auto& child : node._children) {
        CheckPlacement(*child, scale, document);
    }
}

// The nearest field of this document that moves the node, or scales it, itself or along with those above it. Its
// parents are within bounds, so that is its own field where it has one.
const FieldReader* TemplateBuilder::CulpritFor(const Node& node, bool isScale) const {
    for (const Node* placed = &node; placed; placed = placed->_parent) {
        if (const auto found = _placings.find(placed); found != _placings.end()) {
            const Placing& placing = found->second;
            if (!isScale && placing.position) {
                return &*placing.position;
            }
            if (placing.scale && (isScale || placed != &node)) {
                return &*placing.scale;
            }
        }
    }
    return nullptr;
}

void TemplateBuilder::ApplyOverrides(const FieldReader& overrides, Node& node) {
    for (const auto& [path, changes] : overrides.Members()) {
        const Ref<Node> target = node.Find(path);
        if (!target || !target->IsInside(node)) {
            changes.Fail(fmt::format("there is no such node in \"{}\"", node.Name()));
        }
        if (changes.Has("template")) {
            changes.Fail("an override cannot change a node's template");
        }
        Apply(changes, *target);
    }
}

} // namespace quietus
