/*
 * Turns the rewards waiting in StartGameRewardsFlying into icons that appear scattered, pause,
 * then travel to their counters. TrySpawnSavedData() starts the Flight() routine, which passes the
 * counters their reduction, creates the icons and, after the pause, sets them moving. From then on
 * OnFrame() takes each icon through Advance() and drops those that have landed. The icon list and
 * the _isCurrentlyMoving flag belong to the panel, not to one flight, so icons added while earlier
 * ones are in the air start counting their delay at once.
 */
#include "ui/meta/rewards/FlyingRewardsPanel.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/canvases/CanvasesInterlayer.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/hud/TotalCoinsText.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kTakeOffDelay = 0.3f;      // seconds
constexpr float kLongestHesitation = 0.2f; // seconds by which an icon may set off late
constexpr float kCountingStartsAt = 0.7f;  // of the flight
constexpr float kSpreadFactor = 0.75f;

} // namespace

void FlyingObjectSettings::Describe(FieldVisitor& fields) {
    // Icons for one reward, each a node that flies.
    fields("MaxObjects", MaxObjects, Within{0, 200});
    fields("MaxObjectsForSpecialRewardsMultiplier", MaxObjectsForSpecialRewardsMultiplier, Within{0, 10});
    // CreateObjects() divides by this, so it must not be zero.
    fields("CountByOneObject", CountByOneObject, Within{1, 1'000'000});
    DESCRIBE(fields, StartPositionCircelOffset, FlyingDuration, MaxScale, ScaleCurve, MovementCurve);
    fields("FlyingRandomization", FlyingRandomization, Within{0, 1}); // the briefest flight, as a share of the usual
}

void FlyingRewardsPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _iconPrefab, _flyingSettings);
}

void FlyingRewardsPanel::TrySpawnSavedData(bool isDecreaseCurrenciesAmount) {
    // Nothing else clears the flag, so without this a second flight would skip the pause before
    // take-off. Icons still in the air keep it set, or they would freeze.
    if (_currentFlyingObjects.empty()) {
        _isCurrentlyMoving = false;
    }
    if (StartGameRewardsFlying::HasData()) {
        StartRoutine(Flight(isDecreaseCurrenciesAmount));
    }
}

Routine FlyingRewardsPanel::Flight(bool isDecreaseCurrenciesAmount) {
    // Two calls in one frame start two routines. The data is asked for again after the wait
    // because the first to resume takes it all.
    AWAIT(NextFrame{});
    if (!StartGameRewardsFlying::HasData()) {
        co_return; // another flight has taken them
    }
    const RewardsData rewards = CombineData(StartGameRewardsFlying::TakeData());
    const MetaCanvas& meta = *DIContainer::AsSingle<MetaCanvas>();
    for (const PairCountRewardable& pair : rewards) {
        const int reduction = isDecreaseCurrenciesAmount ? pair.Count : 0;
        if (pair.Type() == RewardableType::Money) {
            meta.MoneyPanel()->SetAmountWithReduction(reduction);
        } else if (pair.Type() == RewardableType::Diamonds) {
            meta.DiamondPanel()->SetAmountWithReduction(reduction);
        }
    }
    CreateObjects(rewards);
    AWAIT(RealSeconds{kTakeOffDelay});

    StartMove();
    // With the default duration of 1 s the counters are released 0.7 s after take-off, and the
    // quickest icon needs 0.75 s, so counting starts shortly before the first can land.
    AWAIT(RealSeconds{kCountingStartsAt * _flyingSettings.FlyingDuration});

    // The balances are read after the waits, so the counters end on what the wallet holds now,
    // whatever changed during the flight.
    const CurrencyInterlayer& wallets = *DIContainer::AsSingle<CurrencyInterlayer>();
    meta.MoneyPanel()->ReturnCount(wallets.GetCurrencyAmount(CurrencyType::Money));
    meta.DiamondPanel()->ReturnCount(wallets.GetCurrencyAmount(CurrencyType::Diamonds));
}

RewardsData FlyingRewardsPanel::CombineData(std::span<const RewardsData> bundles) {
    std::vector<PairCountRewardable> sums;
    bool isSpecial = false;
    for (const RewardsData& bundle : bundles) {
        for (const PairCountRewardable& pair : bundle) {
            // Kinds keep the order in which they first appear: Money 100 and Diamonds 5, then
            // Money 50, give Money 150 and Diamonds 5.
            if (const auto sum = std::ranges::find(sums, pair.Type(), &PairCountRewardable::Type); sum != sums.end()) {
                sum->Count += pair.Count;
            } else {
                sums.push_back(pair);
            }
            // Set inside the pair loop, so an empty special bundle does not make the result
            // special.
            isSpecial |= bundle.IsSpecial();
        }
    }
    return RewardsData(std::move(sums), isSpecial);
}

