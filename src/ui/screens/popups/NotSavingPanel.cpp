#include "ui/screens/popups/NotSavingPanel.h"

#include "platform/content/Describe.h"
#include "platform/ui/Text.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void NotSavingPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _message, _closeButton);
}

void NotSavingPanel::OnCreate() {
    Panel::OnCreate();
    _closeButton->AddListener({this, &NotSavingPanel::CloseButtonClicked});
}

void NotSavingPanel::Announce(const std::filesystem::path& folder) {
    if (std::exchange(_isAnnounced, true)) {
        return;
    }
    Show();
    _message->SetText(
        fmt::format("Your progress is not being saved, as the game cannot write to its folder:\n{}", folder.string()));
}

} // namespace quietus
