/*
 * Runs the menu scene's interface by passing requests on to its panels. OnStart launches SetUp,
 * which prepares the panels over two frames, connects the shop's and the skins' pings to the tab
 * buttons and ends on the home screen. Full screens replace one another through SwitchPanel, while
 * settings, box info and continue-or-restart are shown and hidden by themselves, leaving the
 * current screen as it is. MetaCanvas must be registered before ShowHomePanel runs, as the
 * currency counters belong to it.
 */
#include "ui/screens/canvases/MenuCanvas.h"

#include "core/container/DIContainer.h"
#include "economy/slots/BoxSlotGroup.h"
#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "ui/meta/skins/PanelSkinInfo.h"
#include "ui/meta/skins/PanelSkins.h"
#include "ui/meta/slots/BoxInfoPanel.h"
#include "ui/meta/slots/BoxesPanel.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/home/ContinueOrRestartGamePanel.h"
#include "ui/screens/home/PanelMenu.h"
#include "ui/screens/home/SettingsView.h"
#include "ui/screens/menu/HomeButtons.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/shop/PanelShop.h"

namespace quietus {

void MenuCanvas::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _skinsPanel, _skinsInfoPanel);
    DESCRIBE(fields, _homePanel, _shopPanel, _missionsPanel, _globalMapPanel, _settingsPanel, _boxInfoPanel,
             _boxesPanel, _homeButtons, _continueOrRestartGamePanel, _panelManager, _cardsPoint, _smallBoxPoint,
             _bigBoxPoint);
}

void MenuCanvas::Inject() {
    DIContainer::RegisterAsSingle<MenuCanvas>(this);
}

void MenuCanvas::Init(const Configs& configs) {
    _configs = configs;
}

void MenuCanvas::OnStart() {
    StartRoutine(SetUp());
}

Routine MenuCanvas::SetUp() {
    _panelManager->Init();
    // The manager is initialised a frame ahead of the panels below.
    AWAIT(NextFrame{});
    _boxesPanel->Init();
    _shopPanel->Init();
    // Connected after Init, so only pings raised from then on reach the tab buttons.
    _shopPanel->OnTriggerButtonPing.Connect(this, &MenuCanvas::TriggerButtonPing);
    _skinsPanel->CreateAndFillSkinCards();
    _skinsPanel->OnTriggerButtonPing.Connect(this, &MenuCanvas::TriggerButtonPing);
    TryToActivateUpgradeTutorial();
    // Comes last, when the panels and their signals are ready.
    ShowHomePanel();
}

void MenuCanvas::ShowHomePanel() {
    _settingsPanel->PreInit();
    _homePanel->PreInit();
    SwitchPanel(_homePanel);
    _homeButtons->SetActive(true, /*instantly=*/true);
    // The counters are shared with other screens, so the pair that belongs to this one is set each
    // time it is shown.
    DIContainer::AsSingle<MetaCanvas>()->ShowMoneyWith(CurrencyType::Diamonds);
}

void MenuCanvas::SetActiveSettingsPanel(bool active) {
    if (active) {
        _settingsPanel->Show();
    } else {
        _settingsPanel->Hide();
    }
}

void MenuCanvas::SetActiveSkinInfoPanel(const Ref<Product>& product, bool active) {
    if (active) {
        // Filled before the switch, so the panel does not appear with the previous product.
        _skinsInfoPanel->FillInfo(product, /*isResetCardsFill=*/true, /*isRecreatePreview=*/true);
        SwitchPanel(_skinsInfoPanel);
    } else {
        // Closing means going back to the list of skins; `product` is not used then.
        SwitchPanel(_skinsPanel);
    }
}

void MenuCanvas::SetActiveBoxInfo(bool active, const Ref<BoxSlotGroup>& group) {
    if (active) {
        // The group matters only for opening; hiding ignores it.
        _boxInfoPanel->Init(group);
        _boxInfoPanel->Show();
    } else {
        _boxInfoPanel->Hide();
    }
}

void MenuCanvas::ShowContinueOrRestartPanel() {
    _continueOrRestartGamePanel->Show();
}

void MenuCanvas::TriggerButtonPing(int buttonIndex) {
    _homeButtons->TryTriggerButtonPing(buttonIndex);
}

void MenuCanvas::TryToActivateUpgradeTutorial() {
    _homeButtons->TryToActivateUpgradeTutorial();
}

void MenuCanvas::TryToActivateHomeTutorial() {
    _homeButtons->TryToActivateHomeTutorial();
}

} // namespace quietus
