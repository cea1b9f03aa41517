/*
 * Scales a trigger volume along a curve over the cloud's age, and destroys the cloud when its
 * lifetime is up.
 */
#include "player/throwables/Cloud.h"

#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {

void Cloud::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _charactersTriggerCatcher, _particle, _scaleCurve, _lifetime);
}

void Cloud::Release() {
    _particle->SetParent(nullptr);
    Node& volume = _charactersTriggerCatcher->GetNode();
    // Read before the volume is zeroed; afterwards it would be zero, and the cloud would never
    // grow.
    _defaultScale = volume.LocalScale();
    volume.SetLocalScale(0.f);
}

void Cloud::OnFrame() {
    _timer += Time::DeltaTime();
    const Vec3 scale = _defaultScale * _scaleCurve.Evaluate(Age());
    _charactersTriggerCatcher->GetNode().SetLocalScale({scale.x, 1.f, scale.y});
    if (_timer >= _lifetime) {
        OnDispersed();
        GetNode().Destroy();
    }
}

} // namespace quietus
