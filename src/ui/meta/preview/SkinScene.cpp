/*
 * Places a skin at its parent's origin, turned to its pose, and sets it up as a preview with the
 * studio's animator.
 */
#include "ui/meta/preview/SkinScene.h"

#include "platform/animation/AnimatorController.h"
#include "platform/content/Describe.h"
#include "player/skin/Skin.h"

namespace quietus {

void SkinScene::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _skinAnimator, _startLocalRotationOffset);
}

Ref<Skin> SkinScene::ShowSkin(const Ref<Node>& parent, const Template<Skin>& skin) const {
    const Ref<Skin> created = skin.Instantiate(parent);
    created->GetNode().SetLocalPosition(Vec3(0.f));
    // Adds to the skin's own rotation: a yaw of 180 becomes 132.813 with the default offset.
    created->GetNode().Rotate({0.f, _startLocalRotationOffset, 0.f});
    created->SetAsPreview(_skinAnimator);
    return created;
}

} // namespace quietus
