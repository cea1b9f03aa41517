#pragma once

#include "economy/rewards/RewardsData.h"
#include "platform/content/Template.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"

#include <span>

namespace quietus {

class Image;

struct FlyingObjectSettings {
    int MaxObjects = 10;                                // icons for one reward
    float MaxObjectsForSpecialRewardsMultiplier = 2.5f; // also widens the spread and lengthens the delay
    int CountByOneObject = 5;                           // units that an icon stands for, from the cap on
    float StartPositionCircelOffset = 1.f;              // the spread, in screen widths
    float FlyingDuration = 1.f;                         // seconds
    float FlyingRandomization = 0.75f;
    float MaxScale = 1.f;
    Curve ScaleCurve;
    Curve MovementCurve;

    void Describe(FieldVisitor& fields);
};

// One icon, waiting or on its way.
struct FlyingObjectData {
    float StartDelay = 0.f;
    float CurrentStartDelay = 0.f;
    float FlyingDuration = 0.f;
    float CurrentFlyingTimer = 0.f;
    Ref<Node> MovingObject;
    Vec3 StartPos{0.f};
    Ref<Node> EndPoint;
    Vec3 StaticEndPos{0.f}; // for when the point has gone
};

// Flies the rewards that wait in `StartGameRewardsFlying` from the middle of the screen to their counters, in real
// time. It is only a display, and claims nothing.
class FlyingRewardsPanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void TrySpawnSavedData(bool isDecreaseCurrenciesAmount);
    void StartMove() { _isCurrentlyMoving = true; }

    // One bundle with the sum of each kind; special if any that contributes is.
    static RewardsData CombineData(std::span<const RewardsData> bundles);

private:
    void OnFrame() override;

    Routine Flight(bool isDecreaseCurrenciesAmount);
    void CreateObjects(const RewardsData& rewards);
    void Launch(const PairCountRewardable& pair, float multiplier);
    Ref<Node> CreateIcon(const PairCountRewardable& pair) const;
    // Destroys the icon when it arrives.
    void Advance(FlyingObjectData& icon) const;

    Template<Image> _iconPrefab;
    FlyingObjectSettings _flyingSettings;

    std::vector<FlyingObjectData> _currentFlyingObjects;
    bool _isCurrentlyMoving = false;
};

} // namespace quietus
