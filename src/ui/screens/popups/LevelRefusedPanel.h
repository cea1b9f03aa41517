#pragma once

#include "ui/screens/panels/Panel.h"

#include <string_view>

namespace quietus {

class ButtonWrapper;
class Text;

// Says that the level could not be set up, and why, in place of an empty scene. It stands above the curtain, which
// stays down over what is left of the scene, and its one button goes back to the menu.
class LevelRefusedPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void Announce(std::string_view reason);
    void MenuButtonClicked();

private:
    void OnCreate() override;

    Ref<Text> _message;
    Ref<ButtonWrapper> _menuButton;
};

} // namespace quietus
