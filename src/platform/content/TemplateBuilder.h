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
    void CheckNeeds(const FieldReader& document) const;
    void CheckPlacement(const Node& node, const Vec3& parentScale, const FieldReader& document) const;
    const FieldReader* CulpritFor(const Node& node, bool isScale) const;

    std::vector<PendingFields> _pending;
    // Nodes that this document switched off or took a component from, which what lies above them may have needed.
    std::vector<const Node*> _reshaped;
    std::map<const Node*, Placing> _placings;
};

} // namespace quietus
