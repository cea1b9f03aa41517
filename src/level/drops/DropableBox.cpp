/*
 * Runs a reward box from the wait beside it to the end of its show. Init draws the rewards and
 * prepares the drops, then each frame fills or drains a timer by the player's distance until the
 * box opens. OpenBox either pays at once or starts PayWithShow, which pays first and then waits
 * for the drops. SpawnRewards throws those when the box controller signals, and _areDropsThrown
 * tells the routine so. The counters are held from before the payment until the last drop is gone,
 * and OnDestroy releases them if the show is cut short.
 */
#include "level/drops/DropableBox.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/rewards/RewardsExtentions.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/progress/GameStates.h"
#include "flow/services/VibrationManager.h"
#include "level/drops/Dropable.h"
#include "level/drops/DropablesFactory.h"
#include "level/exits/DropableTimer.h"
#include "platform/content/Describe.h"
#include "player/camera/CameraController.h"
#include "ui/meta/boxes/LevelBoxRewardsPanel.h"
#include "ui/meta/boxes/WorldBoxController.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/hud/TotalCoinsText.h"

namespace quietus {
namespace {

constexpr float kOpeningHapticDelay = 0.1f; // seconds
constexpr float kCollectDelay = 2.5f;       // real seconds
constexpr float kSpawnHeight = 0.3f;

} // namespace

void DropableBox::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _worldBoxController, _boxType, _fillSliderPoint);
    fields.MustName(_boxType);
}

// One draw serves the whole life of the box: the drops made here, the payment and Rewards() all
// rest on _rewards. The drops are given no reward bundle, since the box pays for itself.
void DropableBox::Init(const Configs& configs, EnemiesController& enemiesController, CameraController& camera,
                       const PrefabsContainer& prefabs) {
    _configs = configs;
    _enemiesController = enemiesController;
    _camera = camera;
    _rewards = Box::OfType(_boxType).GenerateRewards();

    std::vector<RewardableType> types;
    std::ranges::transform(_rewards, std::back_inserter(types), &PairCountRewardable::Type);
    _createdDropables = DIContainer::AsSingle<DropablesFactory>()->CreateWorldDropables(
        Position(), types, /*isConstantCapacity=*/true, /*isShowLight=*/false, /*isFromBoxes=*/true);

    CreateFillIndicator(prefabs);
    _worldBoxController->OnBoxShowedReward.Connect(this, &DropableBox::SpawnRewards);
}

void DropableBox::CreateFillIndicator(const PrefabsContainer& prefabs) {
    _timer =
        prefabs.DropableTimer.Instantiate(_fillSliderPoint->Position(), _fillSliderPoint->Rotation(), _fillSliderPoint);
    _fillSliderPoint->SetActive(false);
}

// Does nothing until Init has set the configs. The timer drains as fast as it fills: with an
// opening time of 2 seconds, 1.5 near and then 1 away leave 0.5, a fraction of 0.25.
void DropableBox::OnFrame() {
    if (_isOpened || !_configs) {
        return;
    }
    const DropableConfigs& settings = _configs->DropableConfigs;
    const bool isPlayerNear =
        HorizontalDistance(_enemiesController->GetPlayer()->Position(), Position()) <= settings.DistanceToOpenBox;
    _currentFillTime = MoveTowards(_currentFillTime, isPlayerNear ? settings.TimerToOpenBox : 0.f, Time::DeltaTime());
    ShowFill(InverseLerp(0.f, settings.TimerToOpenBox, _currentFillTime));
    // MoveTowards stops exactly at its target, so a full timer does meet this test. ShowFill has
    // to come before it, because OpenBox destroys the node that ShowFill uses.
    if (_currentFillTime >= settings.TimerToOpenBox) {
        OpenBox(/*instantClaim=*/false);
    }
}

void DropableBox::ShowFill(float fraction) const {
    _fillSliderPoint->SetActive(fraction > 0.f);
    if (fraction == 0.f) {
        return;
    }
    if (Time::FrameCount() % 2 == 0) {
        DIContainer::AsSingle<VibrationManager>()->IncreasingSoft(fraction);
    }
    _timer->SetFill(fraction);
    _fillSliderPoint->SetForward(_camera->GetCameraForward());
}

void DropableBox::OpenBox(bool instantClaim) {
    if (std::exchange(_isOpened, true)) {
        return;
    }
    if (instantClaim) {
        GetOfferFromBox();
        return;
    }
    _fillSliderPoint->Destroy();
    _worldBoxController->PlayLongOpenAnimation();
    StartRoutine(PayWithShow());
}

// It pays its own draw: the shared table has been drawn from again if the level holds a second box of this type.
void DropableBox::GetOfferFromBox() const {
    const std::vector<PureRewardInfo> records = RewardsExtentions::GeneratePureRewardsData(_rewards);
    const RewardsData bundle(_rewards);
    bundle.ClaimAll();
    DIContainer::AsSingle<GameplayCanvas>()->GetLevelBoxRewardsPanel()->InitRewards(_boxType, _rewards, records);
    RewardsBetweenLevelsFileProvider::Save(bundle);
    GameStates::Get().IsLevelBoxOpened = true;
}

Routine DropableBox::PayWithShow() {
    // The hold comes before the payment, or the counters could run up while the drops are still in
    // the box. Paying before the first wait means that a level ending during the show does not
    // cost the player the reward.
    HoldCounters(true);
    GetOfferFromBox();
    AWAIT(Seconds{kOpeningHapticDelay});
    DIContainer::AsSingle<VibrationManager>()->ButtonsDefault();
    AWAIT(RealSeconds{kCollectDelay});
    AWAIT(Until{[this] { return _areDropsThrown; }}); // a pause holds the lid, but not real time

    for (const Ref<Dropable>& drop : _createdDropables) {
        drop->Collect(nullptr);
    }
    // A drop is destroyed on arrival and its reference then reads as empty. With no drops at all
    // the wait ends at once.
    AWAIT(Until{[this] { return std::ranges::none_of(_createdDropables, &Ref<Dropable>::Get); }});
    HoldCounters(false);
}

void DropableBox::SpawnRewards() {
    _areDropsThrown = true;
    for (const Ref<Dropable>& drop : _createdDropables) {
        drop->GetNode().SetPosition(Position() + kUp * kSpawnHeight);
        drop->DropIt(/*isMustCollectByDistance=*/false, /*isAutoCollect=*/false, Vec3(0.f));
    }
    DIContainer::AsSingle<VibrationManager>()->ButtonsDefault();
}

// The counters outlive the level, which may end in the middle of the show.
void DropableBox::OnDestroy() {
    if (_isHoldingCounters) {
        HoldCounters(false);
    }
}

void DropableBox::HoldCounters(bool isHolding) {
    _isHoldingCounters = isHolding;
    if (const Ref<MetaCanvas> meta = DIContainer::AsSingle<MetaCanvas>()) {
        meta->MoneyPanel()->SetCanCount(!isHolding);
        meta->DiamondPanel()->SetCanCount(!isHolding);
    }
}

} // namespace quietus
