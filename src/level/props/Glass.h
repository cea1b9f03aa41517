#pragma once

#include "platform/object/Component.h"

namespace quietus {

class BulletsTriggerCatcher;

// A pane that blocks the way, and perhaps the view, until a shot or a blast reaches it. Its fragments lie for a while,
// then shrink away and take the whole object with them.
class Glass final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // The fragments fly along the direction or, when that is zero, away from the centre.
    void DestroyGlass(const Vec3& center, const Vec3& direction);

private:
    void OnCreate() override;
    void SetWhole(bool isWhole) const;
    Vec3 PushOn(const Node& fragment, const Vec3& center, const Vec3& direction) const;
    Routine ClearFragments();

    Ref<BulletsTriggerCatcher> _bulletsTriggerCatcher;
    Ref<Node> _fullGlass;
    Ref<Node> _carve;
    Ref<Node> _viewBlocker;
    Ref<Node> _fragmentsParent; // each child has a rigid body
    Ref<Node> _centerPoint;
    float _defaultPushForce = 1.f;
    float _distancePushKoef = 0.5f;
    float _rotationForce = 1.f;
    float _timeBeforeDestroyFragments = 5.f; // seconds
    bool _isBlockView = false;

    std::vector<Vec3> _fragScales;
    float _maxDist = 0.f; // from a shot, where its push has fallen to nothing
};

} // namespace quietus
