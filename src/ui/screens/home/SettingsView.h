#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;
class ISenser;
class Text;

// The menu's settings popup. Each switch is two buttons, of which the one for its present state shows.
class SettingsView final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    // Once for each menu scene.
    void PreInit();
    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;
    void Close() { Hide(); }

    void SwitchAudio();
    void SwitchVibrate();

private:
    void ShowSwitches();

    Ref<Button> _audioOn;
    Ref<Button> _audioOff;
    Ref<Button> _vibrateOn;
    Ref<Button> _vibrateOff;
    Ref<Text> _versionText;
    Ref<ButtonWrapper> _closeButton;
    Ref<ButtonWrapper> _closeBGButton;
    Ref<UITopBottomAnimator> _uiAnimator;

    Ref<ISenser> _audioInfo;
    Ref<ISenser> _vibrationInfo;
};

} // namespace quietus
