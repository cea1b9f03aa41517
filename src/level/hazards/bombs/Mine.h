#pragma once

#include "characters/base/IDraggable.h"
#include "level/hazards/bombs/Explosive.h"
#include "platform/math/Color.h"

namespace quietus {

class Animator;
class Renderer;

// A charge that the player carries like a body. Putting it down arms it, and the first enemy to come near sets it off.
class Mine final : public Explosive, public IDraggable {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs, const PrefabsContainer& prefabs, EnemiesController& enemiesController);
    bool IsActivated() const { return _explosionRadius > 0.f; }
    void SetActivation(bool isActive);
    bool HasEnemyInRadius() const;
    void TryExplode() const;

    bool SetDrag(bool value) override;
    void SetCarryingAnimation(bool value) override;
    bool IsHide() const override { return false; }
    bool IsDraggable() const override { return true; }
    bool IsLiquidated() const override { return false; }
    Node& GetTransform() const override { return GetNode(); }
    void DirectlySetIsMovingAnimator(bool) override {}

private:
    void OnStart() override;
    void OnFrame() override;

    Color _deactivatedColor;
    Color _activatedColor;
    Ref<Renderer> _lightRenderer;
    Ref<Animator> _mineAnimator;

    bool _isCurrentlyDragging = false;
};

} // namespace quietus
