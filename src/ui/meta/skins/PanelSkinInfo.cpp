/*
 * Extends the shared skin details with two flows that exclude each other. During the upgrade
 * tutorial, Show() points the finger at the upgrade, UpgradeInTutorial() performs it and moves the
 * finger to the exit, and ExitInTutorial() closes the panel. Outside a tutorial, OnUpgraded()
 * blocks touches for a moment and then OfferFreePack() restores them.
 */
#include "ui/meta/skins/PanelSkinInfo.h"

#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/progress/GameStates.h"
#include "flow/root/ProjectContext.h"
#include "platform/content/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/meta/skins/PanelSkins.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/home/PanelMenu.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/popups/FreePackPanel.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

// These follow step 4, which SkinCard reports when the finger opens the details.
constexpr int kTutorialUpgradeStep = 5;
constexpr int kTutorialExitStep = 6;
constexpr float kCelebrationSeconds = 0.9f;

MenuCanvas& TheMenu() {
    return *DIContainer::AsSingle<MenuCanvas>();
}

} // namespace

void PanelSkinInfo::Describe(FieldVisitor& fields) {
    SkinInfoPanel::Describe(fields);
    DESCRIBE(fields, _touches, _upgradeFingerPoint, _upgradeTutorialImage, _exitFingerPoint, _exitTutorialImage);
}

void PanelSkinInfo::Show(bool horizontalSwitch, int direction) {
    SkinInfoPanel::Show(horizontalSwitch, direction);
    if (FingerTutorial::IsTurnOnUpgradeTutorial()) {
        FingerTutorial::ActivateTutorial(_upgradeTutorialImage, _upgradeFingerPoint,
                                         {this, &PanelSkinInfo::UpgradeInTutorial});
    }
}

void PanelSkinInfo::ClosePanel() {
    TheMenu().SetActiveSkinInfoPanel(_currentProduct, false);
}

SkinListPanel& PanelSkinInfo::SkinList() const {
    return *TheMenu().SkinsPanel();
}

// The pack would cover the celebration, so it waits, and the screen takes no touches meanwhile.
void PanelSkinInfo::OnUpgraded() {
    // An active tutorial skips both the block and the offer, so the panel still takes the touch on
    // the exit.
    if (!FingerTutorial::IsTutorialActive()) {
        _touches->SetInteractable(false);
        After(kCelebrationSeconds, [this] { OfferFreePack(); });
    }
}

void PanelSkinInfo::OfferFreePack() {
    // Comes before the check for the pack's panel, so touches return even where there is no pack
    // to open.
    _touches->SetInteractable(true);
    PanelManager& popups = *TheMenu().GetPanelManager();
    if (popups.TryGetPanel<FreePackPanel>()) {
        popups.OpenPanel<FreePackPanel>(/*closePrevious=*/false, /*hidePrevious=*/true)
            ->Init(FreePackInfo::FreePack(*ProjectContext::Current().GetConfigs().FreePacksConfig));
    }
}

void PanelSkinInfo::UpgradeInTutorial() {
    FingerTutorial::TrackSkinUpgradeTutorial(kTutorialUpgradeStep);
    GameStates::Get().IsSameAsUpgradeTutorialSession = true;
    TryUpgrade();
    FingerTutorial::SetUpgradeTutorialComplete();
    TheMenu().HomePanel()->ActivateButton();
    // Set up last, once the upgrade has been tried and the home button activated, because the exit
    // leads on to the home tutorial.
    FingerTutorial::ActivateTutorial(_exitTutorialImage, _exitFingerPoint, {this, &PanelSkinInfo::ExitInTutorial});
}

void PanelSkinInfo::ExitInTutorial() {
    FingerTutorial::TrackSkinUpgradeTutorial(kTutorialExitStep);
    // The details close before the menu tries its own tutorial, which would otherwise start with
    // them still open.
    ClosePanel();
    TheMenu().TryToActivateHomeTutorial();
}

} // namespace quietus
