/*
 * Runs a popup in which a press on either button of a pair flips the matching senser, after which
 * both pairs are redrawn from the sensers. The view keeps no copy of the on or off state, so it
 * can't drift from them. PreInit has to come before the first Show, which reads the sensers that
 * PreInit looks up.
 */
#include "ui/screens/home/SettingsView.h"

#include "core/settings/Senser.h"
#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {

void SettingsView::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _audioOn, _audioOff, _vibrateOn, _vibrateOff, _versionText, _closeButton, _closeBGButton,
             _uiAnimator);
}

void SettingsView::PreInit() {
    _audioInfo = Senser::Find(SenserType::Audio);
    _vibrationInfo = Senser::Find(SenserType::Vibration);
    // Both buttons of a pair share one handler, since it flips the state instead of setting it.
    _audioOn->OnClick.Connect(this, &SettingsView::SwitchAudio);
    _audioOff->OnClick.Connect(this, &SettingsView::SwitchAudio);
    _vibrateOn->OnClick.Connect(this, &SettingsView::SwitchVibrate);
    _vibrateOff->OnClick.Connect(this, &SettingsView::SwitchVibrate);
    _closeButton->AddListener({this, &SettingsView::Close});
    _closeBGButton->AddListener({this, &SettingsView::Close});
}

void SettingsView::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    _uiAnimator->ShowAnimation();
    _versionText->SetText("version " + Device::App().version);
    // The sensers can also be switched elsewhere, as the pause panel does, so the buttons are
    // redrawn at each opening.
    ShowSwitches();
}

void SettingsView::Hide(bool, int) {
    HideAfter(*_uiAnimator);
}

void SettingsView::SwitchAudio() {
    _audioInfo->SwitchEnable();
    ShowSwitches();
}

void SettingsView::SwitchVibrate() {
    _vibrationInfo->SwitchEnable();
    ShowSwitches();
}

void SettingsView::ShowSwitches() {
    _audioOn->GetNode().SetActive(_audioInfo->IsEnable());
    _audioOff->GetNode().SetActive(!_audioInfo->IsEnable());
    _vibrateOn->GetNode().SetActive(_vibrationInfo->IsEnable());
    _vibrateOff->GetNode().SetActive(!_vibrationInfo->IsEnable());
}

} // namespace quietus
