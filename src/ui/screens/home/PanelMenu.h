#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;
class EnvironmentDataPanel;
class ILevelsData;
class MenuCanvas;

// The home screen, whose start button leads into the next mission.
class PanelMenu final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    // While the boxes tutorial is on, the start button stays away until `ActivateButton`.
    void PreInit();
    void ActivateButton();
    void SetActiveStartButtons(bool active);
    void InitEnvironmentPanel();

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

    // Offline, and with ads to show, this leads to the no-internet popup instead.
    void StartButtonPressed();
    void RunGame();
    // In the middle of a mission, asks first whether to go on or start again.
    void WithCheckPanelStart();
    void ShowSettingsPanel();

private:
    void OnCreate() override;
    void OfferMegaPack();

    Ref<MenuCanvas> m_MainCanvasManager;
    Ref<ButtonWrapper> _startGameButton;
    Ref<ButtonWrapper> _settingsButton;
    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<EnvironmentDataPanel> _envirePanel;

    Ref<ILevelsData> m_LevelsData;
};

} // namespace quietus
