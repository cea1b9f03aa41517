#pragma once

#include "platform/render/effects/RibbonRenderer.h"

#include <deque>

namespace quietus {

// The ribbon that a moving node leaves behind. It starts at the node and ends where the node was a while ago.
class TrailRenderer final : public RibbonRenderer {
public:
    void Describe(FieldVisitor& fields) override;
    // After whatever moves the node.
    int ExecutionOrder() const override { return -kPlatformOrder; }

    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // The node is then destroyed once the trail has faded away.
    void SetSelfDestroy(bool selfDestroy) { _selfDestroy = selfDestroy; }
    void Clear() { _marks.clear(); }

    void Submit(DrawQueue& queue) const override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    float _time = 0.3f;      // seconds
    float _leastSpeed = 0.f; // units a second; a slower node leaves nothing
    bool _emitting = true;
    bool _selfDestroy = false;

    std::deque<Mark> _marks; // newest first
    std::optional<Vec3> _lastMarked;
    std::optional<Vec3> _lastPosition;
};

} // namespace quietus
