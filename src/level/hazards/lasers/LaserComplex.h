#pragma once

#include "platform/object/Component.h"

namespace quietus {

class CameraController;
class DamageTrigger;
class LaserButton;
class LaserPushButton;
class LaserRaycaster;
class Material;
class Renderer;

// A group of beams with its button. Guarding, they burn the player and call the guards until the button turns them off
// for good. As a trap, they are on only while the button is held, and kill anyone.
class LaserComplex final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(CameraController& camera);
    bool IsOn() const { return _lasers->IsActive(); }

    // What the buttons do.
    void TurnOnLasers() const;
    void TurnOffLasers() const;
    // The same, silently.
    void SetActiveLasers() const { _lasers->SetActive(true); }
    void DeactivateLasers() const { _lasers->SetActive(false); }

    void CallAlarm(const Vec3& position) const;
    void SetLaserFindPlayer(bool value) const;

private:
    void OnFrame() override;
    void InitEmitters();
    void Paint(const Ref<Material>& pipes, const Ref<Material>& button) const;

    bool _defaultWorkingMode = true; // guarding, or else a trap
    Ref<Node> _lasers;               // the beams and their trigger
    Ref<LaserButton> _deactivateButton;
    Ref<LaserPushButton> _activateButton;
    Ref<DamageTrigger> _damageTrigger;
    Ref<Material> _pipesOnMaterial;
    Ref<Material> _pipesOffMaterial;
    Ref<Material> _buttonOnMaterial;
    Ref<Material> _buttonOffMaterial;
    Ref<Renderer> _buttonRenderer;
    Ref<Node> _pipesContainer;
    float _attackDamage = 5.f;
    float _attackSpeed = 1.f; // seconds between hits
    float _alarmRange = 8.f;

    std::vector<Ref<LaserRaycaster>> _childLasers;
};

} // namespace quietus
