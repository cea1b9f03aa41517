/*
 * Starts the game from a press on the resting panel. OnFrame polls the pointer and calls the
 * gameplay canvas once every check has passed. Presses are blocked from construction until
 * SetActiveStartButtons(true) lifts the block.
 */
#include "ui/screens/gameplay/PanelGameplayMenu.h"

#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/object/Log.h"
#include "platform/ui/events/EventSystem.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

// Compared with a squared length, so the panel must lie within 1e-5 units of its parent's origin;
// while it is still sliding, presses are ignored.
constexpr float kAtRestSquaredDistance = 1e-10f;

} // namespace

void PanelGameplayMenu::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _gameplayCanvas, _tapToPlay, _uiAnimator);
}

void PanelGameplayMenu::PreInit(bool isAbilitiesStart) {
    if (isAbilitiesStart) {
        _gameplayCanvas->ShowAbiltiesPanel();
    }
}

void PanelGameplayMenu::SetActiveStartButtons(bool active) {
    _tapToPlay->SetActive(active);
    _isStartGameBlocked = !active;
}

void PanelGameplayMenu::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    if (!horizontalSwitch) {
        _uiAnimator->ShowAnimation();
    }
    m_LevelsData = DIContainer::AsSingle<ILevelsData>();
    // With a highest mission level of 0 and global level 1 the background is off; raising either
    // number turns it on.
    _uiAnimator->SetActiveBackgroundManually(m_LevelsData->MaxMissionLevelID() > 0 ||
                                             m_LevelsData->GlobalLevelID() > 1);
}

void PanelGameplayMenu::Hide(bool horizontalSwitch, int direction) {
    if (horizontalSwitch) {
        Panel::Hide(horizontalSwitch, direction);
    } else {
        HideAfter(*_uiAnimator);
    }
}

void PanelGameplayMenu::OnFrame() {
    const Vec3& offset = GetNode().LocalPosition();
    if (!IsCanvasEnabled() || _isStartGameBlocked || !IsVisible() ||
        glm::dot(offset, offset) >= kAtRestSquaredDistance || !Input::PointerPressed()) {
        return;
    }
    const std::size_t hits = EventSystem::RaycastAll(Input::PointerPosition()).size();
    Log::Info("PanelGameplayMenu: {0} raycast results", hits);
    // No hit starts the game just as one does; from two up, the press is left to what lies on top.
    if (hits < 2) {
        _gameplayCanvas->StartGame();
    }
}

} // namespace quietus
