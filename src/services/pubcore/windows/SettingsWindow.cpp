/*
 * Drives the settings window, which is set up once, hidden, and then shown and closed as often as
 * needed. Its body switches between the ordinary buttons and the list of languages, one of which
 * is active at a time. Choosing a language goes through that language's selector to the language
 * manager, and comes back here to update the flag and leave the list.
 */
#include "services/pubcore/windows/SettingsWindow.h"

#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"
#include "services/pubcore/attribution/ABTestingManager.h"
#include "services/pubcore/i18n/I18nManager.h"
#include "services/pubcore/i18n/I18nResourcesManager.h"
#include "services/pubcore/windows/LangSelector.h"
#include "services/pubcore/windows/SettingsDebugWindow.h"

#include <fmt/core.h>

namespace quietus::pubcore {

constexpr double kDoubleTapSeconds = 0.3;

void SettingsWindow::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _bClose, _bCloseBlackBG, _bDataPrivacy, _buttonsParent, _panelBts, _bLang, _iLang, _langsContent,
             _langSelectors, _tVersion, _bVersion, _debugWindow);
    fields.Needs(_langSelectors, 1); // the first is English, and the pattern of the others
}

void SettingsWindow::Init() {
    GetNode().SetActive(false);
    _bClose->OnClick.Connect(this, &SettingsWindow::Close);
    _bCloseBlackBG->OnClick.Connect(this, &SettingsWindow::Close);
    _bDataPrivacy->OnClick.Connect(this, [] { VTManager::Instance()->adsManager->DisplayGDPR(); });
    InitLanguages();
    InitVersionLine();
    _debugWindow->Init();
}

void SettingsWindow::Show(Callback<> onClosed) {
    _onClosed = std::move(onClosed);
    GetNode().SetActive(true);
    // The window may have been closed with the language list open, so each showing starts from the
    // buttons.
    ShowLanguageList(false);
}

void SettingsWindow::Close() {
    GetNode().SetActive(false);
    // The callback is taken out of the field before it runs, so it cannot run twice, and may
    // itself call Show with a new callback.
    std::exchange(_onClosed, nullptr)();
}

void SettingsWindow::OnFrame() {
    Node& debug = _debugWindow->GetNode();
    if (Input::KeyPressed(Key::Escape) && !Input::IsTextEntry()) {
        // Escape closes one layer at a time: the debug window first, and the settings on the next
        // press.
        if (debug.IsActive()) {
            debug.SetActive(false);
        } else {
            Close();
        }
    }
}

void SettingsWindow::InitLanguages() {
    const Ref<I18nManager> i18n = VTManager::Instance()->i18nManager;
    const auto& tables = i18n->i18NResourcesManager->i18ns;
    const bool hasChoice = tables.size() > 1;
    _bLang->GetNode().SetActive(hasChoice);
    _panelBts->SetActive(hasChoice);
    if (!hasChoice) {
        return;
    }

    // Called once now for the first flag, then after each choice, when the selector has already
    // set the new language.
    const auto showChoice = [this, i18n] {
        _iLang->SetSprite(i18n->GetCurrentSprite());
        ShowLanguageList(false);
    };
    showChoice();
    _bLang->OnClick.Connect(this, [this] { ShowLanguageList(true); });

    // A copy of the Ref, not a reference into the vector, because push_back below may move the
    // elements.
    const Ref<LangSelector> english = _langSelectors.at(0);
    for (const auto& [code, table] : tables) {
        Ref<LangSelector> selector = english;
        // English reuses the selector that is already there. With tables DE, EN and FR, two clones
        // are made and the vector ends with three selectors.
        if (code != "EN") {
            selector = Templates::Clone(english->GetNode(), _langsContent)->GetComponent<LangSelector>();
            _langSelectors.push_back(selector);
        }
        selector->Init(code, {this, showChoice});
    }
}

void SettingsWindow::InitVersionLine() {
    const std::string& sample = VTManager::Instance()->abTestingManager->GetPlayerSample();
    _tVersion->SetText(fmt::format("v{}  sdk{}{}", Device::App().version, VTConfig::VERSION,
                                   sample.empty() ? "" : " (" + sample + ")"));
    _bVersion->OnClick.Connect(this, &SettingsWindow::OnVersionTapped);
}

void SettingsWindow::ShowLanguageList(bool shown) const {
    _buttonsParent->SetActive(!shown);
    _langsContent->SetActive(shown);
}

void SettingsWindow::OnVersionTapped() {
    // Each tap replaces the stored time. Taps at 10.0 and 10.2 are 0.2 apart and open the debug
    // window; a tap at 10.4 after one at 10.0 does not, but can begin a new pair. Unscaled time
    // keeps this independent of the timescale tool.
    const std::optional<double> previous = std::exchange(_versionLastClick, Time::UnscaledNow());
    if (previous && Time::UnscaledNow() - *previous < kDoubleTapSeconds) {
        _debugWindow->GetNode().SetActive(true);
    }
}

} // namespace quietus::pubcore
