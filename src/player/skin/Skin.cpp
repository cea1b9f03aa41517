/*
 * Equips a skin's model for play or for a preview. It creates weapons at the hand points, switches
 * the speed trails, and for a preview combines both with an animator controller, a layer and a
 * pose. How many hands are filled follows from the weapon points and from whether the weapon is
 * doubled.
 */
#include "player/skin/Skin.h"

#include "characters/enemies/base/WeaponController.h"
#include "flow/config/WeaponsContainer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Describe.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/TrailRenderer.h"
#include "player/skin/CharacterAnimatorEventsCatcher.h"

namespace quietus {

void Skin::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, AboveHeadPanelOffset, SkinType, WeaponPoints, Weapon, MainMesh, CarryingOnBackPoint, SpeedupTrails,
             ThrowPoint);
    // What the player plays through.
    fields.Needs<Animator>(Below{});
    fields.Needs<CharacterAnimatorEventsCatcher>(Below{});
    // A skin without weapon points holds nothing; one that holds a weapon in each hand needs a point for each.
    if (!WeaponPoints.empty() && Weapon && Weapon->IsDoubled) {
        fields.Needs(WeaponPoints, 2);
    }
}

void Skin::Init() {
    for (const Ref<TrailRenderer>& trail : SpeedupTrails) {
        trail->GetNode().SetLayer(Layer::Named("Default"));
    }
}

std::vector<Ref<WeaponController>> Skin::CreateWeapons() {
    std::vector<Ref<WeaponController>> weapons;
    // Weapon is read only when there are points, so a skin with empty hands may have none. A
    // doubled weapon with a single point makes at() throw below.
    const std::size_t count = WeaponPoints.empty() ? 0 : (Weapon->IsDoubled ? 2 : 1);
    for (std::size_t hand = 0; hand < count; ++hand) {
        const Ref<Node>& point = WeaponPoints.at(hand);
        weapons.push_back(Weapon->WeaponPrefab.Instantiate(point->Position(), point->Rotation(), point));
    }
    return weapons;
}

void Skin::ShowSpeedupTrails(bool show) {
    for (const Ref<TrailRenderer>& trail : SpeedupTrails) {
        trail->GetNode().SetActive(show);
    }
}

void Skin::SetAsPreview(const Ref<AnimatorController>& controller) {
    Animator& animator = *GetComponentInChildren<Animator>();
    animator.SetController(controller);
    CreateWeapons();
    ShowSpeedupTrails(false);
    // Comes after CreateWeapons, so that the weapons hung on the hands get the preview layer too.
    GetNode().SetLayerWithChildren(Layer::Named("SkinPreview"));
    // The pose is an animator layer named after the skin type; without such a layer no weight is
    // changed.
    if (const std::optional<int> pose = animator.FindLayer(EnumName(SkinType))) {
        animator.SetLayerWeight(*pose, 1.f);
    }
}

void Skin::PlaySelectedAnimation() {
    GetComponentInChildren<Animator>()->SetTrigger("SelectAnimationTrigger");
}

} // namespace quietus
