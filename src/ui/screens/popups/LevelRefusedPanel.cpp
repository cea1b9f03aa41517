/*
 * Tells the player that a level's content is broken and offers one way out, to the menu.
 * `Announce` shows the panel with the reason, and the button hides it and loads the menu.
 */
#include "ui/screens/popups/LevelRefusedPanel.h"

#include "flow/scenes/GameScenes.h"
#include "platform/content/Describe.h"
#include "platform/ui/Text.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void LevelRefusedPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _message, _menuButton);
}

void LevelRefusedPanel::OnCreate() {
    Panel::OnCreate();
    _menuButton->AddListener({this, &LevelRefusedPanel::MenuButtonClicked});
}

void LevelRefusedPanel::Announce(std::string_view reason) {
    Show();
    _message->SetText(fmt::format("This level cannot be played, as its content is broken:\n{}", reason));
}

void LevelRefusedPanel::MenuButtonClicked() {
    Hide();
    // No `Cover` comes first, as the curtain is already down.
    GameScenes::LoadMenuSceneAsync();
}

} // namespace quietus
