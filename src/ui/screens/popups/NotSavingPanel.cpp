#include "ui/screens/popups/NotSavingPanel.h"

#include "core/container/DIContainer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "platform/content/Describe.h"
#include "platform/object/Scenes.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

// A level that has been left, by Home or Restart say, still reads as playing until the next scene comes; meanwhile the
// curtain falls in game time, and holding time then would leave the game frozen under it. A curtain that lifts off a
// level does not count: the player may already be playing.
bool IsALevelBeingPlayed() {
    const Ref<ICurtain> curtain = DIContainer::AsSingle<ICurtain>();
    return GameManager::Status().IsPlaying() && !GameScenes::IsCurrentSceneMenu() && !Scenes::IsChanging() &&
           !(curtain && curtain->IsCovering());
}

} // namespace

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
    // A level still held behind the notice since it last came keeps the speed that it had then.
    if (!_pausedScale && IsALevelBeingPlayed()) {
        _pausedScale = Time::Scale();
        Time::SetScale(0.f);
    }
    Show();
    _message->SetText(
        fmt::format("Your progress is not being saved, as the game cannot write to its folder:\n{}", folder.string()));
}

void NotSavingPanel::Withdraw() {
    _isAnnounced = false;
    if (!_pausedScale) { // a level that waits behind it goes on only when the player is ready
        Hide();
    }
}

void NotSavingPanel::CloseButtonClicked() {
    // Unless something, a slow motion running out say, has set the speed since.
    if (const std::optional<float> scale = std::exchange(_pausedScale, std::nullopt); scale && Time::Scale() == 0.f) {
        Time::SetScale(*scale);
    }
    Hide();
}

} // namespace quietus
