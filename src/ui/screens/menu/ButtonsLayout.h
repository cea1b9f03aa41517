#pragma once

#include "ui/screens/menu/HomeButton.h"

#include <vector>

namespace quietus {

class IPanel;

// Lays out the five tabs, with the active one larger and its neighbours pushed aside, and switches the menu's screen
// when one is pressed.
class ButtonsLayout final : public Component {
public:
    // Positions in the bar. The two to the right of these stay locked.
    static constexpr int kShopTab = 0;
    static constexpr int kSkinsTab = 1;
    static constexpr int kHomeTab = 2;

    std::vector<Ref<HomeButton>> Buttons;

    void Describe(FieldVisitor& fields) override;

    void Init();
    // Shares the screen's width among the tabs.
    void LateInit();
    void Tick();

    void SwitchPanel(ButtonType buttonType, HomeButton& button);
    void SetActiveButtonByID(int id);
    // Null for a kind without a screen.
    Ref<IPanel> GetPanelToOpenByType(ButtonType buttonType) const;
    void SetButtonActive(int id, bool isUnlocked) { Buttons.at(id)->SetUnlocked(isUnlocked); }
    // A locked tab never shows its marker.
    void SetButtonAttention(int id, bool isPing);
    void SetButtonsPressEnable(bool value) { _isCanPressOnButtons = value; }

    void TutorialSwitchToSkinsPanel() { Buttons.at(kSkinsTab)->ForceTriggerPress(); }
    void TutorialSwitchToHomePanel() { Buttons.at(kHomeTab)->ForceTriggerPress(); }

private:
    Ref<RectTransform> _parentCanvasRect;
    float _positionOffsetFactor = 0.05f; // of a tab's width
    float _widthScaleFactor = 1.25f;
    float _iconScaleFactor = 1.15f;
    int _currentButtonID = 0;
    bool _isCanPressOnButtons = false;
};

} // namespace quietus
