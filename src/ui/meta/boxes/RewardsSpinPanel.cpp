/*
 * Lays out a box's rewards as tiles and lets a spinner pick one per spin, until each has been won.
 * Init clears the last set, makes the tiles and starts Reveal; between spins OnFrame lets the
 * spinner stroll from tile to tile. StartPin runs Spin, which steps over the unwon tiles at a
 * changing pace and ends in Land, where the reward is claimed and the caller's callback is run.
 * The won flags are the only record of how many spins remain.
 */
#include "ui/meta/boxes/RewardsSpinPanel.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsData.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/slots/BoxSlotView.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "ui/meta/rewards/RewardIcon.h"

#include <algorithm>
#include <stdexcept>

namespace quietus {
namespace {

constexpr const char* kSpinTickName = "SpinTick";
constexpr const char* kSpinBoostName = "SpinBoost";
constexpr float kTileInterval = 0.3f; // seconds from one tile's appearance to the next
constexpr float kSpinnerGrowSeconds = 0.3f;

} // namespace

void RewardsSpinPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _spinLayout, _rewardIconPrefab, _spinner, _speedCurve, _maxDuration, _minDuration,
             _idleSpinnerTimer);
    fields("spinsRounders", _spinsRounders, Within{0, 100}); // laps of every tile before it lands
}

void RewardsSpinPanel::Init(BoxType spinType, float startDelay, bool isShowFlyingIcons) {
    Cleanup();
    _spinType = spinType;
    _isShowFlyingIcons = isShowFlyingIcons;

    const auto& rewards = DIContainer::AsSingle<IBoxSlot>()->GroupOf(spinType).GetBox().GenerateRewards();
    // One record is made for each reward, in the same order, so index i names the same reward in
    // both lists below.
    const std::vector<PureRewardInfo> records = RewardsExtentions::GeneratePureRewardsData(rewards);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Ref<RewardIcon> icon = _rewardIconPrefab.Instantiate(_spinLayout);
        icon->Init(records[i]);
        icon->SetVisible(false);
        _tiles.push_back({icon, rewards[i]});
    }
    if (_tiles.empty()) {
        GetNode().SetActive(false);
        return;
    }
    _spinner->SetActive(true);
    // The zero scale also holds back the stroll in OnFrame until Reveal has grown the spinner.
    _spinner->SetLocalScale(0.f);
    StartRoutine(Reveal(startDelay));
}

void RewardsSpinPanel::Cleanup() {
    // Routines end before the tiles go, since Reveal and Spin both reach into _tiles and would
    // otherwise resume on destroyed icons.
    StopAllRoutines();
    for (const Tile& tile : std::exchange(_tiles, {})) {
        tile.icon->GetNode().Destroy();
    }
    // Stops a growth still under way, which would work against the zero scale that Init sets next.
    Tweens::KillAll(_spinner);
    _spinner->SetActive(false);
    _currentIdOfSpinner = 0;
    _currentIdleSpinnerTimer = 0.f;
    _isCurrentlySpinning = false;
}

int RewardsSpinPanel::GetLeftFreeSpins() const {
    return static_cast<int>(std::ranges::count(_tiles, false, &Tile::isWon));
}

// Needs at least one tile; the index is not checked.
RewardIcon& RewardsSpinPanel::CurrentIcon() const {
    return *_tiles[_currentIdOfSpinner].icon;
}

Routine RewardsSpinPanel::Reveal(float startDelay) {
    AWAIT(Seconds{startDelay});
    // Six tiles take 1.8 seconds to appear, and only then does the spinner grow in on the current
    // one.
    for (const Tile& tile : _tiles) {
        tile.icon->SetVisible(true);
        AWAIT(Seconds{kTileInterval});
    }
    _spinner->SetPosition(CurrentIcon().Position());
    Tweens::Scale(*_spinner, 1.f, kSpinnerGrowSeconds);
}

