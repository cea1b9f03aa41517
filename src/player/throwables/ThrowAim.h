#pragma once

#include "platform/object/Node.h"
#include "player/throwables/ParabolaData.h"

namespace quietus {

class LineRenderer;
class PrefabsContainer;

// Where a throw would go, and all that shows it: a cross on the ground, the ring of the effect's reach, and the arc.
// The finger steers it as a joystick would a cursor. Its objects leave the scene with it.
class ThrowAim {
public:
    ThrowAim(const Configs& configs, const PrefabsContainer& prefabs, const Node& thrower);
    ThrowAim(const ThrowAim&) = delete;
    ThrowAim& operator=(const ThrowAim&) = delete;
    ~ThrowAim();

    // Pointers are in surface pixels.
    void StartDrag(const Vec2& pointer) { _startDragScreenPoint = pointer; }
    void Drag(const Vec2& pointer, const Vec3& hand);
    void DrawArc(const Vec3& hand);
    // These two ease the cross and the ring to their size, a frame's worth at a call.
    void ShowReach(float radius) const;
    void ShowCancel() const;

    const ParabolaData& Arc() const { return _parabolaData; }
    Vec3 CrossPosition() const { return _createdWoldPointerCrest->Position(); }
    // Trails the aim smoothly; the arc ends on it.
    const Ref<Node>& CameraTarget() const { return _emptyCameraTarget; }

private:
    float FollowShare() const;

    Ref<const Configs> _configs;
    Ref<Node> _createdWoldPointerCrest;
    Ref<Node> _createdWoldPointerRadius;
    Ref<LineRenderer> _createdParabola;
    Ref<Node> _emptyTarget;
    Ref<Node> _emptyCameraTarget;
    Vec3 _crestScale;
    Vec3 _radiusScale;
    Vec2 _startDragScreenPoint{0.f};
    ParabolaData _parabolaData;
};

} // namespace quietus
