#pragma once

#include "economy/rewards/PairCountRewardable.h"
#include "platform/content/Template.h"
#include "platform/math/Curve.h"
#include "platform/object/Callback.h"
#include "platform/object/Component.h"

#include <vector>

// A row of reward tiles drawn from a spin box, and a frame that strolls over them. On a spin the frame races over the
// tiles not yet won, slows down, and pays the one it stops on. The screens decide when a spin may start.
namespace quietus {

class RewardIcon;

class RewardsSpinPanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Draws a new row, which pops in after the delay. With `isShowFlyingIcons`, what is won is also queued to fly.
    void Init(BoxType spinType, float startDelay, bool isShowFlyingIcons);
    // The callback runs once the reward has been claimed. It needs a tile that has not been won, and throws without.
    void StartPin(Callback<> spinEndCallback);
    // The tiles not yet won.
    int GetLeftFreeSpins() const;
    void Cleanup();

private:
    struct Tile {
        Ref<RewardIcon> icon;
        PairCountRewardable reward;
        bool isWon = false;
    };

    void OnDisable() override { Cleanup(); }
    void OnFrame() override;

    Routine Reveal(float startDelay);
    Routine Spin();
    void AdvanceToNextTile();
    void FrameCurrentTile(bool withTick);
    void Land();
    RewardIcon& CurrentIcon() const;

    Ref<Node> _spinLayout;
    Template<RewardIcon> _rewardIconPrefab;
    Ref<Node> _spinner;
    Curve _speedCurve;               // a step's delay along a spin, which reads only its first half
    float _maxDuration = 0.3f;       // seconds between two steps
    float _minDuration = 0.06f;      // seconds between two steps
    float _idleSpinnerTimer = 0.25f; // seconds between two steps of the stroll
    int _spinsRounders = 5;

    std::vector<Tile> _tiles;
    Callback<> _currentSpinCallback;
    BoxType _spinType = BoxType::None;
    float _currentIdleSpinnerTimer = 0.f;
    std::size_t _currentIdOfSpinner = 0;
    bool _isCurrentlySpinning = false;
    bool _isShowFlyingIcons = false;
};

} // namespace quietus