void FlyingRewardsPanel::CreateObjects(const RewardsData& rewards) {
    const float multiplier = rewards.IsSpecial() ? _flyingSettings.MaxObjectsForSpecialRewardsMultiplier : 1.f;
    const int cap = static_cast<int>(multiplier * static_cast<float>(_flyingSettings.MaxObjects));
    for (const PairCountRewardable& pair : rewards) {
        // With the default cap of 10 and 5 units an icon, a count of 8 gives 8 icons, 40 also
        // gives 8, and 500 stops at 10. A special bundle raises the cap to 25.
        const int icons = pair.Count < cap ? pair.Count : std::min(pair.Count / _flyingSettings.CountByOneObject, cap);
        for (int i = 0; i < icons; ++i) {
            Launch(pair, multiplier);
        }
    }
}

void FlyingRewardsPanel::Launch(const PairCountRewardable& pair, float multiplier) {
    const CanvasesInterlayer& canvases = CanvasesInterlayer::Instance();
    const Ref<Node> target = canvases.GetFlyingPoint(pair.Type());
    // Checked before the icon exists, so a kind with nowhere to fly leaves no stray node behind.
    if (!target) {
        return;
    }
    // On a panel 1000 wide the defaults scatter icons up to 750 from the middle, and 1875 for a
    // special bundle.
    const float spread = multiplier * kSpreadFactor * RectTransform::AreaOf(GetNode()).Size().x *
                         _flyingSettings.StartPositionCircelOffset;
    const Ref<Node> icon = CreateIcon(pair);
    icon->SetLocalPosition(Vec3(Vec2(Random::InsideUnitSphere()) * spread, 0.f));
    icon->SetLocalScale(0.f);

    const float briefest = _flyingSettings.FlyingRandomization;
    // The range is symmetric about 1, so the average flight keeps the set duration: 0.75 gives
    // factors from 0.75 to 1.25.
    _currentFlyingObjects.push_back({
        .StartDelay = Random::Range(0.f, kLongestHesitation) + multiplier * canvases.GetFlyingIconDelay(pair.Type()),
        .FlyingDuration = _flyingSettings.FlyingDuration * Random::Range(briefest, 2.f - briefest),
        .MovingObject = icon,
        .StartPos = icon->Position(),
        .EndPoint = target,
        .StaticEndPos = canvases.GetFlyingPosition(pair.Type()),
    });
}

Ref<Node> FlyingRewardsPanel::CreateIcon(const PairCountRewardable& pair) const {
    const Ref<Image> icon = _iconPrefab.Instantiate(GetNode());
    icon->SetSprite(RewardsExtentions::GetRewardIcon(*pair.Info.Rewardable, /*isGeneralForSkin=*/false));
    return icon->GetNode();
}

void FlyingRewardsPanel::OnFrame() {
    if (!_isCurrentlyMoving) {
        return;
    }
    for (FlyingObjectData& icon : _currentFlyingObjects) {
        Advance(icon);
    }
    // Advance() only destroys the node. The entry goes here, after the loop, so that the vector
    // does not change while it is walked.
    std::erase_if(_currentFlyingObjects, [](const FlyingObjectData& icon) { return !icon.MovingObject; });
}

void FlyingRewardsPanel::Advance(FlyingObjectData& icon) const {
    if (icon.CurrentStartDelay < icon.StartDelay) {
        icon.CurrentStartDelay += Time::UnscaledDeltaTime();
        return;
    }
    icon.CurrentFlyingTimer += Time::UnscaledDeltaTime();
    // Tested before the division below, so a duration of zero ends the flight instead of dividing
    // by zero.
    if (icon.CurrentFlyingTimer >= icon.FlyingDuration) {
        icon.MovingObject->DestroyNow();
        return;
    }
    const float progress = icon.CurrentFlyingTimer / icon.FlyingDuration;
    // The target is read anew each frame, so an icon follows a counter that moves.
    const Vec3 end = icon.EndPoint ? icon.EndPoint->Position() : icon.StaticEndPos;
    icon.MovingObject->SetPosition(Lerp(icon.StartPos, end, _flyingSettings.MovementCurve.Evaluate(progress)));
    // The clamp keeps a curve that overshoots from exceeding MaxScale or turning the icon inside
    // out.
    icon.MovingObject->SetLocalScale(_flyingSettings.MaxScale * Clamp01(_flyingSettings.ScaleCurve.Evaluate(progress)));
}

} // namespace quietus
