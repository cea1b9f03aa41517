#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"

namespace quietus {

class AbstractCharacter;
class PrefabsContainer;
struct BombsSettings;

// A boss's bomb. It flies along an arc and goes off on the frame after it lands: silently, leaving no mark, and sparing
// whom its thrower names.
class AutomaticBomb final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // The callback, which may be empty, runs just before the blast.
    void Init(const PrefabsContainer& prefabs, const BombsSettings& bombsSettings, const Vec3& startPoint,
              const Vec3& endPoint, Callback<> explosionCallback,
              std::vector<Ref<AbstractCharacter>> charactersToIgnore);
    void Explode() const;

private:
    void OnFrame() override;
    void Fly();

    Curve _scaleWhileFlyingCurve;
    Curve _heightCurve; // a fraction of the greatest height
    float _maxFlyingHeight = 0.f;
    float _flyingDuration = 0.5f; // seconds

    std::vector<Ref<AbstractCharacter>> _charactersToIgnore;
    Ref<const PrefabsContainer> _prefabs;
    Callback<> _activationCallback;
    Vec3 _startPoint{0.f};
    Vec3 _endPoint{0.f};
    float _explosionRadius = 0.f;
    float _damage = 0.f;
    float _flyingTimer = 0.f; // 0 to 1
    bool _isActivated = false;
};

} // namespace quietus
