#pragma once

#include "ui/screens/panels/Panel.h"

#include <filesystem>

namespace quietus {

class ButtonWrapper;
class Text;

// Tells the player that progress is not being kept, since the data folder cannot be written to. It comes once a
// launch, at the first failed save, and the game goes on behind it.
class NotSavingPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    // Shows the notice, unless it has been shown this launch.
    void Announce(const std::filesystem::path& folder);
    void CloseButtonClicked() { Hide(); }

private:
    void OnCreate() override;

    Ref<Text> _message;
    Ref<ButtonWrapper> _closeButton;
    bool _isAnnounced = false;
};

} // namespace quietus
