#pragma once

#include "economy/EconomyEnums.h"
#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class AnimatorController;
class MeshRenderer;
class TrailRenderer;
class WeaponController;
class WeaponsContainer;

// The root of a skin's model. It says where the hands, the back and the body are, in play and in the shop's preview.
class Skin final : public Component {
public:
    float AboveHeadPanelOffset = 0.f; // room for its hat
    UpgradableType SkinType = UpgradableType::Agent;
    std::vector<Ref<Node>> WeaponPoints;
    Ref<WeaponsContainer> Weapon;
    Ref<MeshRenderer> MainMesh;
    Ref<Node> CarryingOnBackPoint;
    std::vector<Ref<TrailRenderer>> SpeedupTrails;
    Ref<Node> ThrowPoint;

    void Describe(FieldVisitor& fields) override;

    void Init();
    // One in the first hand, and for a doubled weapon another in the second.
    std::vector<Ref<WeaponController>> CreateWeapons();
    void ShowSpeedupTrails(bool show);

    // Makes it the model of a preview scene, armed and striking its own pose.
    void SetAsPreview(const Ref<AnimatorController>& controller);
    void PlaySelectedAnimation();
};

} // namespace quietus
