/*
 * Shows the tab bar at once, hides it at once or by fading, and refreshes the attention marks on
 * the shop and skins tabs. SetActive sets _isDeactivate; OnFrame then lowers the alpha until the
 * canvas goes off, which also halts its own work until the next Show. Marks are worked out on
 * start, on Show and on currency updates, from what the panels of MenuCanvas report. The tutorial
 * methods hand FingerTutorial a handler that switches tabs.
 */
#include "ui/screens/menu/HomeButtons.h"

#include "core/container/DIContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "ui/meta/skins/PanelSkins.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/shop/PanelShop.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

constexpr int kSkinsTabStep = 3;
constexpr int kHomeTabStep = 7;

} // namespace

void HomeButtons::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _buttonsLayout, _canvasGroup, _hideSpeed, _upgradeButtonTutorialPoint, _turnOnSkinTutorialImage,
             _homeButtonTutorialPoint, _turnOnHomeTutorialImage, _currentCanvas);
}

void HomeButtons::OnStart() {
    CheckAllPings();
    DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this, CurrencyType::Money);
}

void HomeButtons::OnFrame() {
    if (!_currentCanvas->IsEnabled()) {
        return;
    }
    _buttonsLayout->Tick();
    if (_isDeactivate) {
        // At the default speed of 2 a full fade lasts half a second. Reaching zero disables the
        // canvas, so the check above returns early on the next frame and _isDeactivate can stay
        // set.
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() - _hideSpeed * Time::DeltaTime());
        CanvasEnable(_canvasGroup->Alpha() > 0.f);
    }
}

void HomeButtons::SetActive(bool value, bool instantly) {
    _isDeactivate = !value;
    if (value) {
        Show();
    } else if (instantly) {
        _canvasGroup->SetAlpha(0.f);
        CanvasEnable(false);
    }
    // Presses are turned off as soon as hiding begins, while the bar may still be fading.
    _buttonsLayout->SetButtonsPressEnable(value);
}

void HomeButtons::Show() {
    _buttonsLayout->Init();
    for (const Ref<HomeButton>& tab : _buttonsLayout->Buttons) {
        _buttonsLayout->SetButtonActive(tab->ID, tab->ID <= ButtonsLayout::kHomeTab);
        // TryTriggerButtonPing sets marks for two tabs alone, so this is where the others are
        // cleared.
        _buttonsLayout->SetButtonAttention(tab->ID, false);
    }
    _canvasGroup->SetAlpha(1.f);
    CanvasEnable(true);
    _buttonsLayout->SetActiveButtonByID(ButtonsLayout::kHomeTab);
    CheckAllPings();
}

void HomeButtons::CanvasEnable(bool value) {
    // The raycaster follows the canvas, so a hidden bar takes no input.
    _currentCanvas->SetEnabled(value);
    _currentCanvas->Raycaster().SetEnabled(value);
}

void HomeButtons::OnCurrencyUpdated(const ParametersUpdate& /*parameters*/) {
    CheckAllPings();
}

void HomeButtons::CheckAllPings() {
    for (int id = 0; id < std::ssize(_buttonsLayout->Buttons); ++id) {
        TryTriggerButtonPing(id);
    }
}

void HomeButtons::TryTriggerButtonPing(int buttonID) {
    const Ref<MenuCanvas> menu = DIContainer::AsSingle<MenuCanvas>();
    // Without a menu canvas the mark stays as it was.
    if (!menu) {
        return;
    }
    if (buttonID == ButtonsLayout::kShopTab) {
        _buttonsLayout->SetButtonAttention(buttonID, menu->ShopPanel()->HasFreeButtons());
    } else if (buttonID == ButtonsLayout::kSkinsTab) {
        _buttonsLayout->SetButtonAttention(buttonID, menu->SkinsPanel()->HasUpgrade());
    }
}

void HomeButtons::TryToActivateUpgradeTutorial() {
    if (FingerTutorial::IsTurnOnUpgradeTutorial()) {
        // Bound to this object, which it captures. It reports the step first and then switches to
        // the skins panel.
        const auto press = [this] {
            FingerTutorial::TrackSkinUpgradeTutorial(kSkinsTabStep);
            _buttonsLayout->TutorialSwitchToSkinsPanel();
        };
        FingerTutorial::ActivateTutorial(_turnOnSkinTutorialImage, _upgradeButtonTutorialPoint, {this, press});
    }
}

void HomeButtons::TryToActivateHomeTutorial() {
    if (FingerTutorial::IsExitFromSkinsPanelTutorial()) {
        const auto press = [this] {
            FingerTutorial::TrackSkinUpgradeTutorial(kHomeTabStep);
            _buttonsLayout->TutorialSwitchToHomePanel();
        };
        FingerTutorial::ActivateTutorial(_turnOnHomeTutorialImage, _homeButtonTutorialPoint, {this, press});
    }
}

} // namespace quietus
