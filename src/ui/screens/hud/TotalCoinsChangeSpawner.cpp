/*
 * Spawns a view for each added amount, which rises, waits, fades and destroys itself. The spawner
 * remembers only the latest view, so that it can cut that one short when the next arrives. A view
 * needs Init before StartAnimation, which reads the settings copied there.
 */
#include "ui/screens/hud/TotalCoinsChangeSpawner.h"

#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace quietus {

void TotalCoinsChangeSpawner::ViewSpawnSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Offset, MovementTime, WaitAfterMovement, FadeTime, Ease);
}

void TotalCoinsChangeSpawner::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _totalCoinsChangeViewPrefab, _viewsParent, _spawnSettings);
}

void TotalCoinsChangeSpawner::SpawnChange(int amount) {
    if (_currentView) {
        _currentView->StopAnimation();
    }
    _currentView = _totalCoinsChangeViewPrefab.Instantiate(_viewsParent);
    _currentView->GetNode().SetLocalPosition(Vec3(0.f));
    _currentView->Init(_icon, amount, _spawnSettings);
    _currentView->StartAnimation();
}

void TotalCoinsChangeView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _icon, _text, _canvasGroup);
}

void TotalCoinsChangeView::Init(const Ref<Sprite>& icon, int amount,
                                const TotalCoinsChangeSpawner::ViewSpawnSettings& spawnSettings) {
    _icon->SetSprite(icon);
    // The plus sign is fixed, so the amount is expected to be positive.
    _text->SetText(fmt::format("+{0}", amount));
    _spawnSettings = spawnSettings;
}

void TotalCoinsChangeView::StartAnimation() {
    const Tween rise = Tweens::LocalMoveY(GetNode(), _spawnSettings.Offset, _spawnSettings.MovementTime);
    FadeAwayAfter(Tweens::Sequence(this)
                      .Append(rise.SetEase(_spawnSettings.Ease))
                      .AppendInterval(_spawnSettings.WaitAfterMovement));
}

void TotalCoinsChangeView::StopAnimation() {
    // The old sequence has to be killed first, or it would go on rising and fading beside the new
    // one. The view fades from wherever it has got to.
    _animation.Kill();
    FadeAwayAfter(Tweens::Sequence(this));
}

// Both ways out end here, so a view is destroyed whether or not it was cut short. With the default
// settings a full run takes 0.5 + 0.2 + 0.2 = 0.9 seconds, and a stopped view is gone after 0.2.
void TotalCoinsChangeView::FadeAwayAfter(const Tween& sequence) {
    _animation = sequence.Append(Tweens::Fade(*_canvasGroup, 0.f, _spawnSettings.FadeTime))
                     .InRealTime()
                     .OnComplete({this, [this] { GetNode().Destroy(); }});
}

} // namespace quietus
