#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"

namespace quietus {

class AllCharactersTriggerCatcher;

// What smoke and gas share: a trigger volume that swells and shrinks along a curve, and then goes.
class Cloud : public Component {
public:
    void Describe(FieldVisitor& fields) override;

protected:
    // Starts its life. The effect is set free, so that it plays out after the cloud has gone.
    void Release();
    // 0 to 1.
    float Age() const { return _timer / _lifetime; }
    virtual void OnDispersed() {}

    Ref<AllCharactersTriggerCatcher> _charactersTriggerCatcher;

private:
    void OnFrame() override;

    Ref<Node> _particle;
    Curve _scaleCurve;
    float _lifetime = 10.f; // seconds

    Vec3 _defaultScale{0.f};
    float _timer = 0.f;
};

} // namespace quietus
