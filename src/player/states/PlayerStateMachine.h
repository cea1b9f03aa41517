#pragma once

#include "core/states/UpdateStateMachine.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"

#include <optional>

namespace quietus {

class AbilitiesSystem;
class CameraController;
class Configs;
class EnemiesController;
class PlayerAnimator;
class PlayerContainer;
class PlayerKillRewardsViewSpawner;
class PlayerMovement;
class SlowmoKillingSequencer;

// What the player's states work with: the player's own parts, and the services of its level.
struct PlayerParts {
    PlayerContainer& player;
    PlayerAnimator& animator;
    PlayerMovement& movement;
    Ref<const Configs> configs;
    Ref<CameraController> camera;
    Ref<EnemiesController> enemies;
    Ref<SlowmoKillingSequencer> sequencer;
    Ref<AbilitiesSystem> abilities;
    Ref<PlayerKillRewardsViewSpawner> rewardSpawner;
};

// What one state leaves for another to read.
struct PlayerStateMachineContext {
    Vec2 PushDirection; // x and z
    float PushSpeed = 2.f;
    float PushTime = 0.3f; // seconds
    // Where the player stood when a finisher could not reach its victim.
    std::optional<Vec3> RunUpFailedAt;
};

// The player's six states. All but the blocked one end by returning to movement.
class PlayerStateMachine final : public UpdateStateMachine {
public:
    explicit PlayerStateMachine(PlayerParts parts);

    const PlayerParts& Parts() const { return _parts; }
    PlayerStateMachineContext& Context() { return _context; }

private:
    PlayerParts _parts;
    PlayerStateMachineContext _context;
};

} // namespace quietus
