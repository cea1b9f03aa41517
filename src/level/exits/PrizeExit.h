#pragma once

#include "level/exits/ExitController.h"

namespace quietus {

class Animator;

// An exit that is a prize: the player runs up to it and it opens. An arrow points at it once every enemy is dead.
class PrizeExit : public ExitController {
public:
    void Describe(FieldVisitor& fields) override;
    void Init(EnemiesController& enemiesController, const Configs& configs, Ref<CameraController> camera,
              const PrefabsContainer& prefabsContainer) override;

protected:
    explicit PrizeExit(float stopDistance) : _stopDistance(stopDistance) {}

    virtual void StopPlayer(PlayerContainer& player) const;

private:
    void EndLevelCutscene() override;
    Routine RunUpAndOpen();

    Ref<Animator> _animator;
    Ref<Node> _arrow;
    float _stopDistance;
};

class Pedestal final : public PrizeExit {
public:
    Pedestal() : PrizeExit(/*stopDistance=*/1.f) {}
};

class SafeExit final : public PrizeExit {
public:
    SafeExit() : PrizeExit(/*stopDistance=*/1.5f) {}

private:
    void StopPlayer(PlayerContainer& player) const override;
};

} // namespace quietus
