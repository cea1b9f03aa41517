#pragma once

#include "economy/rewards/RewardsData.h"
#include "platform/object/Component.h"

namespace quietus {

class Configs;
class ParticleSystem;
class RigidBody;
struct DropableConfigs;

// A reward thrown into the world. It bounces, waits, flies to the player and is destroyed when it arrives.
class Dropable final : public Component {
public:
    RewardableType Type = RewardableType::None;

    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs, bool isShowLight, bool isFromBox);
    void InitRewards(RewardsData rewardsData) { _rewardsData = std::move(rewardsData); }

    // With `isAutoCollect` it pays at once instead. A zero direction throws it anywhere.
    void DropIt(bool isMustCollectByDistance, bool isAutoCollect, const Vec3& forceDirection);
    // Sends it to the player. One that is on its way already keeps its first callback.
    void Collect(Callback<> onReachTarget);
    // Pays its bundle, and notes it for the screen at the end of the mission.
    void ClaimResources() const;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    const DropableConfigs& Settings() const;
    void Throw(const Vec3& forceDirection) const;
    void UpdateGlow();
    void CollectIfPlayerIsNear();
    Routine FlyToPlayer(Callback<> onReachTarget);
    void Arrive();

    std::vector<Ref<Node>> _particlesForOutMoving; // they follow the drop without tumbling with it
    std::vector<Ref<ParticleSystem>> CollectParticles;
    Ref<Node> _trailParticle;
    Ref<RigidBody> _rigidbody;
    Ref<ParticleSystem> _dropParticle; // the glow of a drop that waits; optional

    Ref<Node> _player;
    Ref<const Configs> _configs;
    RewardsData _rewardsData;
    float _beforeCollectingTimer = 0.f;
    float _beforeShowParticle = 0.f;
    bool _isMustCollectByDistance = false;
    bool _isCollected = false;
    bool _isFromBox = false;
    bool _isShowLight = false;
    bool _isLightShowed = false;
};

} // namespace quietus
