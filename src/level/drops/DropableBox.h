#pragma once

#include "economy/rewards/PairCountRewardable.h"
#include "platform/object/Component.h"

namespace quietus {

class CameraController;
class Configs;
class Dropable;
class DropableTimer;
class EnemiesController;
class PrefabsContainer;
class WorldBoxController;

// A reward box standing in a level, which the player opens by waiting beside it. It pays as it opens; the drops that it
// then throws are for show, and the counters wait for them.
class DropableBox final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs, EnemiesController& enemiesController, CameraController& camera,
              const PrefabsContainer& prefabs);
    bool IsOpened() const { return _isOpened; }
    const std::vector<PairCountRewardable>& Rewards() const { return _rewards; }

    // With `instantClaim` it only pays. A box opens once.
    void OpenBox(bool instantClaim);
    void SpawnRewards();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void CreateFillIndicator(const PrefabsContainer& prefabs);
    void ShowFill(float fraction) const;
    void GetOfferFromBox() const;
    Routine PayWithShow();
    void HoldCounters(bool isHolding);

    Ref<WorldBoxController> _worldBoxController;
    BoxType _boxType = BoxType::None;
    Ref<Node> _fillSliderPoint;

    std::vector<Ref<Dropable>> _createdDropables;
    Ref<CameraController> _camera;
    Ref<const Configs> _configs;
    Ref<EnemiesController> _enemiesController;
    std::vector<PairCountRewardable> _rewards;
    Ref<DropableTimer> _timer;
    float _currentFillTime = 0.f; // seconds
    bool _isOpened = false;
    bool _areDropsThrown = false;
    bool _isHoldingCounters = false;
};

} // namespace quietus
