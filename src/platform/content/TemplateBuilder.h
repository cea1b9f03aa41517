#pragma once

#include "platform/content/FieldReader.h"
#include "platform/object/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quietus {

// Turns a template's JSON into a dormant tree. All nodes and components are made before any field is read, so that a
// field can refer to any of them.
class TemplateBuilder {
public:
    static std::unique_ptr<Node> Build(const FieldReader& document, std::string_view defaultName);
    // Fails at the document for anything in the tree that lacks what it needs, the fields that must be set included
    // when the tree is `whole`.
    static void CheckNeedsBelow(const FieldReader& document, const Node& node, bool whole);

private:
    struct PendingFields {
        Ref<Component> component;
        FieldReader values;
    };

    // The fields of this document that last placed or scaled a node.
    struct Placing {
        std::optional<FieldReader> position;
        std::optional<FieldReader> scale;
    };

    static std::unique_ptr<Node> StartNode(const FieldReader& description);
    static void InheritLayer(Node& node, Layer from, Layer to);

    void Apply(const FieldReader& description, Node& node);
    void ApplyKey(std::string_view key, const FieldReader& value, Node& node);
    void ApplyComponent(std::string_view key, const FieldReader& values, Node& node);
    void AddChild(const FieldReader& description, Node& parent);
    void ApplyOverrides(const FieldReader& overrides, Node& node);
    void CheckNeeds(const FieldReader& document, const Node& root) const;
    void CheckPlacement(const Node& node, const Vec3& parentScale, const FieldReader& document) const;
    const FieldReader* CulpritFor(const Node& node, bool isScale) const;

    std::vector<PendingFields> _pending;
    // Whether this document switched a node off or took a component away, which anything in the tree may have needed.
    bool _isReshaped = false;
    int _nodeCount = 0; // made so far, those of nested templates included
    std::map<const Node*, Placing> _placings;
};

} // namespace quietus
