/*
 * Puts a box in the studio, passes its signal on as the scene's own and forwards the commands to
 * it.
 */
#include "ui/meta/preview/OpenBoxScene.h"

#include "ui/meta/boxes/WorldBoxController.h"

namespace quietus {

// Call this before the other methods, which use the box without a check. The box takes the root's
// position and rotation and hangs beneath it.
Ref<WorldBoxController> OpenBoxScene::CreateBox(const Template<WorldBoxController>& box) {
    _createdWorldBox = box.Instantiate(Position(), GetNode().Rotation(), GetNode());
    _createdWorldBox->GetNode().SetLocalScale(1.f);
    _createdWorldBox->OnBoxShowedReward.Connect(this, [this] { OnBoxShowedReward.Raise(); });
    return _createdWorldBox;
}

void OpenBoxScene::PlayLongOpenAnimation() {
    _createdWorldBox->PlayLongOpenAnimation();
}

void OpenBoxScene::PlayQuickOpenAnimation() {
    _createdWorldBox->PlayQuickOpenAnimation();
}

void OpenBoxScene::ScaleDownAnimation() {
    _createdWorldBox->ScaleDownAnimation();
}

void OpenBoxScene::SetActiveBoxJitter(bool isActive) {
    _createdWorldBox->SetActiveBoxJitter(isActive);
}

} // namespace quietus
