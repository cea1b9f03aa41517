#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class GameplayCanvas;
class ILevelsData;

// The tap-to-start screen. It is one hit target, so a touch that finds a second has landed on something over it.
class PanelGameplayMenu final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void PreInit(bool isAbilitiesStart);
    void SetActiveStartButtons(bool active);

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

private:
    void OnFrame() override;

    Ref<GameplayCanvas> _gameplayCanvas;
    Ref<Node> _tapToPlay;
    Ref<UITopBottomAnimator> _uiAnimator;

    Ref<ILevelsData> m_LevelsData;
    bool _isStartGameBlocked = true;
};

} // namespace quietus
