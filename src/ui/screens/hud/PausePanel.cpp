/*
 * Stops and resumes the level by setting the global time scale, and swaps the pause button for the
 * menu while it is stopped. ShowPause and Unpause are the two ends of a pause; the continue
 * buttons, the closing of the privacy window and the removal of the panel lead to Unpause. The
 * switches flip the shared sensers and then redraw their icons from them.
 */
#include "ui/screens/hud/PausePanel.h"

#include "core/container/DIContainer.h"
#include "core/settings/Senser.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "platform/content/Describe.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/ui/controls/Button.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/windows/SettingManager.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {

void PausePanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _pauseButton, _uiAnimator, _buttonsWithHome, _buttonsWithoutHome, _menuButton, _continueButton,
             _wideContinueButton, _vibroSwitcher, _audioSwitcher, _audioOn, _audioOff, _vibroOn, _vibroOff,
             _buttonsPanel, _privacyPolicy);
}

void PausePanel::OnCreate() {
    _pauseButton->AddListener({this, &PausePanel::ShowPause});
    _menuButton->AddListener({this, &PausePanel::GoToMainMenu});
    _continueButton->AddListener({this, &PausePanel::Continue});
    _wideContinueButton->AddListener({this, &PausePanel::Continue});
    _audioSwitcher->AddListener({this, &PausePanel::SwitchAudio});
    _vibroSwitcher->AddListener({this, &PausePanel::SwitchVibro});
    _privacyPolicy->OnClick.Connect(this, &PausePanel::ShowVANPrivacy);
}

void PausePanel::OnStart() {
    _audioInfo = Senser::Find(SenserType::Audio);
    _vibrationInfo = Senser::Find(SenserType::Vibration);
    // The icons are drawn once here, because later they change only when a switch is pressed.
    OnSwitchedAudio(_audioInfo->IsEnable());
    OnSwitchedVibrate(_vibrationInfo->IsEnable());

    // The comparison is strict: if mission 0 has 5 levels, level 5 still gets the buttons without
    // home, and level 6 is the first to get the others.
    const bool hasMenu = DIContainer::AsSingle<ILevelsData>()->GlobalLevelID() >
                         DIContainer::AsSingle<ILevelsGroup>()->GetLevelsInMissionAmount(0);
    _buttonsWithHome->SetActive(hasMenu);
    _buttonsWithoutHome->SetActive(!hasMenu);
}

void PausePanel::SetActive(bool active) {
    // The hidden pause button is the mark of a pause, as ShowPause hides it and Unpause brings it
    // back. No separate flag has to be kept in step.
    const bool isPaused = !_pauseButton->GetNode().IsActive();
    GetNode().SetActive(active);
    if (!active && isPaused) {
        Unpause();
    }
}

void PausePanel::ShowPause() {
    Storage::WritePending();
    Time::SetScale(0.f);
    _pauseButton->GetNode().SetActive(false);
    _buttonsPanel->SetActive(true);
    _uiAnimator->ShowAnimation();
}

void PausePanel::Unpause() {
    Time::SetScale(1.f);
    // The buttons stay active until the animation is over, since switching them off at once would
    // cut it short.
    _uiAnimator->HideAnimation({this, [this] { _buttonsPanel->SetActive(false); }});
    _pauseButton->GetNode().SetActive(true);
}

void PausePanel::GoToMainMenu() {
    // The time scale is global and would otherwise stay at 0 in the menu scene. Unpause isn't
    // used, as the panel goes away with its scene.
    Time::SetScale(1.f);
    DIContainer::AsSingle<ICurtain>()->Cover({Owner::Forever(), GameScenes::LoadMenuSceneAsync});
}

void PausePanel::SwitchAudio() {
    _audioInfo->SwitchEnable();
    OnSwitchedAudio(_audioInfo->IsEnable());
}

void PausePanel::SwitchVibro() {
    _vibrationInfo->SwitchEnable();
    OnSwitchedVibrate(_vibrationInfo->IsEnable());
}

void PausePanel::ShowVANPrivacy() {
    // The level stays paused behind the window, and goes on once it closes.
    pubcore::VTManager::Instance()->settingManager->Show({this, &PausePanel::Unpause});
}

void PausePanel::OnSwitchedAudio(bool enable) {
    _audioOn->SetActive(enable);
    _audioOff->SetActive(!enable);
}

void PausePanel::OnSwitchedVibrate(bool enable) {
    _vibroOn->SetActive(enable);
    _vibroOff->SetActive(!enable);
}

} // namespace quietus
