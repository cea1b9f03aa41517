/*
 * Adds a close button and an animation to the shared skin list. Each override runs the base method
 * first and then its own part.
 */
#include "ui/meta/skins/GameplayPanelSkins.h"

#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {

void GameplayPanelSkins::Describe(FieldVisitor& fields) {
    SkinListPanel::Describe(fields);
    DESCRIBE(fields, _closeButton, _uiAnimator);
}

void GameplayPanelSkins::OnCreate() {
    SkinListPanel::OnCreate();
    _closeButton->AddListener({this, &GameplayPanelSkins::ClosePanel});
}

void GameplayPanelSkins::Show(bool horizontalSwitch, int direction) {
    SkinListPanel::Show(horizontalSwitch, direction);
    _uiAnimator->ShowAnimation();
}

void GameplayPanelSkins::Hide(bool horizontalSwitch, int direction) {
    SkinListPanel::Hide(horizontalSwitch, direction);
    _uiAnimator->HideAnimation();
}

// Leaves the change of panel to the canvas instead of calling Hide() here.
void GameplayPanelSkins::ClosePanel() {
    DIContainer::AsSingle<GameplayCanvas>()->ChangeToGameplayMenuPanel();
}

} // namespace quietus
