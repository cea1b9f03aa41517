/*
 * Runs the home screen: its entrance, the start button's appearance and the ways into a mission.
 * PreInit decides whether the start button grows in now or waits for a later ActivateButton.
 * StartButtonPressed checks the connection before RunGame, while WithCheckPanelStart looks at
 * mission progress instead and needs Show to have fetched the levels data first.
 */
#include "ui/screens/home/PanelMenu.h"

#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/root/ProjectContext.h"
#include "flow/scenes/MenuManager.h"
#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/gameplay/AdGates.h"
#include "ui/screens/home/MissionStart.h"
#include "ui/screens/menu/EnvironmentDataPanel.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/popups/FreePackPanel.h"
#include "ui/screens/tutorial/FingerTutorial.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

constexpr float kStartButtonDelay = 0.4f;  // seconds
constexpr float kStartButtonGrowth = 0.5f; // seconds

} // namespace

void PanelMenu::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, m_MainCanvasManager, _startGameButton, _settingsButton, _uiAnimator, _envirePanel);
}

void PanelMenu::OnCreate() {
    Panel::OnCreate();
    _startGameButton->AddListener({this, &PanelMenu::StartButtonPressed});
    _settingsButton->AddListener({this, &PanelMenu::ShowSettingsPanel});
}

void PanelMenu::PreInit() {
    if (FingerTutorial::IsTurnOnBoxesTutorial()) {
        // At zero scale the button is still active but can't be seen; ActivateButton grows it from
        // there.
        _startGameButton->GetNode().SetLocalScale(0.f);
    } else {
        ActivateButton();
    }
    InitEnvironmentPanel();
}

void PanelMenu::ActivateButton() {
    // Presses are refused until the growth completes, 0.4 + 0.5 = 0.9 seconds from now, so a tap
    // can't start a mission from a half-grown button.
    _startGameButton->SetInteractable(false);
    _startGameButton->GetNode().SetLocalScale(0.f);
    Tweens::Scale(_startGameButton->GetNode(), 1.f, kStartButtonGrowth)
        .SetDelay(kStartButtonDelay)
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this] { _startGameButton->SetInteractable(true); }});
}

void PanelMenu::SetActiveStartButtons(bool active) {
    _startGameButton->GetNode().SetActive(active);
}

void PanelMenu::InitEnvironmentPanel() {
    _envirePanel->Init();
}

void PanelMenu::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    // In a horizontal switch the base panel does the moving, so the top and bottom animation is
    // left out; Hide makes the same choice.
    if (!horizontalSwitch) {
        _uiAnimator->ShowAnimation();
    }
    // Reads the flag and clears it in one step, so the pack is offered on this showing and not on
    // the next, unless the flag is set again.
    if (std::exchange(GameStates::Get().IsSameAsUpgradeTutorialSession, false)) {
        OfferMegaPack();
        FingerTutorial::DeactivateTutorial();
    }
    m_LevelsData = *DIContainer::AsSingle<ILevelsData>();
}

void PanelMenu::Hide(bool horizontalSwitch, int direction) {
    if (horizontalSwitch) {
        Panel::Hide(horizontalSwitch, direction);
    } else {
        HideAfter(*_uiAnimator);
    }
}

void PanelMenu::OfferMegaPack() {
    PanelManager& popups = *m_MainCanvasManager->GetPanelManager();
    // Where the canvas has no such panel, the offer is skipped without a word and Show carries on
    // to end the tutorial.
    if (popups.TryGetPanel<FreeMegaPackPanel>()) {
        // The previous panel is hidden but kept open beneath the popup.
        popups.OpenPanel<FreeMegaPackPanel>(/*closePrevious=*/false, /*hidePrevious=*/true)
            ->Init(FreePackInfo::MegaPack(*ProjectContext::Current().GetConfigs().FreePacksConfig));
    }
}

void PanelMenu::StartButtonPressed() {
    // A true result means the start was stopped; RunGame has been handed over as a callback, so it
    // must not be called here as well.
    if (!AdGates::StopIfOffline(m_MainCanvasManager->GetPanelManager(), {this, &PanelMenu::RunGame})) {
        RunGame();
    }
}

void PanelMenu::RunGame() {
    // The mission is set going before the menu manager is told that the menu has closed.
    StartMission();
    DIContainer::AsSingle<MenuManager>()->ClosedEvent();
}

void PanelMenu::WithCheckPanelStart() {
    // Level 0 is the mission's beginning, with nothing to resume, so it starts at once; at level
    // 2, say, the player is asked.
    if (m_LevelsData->MissionLevelID() != 0) {
        m_MainCanvasManager->ShowContinueOrRestartPanel();
    } else {
        RunGame();
    }
}

void PanelMenu::ShowSettingsPanel() {
    m_MainCanvasManager->SetActiveSettingsPanel(true);
}

} // namespace quietus