void RewardsSpinPanel::OnFrame() {
    _currentIdleSpinnerTimer += Time::DeltaTime();
    // The spinner strolls only at full scale, that is once its growth has finished.
    const bool isStrolling = !_isCurrentlySpinning && GetLeftFreeSpins() > 0 && _spinner->LocalScale().x == 1.f;
    if (isStrolling && _currentIdleSpinnerTimer >= _idleSpinnerTimer) {
        _currentIdleSpinnerTimer = 0.f;
        const std::size_t previous = _currentIdOfSpinner;
        AdvanceToNextTile();
        // With a single tile left the step comes back to the same one, and the tick is left out.
        FrameCurrentTile(/*withTick=*/_currentIdOfSpinner != previous);
    }
}

void RewardsSpinPanel::StartPin(Callback<> spinEndCallback) {
    // With every tile won, the search in AdvanceToNextTile would never end.
    if (GetLeftFreeSpins() == 0) {
        throw std::logic_error("A spin needs a tile that has not been won");
    }
    _currentSpinCallback = std::move(spinEndCallback);
    StartRoutine(Spin());
}

// The steps taken and the ticks that remain meet in the middle, so a spin lands after about half its ticks.
Routine RewardsSpinPanel::Spin() {
    const int tilesLeft = GetLeftFreeSpins();
    // Whole laps plus a random remainder. With 4 tiles left, 2 rounders and a draw of 1 this gives
    // 9 ticks; the loop then takes 5 steps, one lap and one tile.
    const int ticks = Random::Range(0, tilesLeft) + _spinsRounders * tilesLeft;
    _isCurrentlySpinning = true;
    DIContainer::AsSingle<IAudioManager>()->PlaySound(kSpinBoostName);

    for (int step = 0, remaining = ticks; step <= remaining; ++step) {
        AdvanceToNextTile();
        if (--remaining == 0) {
            break;
        }
        FrameCurrentTile(/*withTick=*/true);
        // Because the loop stops halfway, the curve is not read to its end: with 9 ticks progress
        // runs from about 0.11 to 0.56. Changes to the curve beyond that stretch would not show.
        const float progress = 1.f - static_cast<float>(remaining) / static_cast<float>(ticks);
        AWAIT(Seconds{Lerp(_minDuration, _maxDuration, _speedCurve.Evaluate(progress))});
    }
    Land();
}

void RewardsSpinPanel::AdvanceToNextTile() {
    // The highlight is taken off before the index moves, while CurrentIcon still means the old
    // tile.
    CurrentIcon().SetAsSpinCurrent(false);
    do {
        // Wraps round, so index 4 of 5 tiles is followed by 0, and won tiles are passed over.
        _currentIdOfSpinner = (_currentIdOfSpinner + 1) % _tiles.size();
    } while (_tiles[_currentIdOfSpinner].isWon);
}

void RewardsSpinPanel::FrameCurrentTile(bool withTick) {
    if (withTick) {
        DIContainer::AsSingle<IAudioManager>()->PlaySound(kSpinTickName);
    }
    CurrentIcon().SetAsSpinCurrent(true);
    _spinner->SetPosition(CurrentIcon().Position());
}

void RewardsSpinPanel::Land() {
    // Lets the spinner rest on the won tile for a full idle interval before it strolls on.
    _currentIdleSpinnerTimer = 0.f;
    _isCurrentlySpinning = false;

    Tile& tile = _tiles[_currentIdOfSpinner];
    // Must be set before the callback, which counts the unwon tiles to decide whether another spin
    // can be offered.
    tile.isWon = true;
    tile.icon->DeactivateForSpin();
    tile.icon->SetVisible(true); // it pops, and sounds, as a listed reward does
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("MoneyFillPop");
    if (_isShowFlyingIcons) {
        StartGameRewardsFlying::Add(RewardsData({tile.reward}, RewardsExtentions::IsBoxSpecial(_spinType)));
    }
    // Unlike the listed rewards, a spin's prize is granted only here, on landing.
    tile.reward.Claim();
    // Comes last, when the tile is marked and its reward claimed, because the callback may offer
    // the next spin straight away.
    _currentSpinCallback();
}

} // namespace quietus
