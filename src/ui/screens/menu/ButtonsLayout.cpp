/*
 * Numbers the tabs, sizes them to the screen and turns a press into a change of menu panel.
 * _currentButtonID ties it together: SwitchPanel sets it, and Tick derives each tab's target
 * position from it. Init comes first, and presses are ignored until SetButtonsPressEnable allows
 * them.
 */
#include "ui/screens/menu/ButtonsLayout.h"

#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/panels/IPanel.h"

namespace quietus {
namespace {

constexpr float kLateInitDelay = 0.04f; // seconds

} // namespace

void ButtonsLayout::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Buttons, _parentCanvasRect, _positionOffsetFactor, _widthScaleFactor, _iconScaleFactor);
    fields.Needs(Buttons, kHomeTab + 1); // the code switches to each tab up to the home one by its place
}

void ButtonsLayout::Init() {
    for (int id = 0; id < std::ssize(Buttons); ++id) {
        // A tab's ID is its index in Buttons, which Tick relies on for positions and
        // SetActiveButtonByID for its lookup.
        Buttons[id]->Init(id);
        Buttons[id]->OnButtonPressed.Disconnect(this);
        Buttons[id]->OnButtonPressed.Connect(this, &ButtonsLayout::SwitchPanel);
    }
    After(kLateInitDelay, [this] { LateInit(); });
}

void ButtonsLayout::LateInit() {
    // This is the number of pixels in a canvas unit. On a surface 1080 pixels wide with a canvas
    // of 540 units it is 2, so each of five tabs gets 216 pixels, or 108 units. The division is
    // done in whole pixels and drops any remainder.
    const float canvasScale = Surface::Size().x / _parentCanvasRect->Width();
    const int tabPixels = Surface::Width() / static_cast<int>(Buttons.size());
    for (const Ref<HomeButton>& tab : Buttons) {
        tab->SetWidth(static_cast<float>(tabPixels) / canvasScale);
    }
}

void ButtonsLayout::Tick() {
    for (const Ref<HomeButton>& tab : Buttons) {
        tab->Tick();
        const Vec2 rest{tab->GetButtonDefaultWidth(), tab->GetButtonDefaultHeight()};
        // The side is -1, 0 or 1, so all tabs left of the active one shift left and those to its
        // right shift right. With tabs 100 wide, a factor of 0.05 and tab 2 active, the centres of
        // tabs 1, 2 and 3 lie at 145, 250 and 355.
        const auto side = static_cast<float>(glm::sign(tab->ID - _currentButtonID));
        tab->SetTargetPos(rest.x * (static_cast<float>(tab->ID) + 0.5f + side * _positionOffsetFactor));
        tab->SetTargetSize(tab->IsEnable ? rest * _widthScaleFactor : rest);
        tab->SetIconSize(tab->IsEnable ? _iconScaleFactor : 1.f);
    }
}

void ButtonsLayout::SwitchPanel(ButtonType buttonType, HomeButton& button) {
    if (!_isCanPressOnButtons) {
        return;
    }
    // The direction has to be worked out before SetActiveButtonByID overwrites the current ID.
    // Pressing the active tab again gives 1.
    const int direction = button.ID < _currentButtonID ? -1 : 1;
    SetActiveButtonByID(button.ID);
    DIContainer::AsSingle<MenuCanvas>()->HorizontalSwitchToPanel(GetPanelToOpenByType(buttonType), direction,
                                                                 buttonType == ButtonType::Home);
}

// The ID must be a position in the bar, as the lookup at the end throws for any other.
void ButtonsLayout::SetActiveButtonByID(int id) {
    _currentButtonID = id;
    for (const Ref<HomeButton>& tab : Buttons) {
        tab->SetEnabled(tab->ID == id);
    }
    Buttons.at(id)->GetNode().SetAsLastSibling(); // it overlaps its neighbours
}

Ref<IPanel> ButtonsLayout::GetPanelToOpenByType(ButtonType buttonType) const {
    const MenuCanvas& menu = *DIContainer::AsSingle<MenuCanvas>();
    switch (buttonType) {
    case ButtonType::Shop: return menu.ShopPanel().As<IPanel>();
    case ButtonType::Skins: return menu.SkinsPanel().As<IPanel>();
    case ButtonType::Home: return menu.HomePanel().As<IPanel>();
    case ButtonType::Missions: return menu.MissionsPanel().As<IPanel>();
    case ButtonType::GlobalMap: return menu.GlobalMapPanel().As<IPanel>();
    case ButtonType::None: break;
    }
    return nullptr;
}

void ButtonsLayout::SetButtonAttention(int id, bool isPing) {
    HomeButton& tab = *Buttons.at(id);
    // The lock is looked at only during this call, so a tab should be unlocked before its marker
    // is asked for.
    tab.SetActiveAttentionPing(isPing && tab.IsUnlocked);
}

} // namespace quietus
