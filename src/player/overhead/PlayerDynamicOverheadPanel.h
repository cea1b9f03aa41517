#pragma once

#include "platform/object/Node.h"

#include <map>

namespace quietus {

// Piles things above the player's head in the order of their ids, closing the gaps that hidden ones leave.
class PlayerDynamicOverheadPanel {
public:
    explicit PlayerDynamicOverheadPanel(Node& defaultPoint) : _defaultPoint(defaultPoint) {}

    void RegisterElement(int id, bool startVisible) { _elements[id].IsCurrentlyShowing = startVisible; }
    void UnregisterElement(int id) { _elements.erase(id); }
    void SetElementVisible(int id, bool value) { _elements.at(id).IsCurrentlyShowing = value; }
    // The height of the pile's base above the point.
    void SetOffset(float offset) { _defaultOffset = offset; }

    void LateUpdate();
    Vec3 GetPosFor(int id) const;

private:
    struct ElementData {
        bool IsCurrentlyShowing = false;
        Vec3 Offset;
    };

    std::map<int, ElementData> _elements;
    Ref<Node> _defaultPoint;
    float _defaultOffset = 0.f;
};

} // namespace quietus
