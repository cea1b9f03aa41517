/*
 * Runs the testers' window: an access prompt, then a list of tool buttons, with one popup for
 * choosing a test sample and another for typing a value. The static functions find the window
 * through the library's setting manager, so tools can be added only once that manager has made its
 * settings window. An input tool's button stores its action in the window and opens the shared
 * input popup, whose OK button passes the typed text to that action. Which of the panels shows on
 * opening depends on the unlocked flag in the data manager.
 */
#include "services/pubcore/windows/SettingsDebugWindow.h"

#include "platform/app/Application.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"
#include "services/pubcore/attribution/ABTestingManager.h"
#include "services/pubcore/windows/SettingManager.h"
#include "services/pubcore/windows/SettingsWindow.h"

#include <charconv>
#include <cmath>

namespace quietus::pubcore {
namespace {

constexpr Color kWrongCodeColor = Color::Hex(0xFF0000);

VTManager& Library() {
    return *VTManager::Instance();
}

SettingsDebugWindow& TheDebugWindow() {
    return Library().settingManager->settingsWindow->DebugWindow();
}

// A tool that ignores whatever is typed unless it is a finite number of 0 or more.
void AddNumberTool(const std::string& title, float (*get)(), void (*set)(float)) {
    const auto onTyped = [set](const std::string& text) {
        float number = 0.f;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // The whole text has to be the number: "1.5" is taken, while "1.5s" stops before the end,
        // "" is a parse error, "-1" is negative and "inf" is not finite.
        if (error == std::errc() && stop == end && std::isfinite(number) && number >= 0.f) {
            set(number);
        }
    };
    SettingsDebugWindow::AddInputCustomDebug(title, {Library(), onTyped}, [get] { return fmt::format("{}", get()); });
}

float InterstitialDelayInForce() {
    const float chosen = Library().adsManager->delayInterstitialOverride;
    // A negative override means that none is chosen, so -1 gives the configured interval, while 0
    // is a choice and is returned as it is.
    return chosen >= 0.f ? chosen : Library().vtConfig->InterstitialInterval;
}

} // namespace

Ref<Button> SettingsDebugWindow::AddInputCustomDebug(const std::string& title, Callback<const std::string&> onValidate,
                                                     CurrentValueSetter currentValue) {
    SettingsDebugWindow& window = TheDebugWindow();
    return AddDirectCustomDebug(
        title, {window, [&window, onValidate = std::move(onValidate), currentValue = std::move(currentValue)] {
                    // All input tools share one popup, so the tool pressed last decides where the
                    // text goes. This has to be set before OK can be pressed.
                    window._currentInputAction = onValidate;
                    window._customInputWindow->SetActive(true);
                    // Without a current value the field is emptied, or it would still show the
                    // text of the tool used before.
                    window._customInput->SetText(currentValue ? currentValue() : "");
                }});
}

Ref<Button> SettingsDebugWindow::AddDirectCustomDebug(const std::string& title, Callback<> action) {
    Ref<Button> button = TheDebugWindow().CreateButton(title);
    button->OnClick.Connect(std::move(action));
    return button;
}

void SettingsDebugWindow::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _pwdPopup, _pwdInput, _bPwdCancel, _bPwdOk);
    DESCRIBE(fields, _cheatsWindow, _bClose, _pfDebugButton, _cheatsContent, _bMediationDebugger);
    DESCRIBE(fields, _bChooseAB, _abInputWindow, _abDropdown, _bAbCancel, _bAbOk);
    DESCRIBE(fields, _customInputWindow, _customInput, _bInputCancel, _bInputOk);
}

void SettingsDebugWindow::Init() {
    HideOnClick(*_bClose, GetNode());
    InitAccessPrompt();
    _bMediationDebugger->OnClick.Connect(this, [] { Library().adsManager->Mediation().ShowDebugger(); });
    InitSampleChooser();
    InitInputTools();
}

// Runs each time the window is enabled, so a popup left open earlier is closed again, and once
// more after unlocking, to swap the prompt for the tools.
void SettingsDebugWindow::Reset() const {
    const bool isUnlocked = Library().dataManager->GetDebugWindowOpened();
    _pwdPopup->SetActive(!isUnlocked);
    _cheatsWindow->SetActive(isUnlocked);
    _abInputWindow->SetActive(false);
    _customInputWindow->SetActive(false);
}

void SettingsDebugWindow::InitAccessPrompt() {
    HideOnClick(*_bPwdCancel, GetNode());
    // Typing takes away the red that a wrong code left.
    _pwdInput->OnValueChanged.Connect(this, [this] { _pwdInput->Label().SetTint(Color::Black()); });
    _bPwdOk->OnClick.Connect(this, &SettingsDebugWindow::TryUnlock);
}

void SettingsDebugWindow::TryUnlock() const {
    const std::string& code = Library().vtConfig->gameVtId;
    // The check for an empty code matters, since an empty field would otherwise match it.
    if (code.empty() || _pwdInput->GetText() != code) {
        _pwdInput->Label().SetTint(kWrongCodeColor);
        return;
    }
    // Saved before Reset, which reads this flag to choose the panel.
    Library().dataManager->SetDebugWindowOpened(true);
    Reset();
}

void SettingsDebugWindow::InitSampleChooser() {
    std::vector<std::string> samples = Library().vtConfig->ABSamples;
    // Decided before "control" is added below, after which the list is never empty.
    _bChooseAB->SetInteractable(!samples.empty());
    samples.insert(samples.begin(), "control");
    _abDropdown->SetOptions(std::move(samples));

    _bChooseAB->OnClick.Connect(this, [this] { _abInputWindow->SetActive(true); });
    HideOnClick(*_bAbCancel, _abInputWindow);
    _bAbOk->OnClick.Connect(this, &SettingsDebugWindow::RestartInChosenSample);
}

void SettingsDebugWindow::RestartInChosenSample() const {
    ABTestingManager& testing = *Library().abTestingManager;
    // The deletion comes first, so that the sample set next is not part of what is deleted. The
    // quit is requested last, when both are done.
    ADataManager::DeleteAll(true);
    testing.SetSample(testing.ConvertSample(_abDropdown->SelectedOption()));
    Application::RequestQuit();
}

void SettingsDebugWindow::InitInputTools() {
    HideOnClick(*_bInputCancel, _customInputWindow);
    // OK has two handlers: this one passes the text on, and the next hides the popup, even when
    // the tool ignores the text.
    _bInputOk->OnClick.Connect(this, [this] { _currentInputAction(_customInput->GetText()); });
    HideOnClick(*_bInputOk, _customInputWindow);

    AddNumberTool("Change Interstitial Delay", InterstitialDelayInForce,
                  [](float seconds) { Library().adsManager->delayInterstitialOverride = seconds; });
    AddNumberTool("Change Timescale", Time::Scale, Time::SetScale);
}

void SettingsDebugWindow::HideOnClick(Button& button, const Ref<Node>& node) const {
    button.OnClick.Connect(this, [node] { node->SetActive(false); });
}

Ref<Button> SettingsDebugWindow::CreateButton(const std::string& title) const {
    Ref<Button> button = _pfDebugButton.Instantiate(_cheatsContent);
    button->GetNode().SetName(title);
    // Tools can be added while the window is hidden, so the search for the label has to include
    // inactive nodes.
    button->GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(title);
    return button;
}

} // namespace quietus::pubcore
