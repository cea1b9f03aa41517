#include "ui/screens/popups/NotSavingPanel.h"

#include "flow/gameplay/GameManager.h"
#include "flow/scenes/GameScenes.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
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
    if (!GameScenes::IsCurrentSceneMenu() && GameManager::Status().IsPlaying()) {
        _pausedScale = Time::Scale();
        Time::SetScale(0.f);
    }
    Show();
    _message->SetText(
        fmt::format("Your progress is not being saved, as the game cannot write to its folder:\n{}", folder.string()));
}

void NotSavingPanel::CloseButtonClicked() {
    // Unless something, a slow motion running out say, has set the speed since.
    if (const std::optional<float> scale = std::exchange(_pausedScale, std::nullopt); scale && Time::Scale() == 0.f) {
        Time::SetScale(*scale);
    }
    Hide();
}

} // namespace quietus
