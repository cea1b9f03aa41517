/*
 * Offers two ways into a mission, both ending in StartMission; the one that breaks off the old run
 * resets the cycle's progress first.
 */
#include "ui/screens/home/ContinueOrRestartGamePanel.h"

#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Describe.h"
#include "ui/screens/home/MissionStart.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {

void ContinueOrRestartGamePanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _uiAnimator, _continueGame, _breakProgress);
}

void ContinueOrRestartGamePanel::OnCreate() {
    _continueGame->AddListener({this, &ContinueOrRestartGamePanel::ContinueGame});
    _breakProgress->AddListener({this, &ContinueOrRestartGamePanel::BreakProgress});
}

void ContinueOrRestartGamePanel::Show() {
    GetNode().SetActive(true);
    _uiAnimator->ShowAnimation();
}

void ContinueOrRestartGamePanel::ContinueGame() {
    StartMission();
}

void ContinueOrRestartGamePanel::BreakProgress() {
    // Comes before StartMission, which sets the scene load going, so that the level opens on the
    // reset progress and not on the abandoned run.
    DIContainer::AsSingle<ILevelsData>()->ResetPlayerCycleProgress(/*isSaveLastLevel=*/false);
    StartMission();
}

} // namespace quietus
