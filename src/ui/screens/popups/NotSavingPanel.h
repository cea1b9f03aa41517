#pragma once

#include "ui/screens/panels/Panel.h"

#include <filesystem>
#include <optional>

namespace quietus {

class ButtonWrapper;
class Text;

// Tells the player that progress is not being kept, since the data folder cannot be written to. It comes at the first
// failed save, and again at the first after every file has been written once more. A level being played waits behind
// it, as behind the pause menu, so that nobody is caught while the notice keeps the stick from them, and goes on when
// the player plays on; elsewhere the game goes on, and the notice goes by itself once everything is written.
class NotSavingPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    // Shows the notice, unless it has been shown since saving last failed.
    void Announce(const std::filesystem::path& folder);
    // For when everything is saved again.
    void Withdraw();
    void CloseButtonClicked();

private:
    void OnCreate() override;

    Ref<Text> _message;
    Ref<ButtonWrapper> _closeButton;
    bool _isAnnounced = false;
    std::optional<float> _pausedScale; // the game speed to go back to, while a level waits behind the notice
};

} // namespace quietus
