/*
 * Pops up icons of a currency above a spawn point as a reward. The spawner looks up the money
 * manager for the currency type, makes a popup from its template, gives it that manager's icon and
 * starts its animation; from then on the popup runs and ends by itself. The spawner needs its
 * currencies from Init before the first SpawnReward.
 */
#include "player/overhead/PlayerKillRewardView.h"

#include "economy/wallets/CurrencyInterlayer.h"
#include "economy/wallets/IMoneyManager.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kPopupPeakHeight = 3.f;

// Seconds: the least and the most, drawn for each icon.
constexpr Vec2 kPopupDelay{0.f, 0.1f};
constexpr Vec2 kPopupRise{0.2f, 0.65f};
constexpr Vec2 kPopupFadeIn{0.3f, 0.65f};
constexpr Vec2 kPopupFadeOut{0.f, 0.3f};
constexpr float kPopupHold = 0.1f;

// Draws afresh on each call, so the icons of one popup differ in delay, speed and fade.
float AnyOf(const Vec2& range) {
    return Random::Range(range.x, range.y);
}

Tween FadeIcon(SpriteRenderer& icon, float alpha, const Vec2& seconds) {
    return Tweens::Tint(icon, icon.Tint().WithAlpha(alpha), AnyOf(seconds));
}

} // namespace

void PlayerKillRewardView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _icons);
}

void PlayerKillRewardView::Init(const IMoneyManager& wallet) {
    for (const Ref<SpriteRenderer>& icon : _icons) {
        icon->SetSprite(wallet.Icon());
    }
}

void PlayerKillRewardView::PlayAnimation() {
    const Tween sequence = Tweens::Sequence(this).InRealTime().OnComplete({this, [this] { GetNode().Destroy(); }});
    for (const Ref<SpriteRenderer>& icon : _icons) {
        icon->SetTint(icon->Tint().WithAlpha(0.f));
        // Only y is replaced, so an icon moves straight up or down to height 3.
        const Tween rise = Tweens::Move(icon->GetNode(), WithY(icon->Position(), kPopupPeakHeight), AnyOf(kPopupRise));
        sequence.Join(rise.SetEase(Ease::InOutBounce).SetDelay(AnyOf(kPopupDelay)));
        sequence.Join(FadeIcon(*icon, 1.f, kPopupFadeIn).SetDelay(AnyOf(kPopupDelay)));
    }
    // Join starts a tween together with the last appended step. The empty interval gives the
    // fade-outs a step that begins after the hold; without it they would run during the hold. At
    // its longest the popup lasts 0.1 + 0.65 + 0.1 + 0.3 = 1.15 seconds.
    sequence.AppendInterval(kPopupHold).AppendInterval(0.f);
    for (const Ref<SpriteRenderer>& icon : _icons) {
        sequence.Join(FadeIcon(*icon, 0.f, kPopupFadeOut));
    }
}

void PlayerKillRewardView::OnLateFrame() {
    // Copying the camera's rotation keeps the flat icons facing the screen.
    if (const Ref<Camera> camera = Camera::Main()) {
        GetNode().SetRotation(camera->GetNode().Rotation());
    }
}

void PlayerKillRewardsViewSpawner::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _popup, _spawnPoint);
}

void PlayerKillRewardsViewSpawner::Init(CurrencyInterlayer& currencies) {
    _currencyInterLayer = currencies;
}

void PlayerKillRewardsViewSpawner::SpawnReward(CurrencyType type) const {
    const Ref<PlayerKillRewardView> popup = _popup.Instantiate(_spawnPoint->Position());
    popup->Init(*_currencyInterLayer->GetMoneyManagerByCurrencyType(type));
    popup->PlayAnimation();
}

} // namespace quietus
