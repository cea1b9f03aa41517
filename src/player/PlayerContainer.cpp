/*
 * Ties the player's parts together: Init builds them once, and the platform's callbacks then drive
 * them. A frame refreshes the look, measures the displacement since the last frame, and runs the
 * state machine, the animator, the ability effects and the movement in that order. This class puts
 * the state machine into its states for death, blocks, shoves and drags. Store events can rebuild
 * the skin, and with it the animator's target, the weapon points, the outline and the health.
 * Wounds and armour from an earlier level come back through AbilitiesSystem as saved figures.
 */
#include "player/PlayerContainer.h"

#include "characters/bars/AbstractHealthbar.h"
#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/store/IStore.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/config/WeaponsContainer.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/ILevelsData.h"
#include "flow/services/VibrationManager.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/material/Material.h"
#include "platform/time/Time.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerMovement.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/abilities/PlayerAbilityEffects.h"
#include "player/camera/CameraController.h"
#include "player/camera/SlowmoKillingSequencer.h"
#include "player/overhead/AboveMoneyCounter.h"
#include "player/overhead/PlayerKillRewardView.h"
#include "player/overhead/PlayerOverhead.h"
#include "player/skin/CharacterAnimatorEventsCatcher.h"
#include "player/skin/PlayerLook.h"
#include "player/skin/Skin.h"
#include "player/states/PlayerBlockedState.h"
#include "player/states/PlayerDragBodyState.h"
#include "player/states/PlayerFlipState.h"
#include "player/states/PlayerMovementState.h"
#include "player/states/PlayerPushedState.h"
#include "player/states/PlayerSlowmoKillingState.h"
#include "player/states/PlayerStateMachine.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/gameplay/PanelPlay.h"
#include "ui/screens/hud/ThrowablesUIPanel.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr float kAgentStartDelay = 0.1f; // seconds
// Goes to the animator for every skin type but Agent, which gets 1.
constexpr float kHeavySkinAnimationReduction = 0.75f;
constexpr float kFullHeal = 999999.f;
constexpr float kBloodHeight = 0.6f;
constexpr float kArmorEffectHeight = 0.3f;
constexpr float kAudibleAttackWeight = 0.4f;

PanelPlay& PlayScreen() {
    return *DIContainer::AsSingle<GameplayCanvas>()->PlayPanel();
}

} // namespace

// Both are defaulted here and not in the header, since the unique_ptr members point to types that
// the header only forward-declares. Destroying them takes the full definitions included above.
PlayerContainer::PlayerContainer() = default;
PlayerContainer::~PlayerContainer() = default;

// Init takes the agent and the money counter for granted when it dereferences them, so both are
// declared as needed here. The counter is looked for below this node.
void PlayerContainer::Describe(FieldVisitor& fields) {
    AbstractCharacter::Describe(fields);
    DESCRIBE(fields, _viewTrigger, _defaultPlayerLayer, _invisiblePlayerLayer, _skinsParent, _overheadPoint,
             _silhouetteMaterial, _playerKillRewardsViewSpawner);
    fields.Needs<NavMeshAgent>();
    fields.Needs<AboveMoneyCounter>(Below{});
}

// The order of the steps matters. CreateSkin reads the configs, the abilities, the stats, the
// animator, the look and the overhead, so all of them are set before it. The movement and the
// state machine are built after it, so code added to CreateSkin can't use them directly.
void PlayerContainer::Init(const Configs& configs, CameraController& camera, EnemiesController& enemiesController,
                           const PrefabsContainer& prefabs, SlowmoKillingSequencer& sequencer) {
    _configs = configs;
    _prefabs = prefabs;
    _camera = camera;
    _abilitiesSystem = DIContainer::AsSingle<AbilitiesSystem>();
    _statsInterlayer = DIContainer::AsSingle<SkinStatsInterlayer>();
    _playerKillRewardsViewSpawner->Init(*DIContainer::AsSingle<CurrencyInterlayer>());

    _healthBar->Init(configs, /*isHideFromTime=*/true);
    prefabs.RequireChild("KeyOverHead", prefabs.KeyOverHead, "which spins over the player's head");
    _overhead = std::make_unique<PlayerOverhead>(*_overheadPoint, *_healthBar,
                                                 *GetComponentInChildren<AboveMoneyCounter>(), prefabs.KeyOverHead);
    _playerAnimator = std::make_unique<PlayerAnimator>();
    _look = std::make_unique<PlayerLook>(configs.PlayerDamagedViewSettings, prefabs, *_silhouetteMaterial);
    // FollowProduct listens to the worn product alone. This subscription to the whole store is
    // what lets the selection of another product reach OnProductUpdated.
    StoreExtension::SkinStore().OnProductUpdated().Subscribe(this);
    CreateSkin(StoreExtension::SkinStore().GetSelectedProduct().value().UpgradeableType());

    _playerMovement = std::make_unique<PlayerMovement>(configs, *GetComponent<NavMeshAgent>(), *this);
    _playerStateMachine = std::make_unique<PlayerStateMachine>(
        PlayerParts{*this, *_playerAnimator, *_playerMovement, configs, camera, enemiesController, sequencer,
                    *_abilitiesSystem, *_playerKillRewardsViewSpawner});
    _playerStateMachine->Enter<PlayerMovementState>();
    _abilityEffects = std::make_unique<PlayerAbilityEffects>(
        *_playerStateMachine, *_look, prefabs,
        PlayerAbilityEffects::Visibility{_viewTrigger, _defaultPlayerLayer, _invisiblePlayerLayer});

    DIContainer::AsSingle<UIEventsCatcher>()->OnDragButtonPressed.Connect(this, &PlayerContainer::SwitchDragEnemyState);
    After(kAgentStartDelay, [this] { _playerMovement->StartCall(); });
    _healthBar->TriggerView();
    // Makes the first frame's displacement start from the real position; otherwise it would be
    // measured from a place where the player never stood.
    _oldPos = Position();
    // Set last, because the frame callbacks use the state machine, the look and the overhead as
    // soon as it is true.
    _isInited = true;
}

// Swaps the model and sets up again all that hangs on it. It serves the first skin as well as
// later changes, so each step must work both with and without a skin already in place.
void PlayerContainer::CreateSkin(UpgradableType type) {
    // Comes first, because the prefab, the movement speed and the health below are all looked up
    // through _currentProduct.
    FollowProduct(*StoreExtension::GetProductOfType(StoreExtension::SkinStore(), type));
    if (_currentSkin) {
        _currentSkin->GetNode().DestroyNow();
    }
    _currentSkin = SkinExtension::GetSkinOfType(*_currentProduct->GetUpgradeable()).Instantiate(_skinsParent);
    Node& model = _currentSkin->GetNode();
    model.SetLocalPosition({});
    model.SetLocalRotation(kNoRotation);
    model.SetLocalScale(1.f);
    _currentSkin->Init();
    _currentSkin->CreateWeapons();
    if (const auto& weapon = _currentSkin->Weapon) {
        RequireSound(*DIContainer::AsSingle<IAudioManager>(), *weapon, "AudioName", weapon->AudioName);
    }
    // The new model knows nothing of a speed-up gained earlier, so its trails are set from the
    // abilities owned now.
    _currentSkin->ShowSpeedupTrails(_abilitiesSystem->HasAbility(AbilityType::Speedup));
    _weaponPoints = _currentSkin->WeaponPoints;

    // The animator has to be swapped before the calls below, or their parameters would go to the
    // old model's controller, or to none for the first skin.
    _playerAnimator->ResetAnimator(model.GetComponentInChildren<Animator>());
    _playerAnimator->SetMovementSpeedAnimationReduction(type == UpgradableType::Agent ? 1.f
                                                                                      : kHeavySkinAnimationReduction);
    _playerAnimator->SetSkinID(static_cast<int>(type));
    RefreshAnimationSpeeds();

    // The events belong to the new model's own catcher, so they are connected again for each skin.
    // The sound comes before OnAttacked, so it doesn't wait for the listeners.
    CharacterAnimatorEventsCatcher& events = *model.GetComponentInChildren<CharacterAnimatorEventsCatcher>();
    events.OnFootstep.Connect(this, &PlayerContainer::PlayFootstepSound);
    events.OnAttacked.Connect(this, [this] {
        PlaySlashSound();
        OnAttacked.Raise();
    });

    SetupOutline();
    // Needs the outline that SetupOutline has just prepared for this model.
    _look->SetSkin(*_currentSkin, _outline);
    CreateHealth();
    _overhead->SetOffset(_currentSkin->AboveHeadPanelOffset);
}

// Moves both subscriptions from the old product to the new one. Without the unsubscribing, a skin
// that is no longer worn would go on calling back. When the same product comes in again, as on a
// switch of its look, the two steps cancel out and leave one subscription of each kind.
void PlayerContainer::FollowProduct(Product& product) {
    if (_currentProduct) {
        _currentProduct->OnProductUpdated().Unsubscribe(this);
        _currentProduct->OnProductSkinSwitch().Unsubscribe(this);
    }
    _currentProduct = product;
    product.OnProductUpdated().Subscribe(this);
    product.OnProductSkinSwitch().Subscribe(this);
}

void PlayerContainer::SetupOutline() {
    AbstractCharacter::SetupOutline();
    // There are no configs before Init, and a call that early gets the base class's outline only.
    if (_configs) {
        StyleOutline(*_configs);
    }
}

// Must run again whenever the product's speed may have changed, so that the steps keep pace with
// the ground covered. The flip's multiplier is the inverse of its duration: 0.5 seconds gives 2,
// and 0.8 gives 1.25. The duration must therefore be above zero.
void PlayerContainer::RefreshAnimationSpeeds() {
    _playerAnimator->SetMovementAnimationSpeedMultiplier(GetMovementSpeed() *
                                                         _configs->PlayerSettings.PlayerDefaultAnimationMovementSpeed);
    _playerAnimator->SetFlipAnimationSpeedMultiplier(1.f / _configs->PlayerFlipSettings.FlipTimeDuration);
}

// Wounds and armour are carried from level to level within a mission.
void PlayerContainer::CreateHealth() {
    // Full health and the skin's own armour are the starting point, and they stand as they are on
    // the first level of a mission.
    float fraction = 1.f;
    float armor = _statsInterlayer->GetStartArmorFromSkin(*_currentProduct);
    if (!_abilitiesSystem->IsCurrentLevelIsFirstLevelOfMission()) {
        const float savedHealth = _abilitiesSystem->GetPlayerHealth();
        // The saved health is a percentage, and -1 when there is none, which counts as full. With
        // 45 saved and a maximum of 200, the fraction is 0.45 and the player starts with 90.
        fraction = savedHealth > 0.f ? Clamp01(savedHealth / 100.f) : 1.f;
        // What was saved is the armour beyond the skin's own, so adding it to the skin's counts
        // nothing twice. The lower limit turns the -1 for nothing saved into 0, and likewise a
        // negative figure left when the skin's own armour was worn down.
        armor += std::clamp(_abilitiesSystem->GetPlayerArmor(), 0.f, _configs->PlayerSettings.MaxArmorValue);
    }
    const float maxHealth = _statsInterlayer->GetMaxHealth(*_currentProduct);
    _healthContainer.emplace(_healthBar, maxHealth, fraction * maxHealth, _configs->PlayerSettings.MaxArmorValue,
                             armor);
    // Keeps the bar in view until ReleaseHealthBarAtFirstInput lifts the block. Each new skin sets
    // it again.
    _healthBar->SetDisappearBlock(true);
    _isHealthbarDissapearBlockSet = true;
}

// An update of the worn product, such as an upgrade, needs only new animation speeds. Another
// product matters only once it is selected, and then the whole skin is replaced.
void PlayerContainer::OnProductUpdated(const IReadOnlyProduct& product, UpgradableType type) {
    if (type == _currentProduct->UpgradeableType()) {
        RefreshAnimationSpeeds();
    } else if (product.State() == ProductState::Selected) {
        CreateSkin(type);
    }
}

// The product stays the same here but its model changes, so the skin is built again under the same
// type.
void PlayerContainer::OnProductSwitchSkin(const IReadOnlyProduct& product) {
    if (product.UpgradeableType() == _currentProduct->UpgradeableType()) {
        CreateSkin(product.UpgradeableType());
    }
}

void PlayerContainer::OnPhysicsStep() {
    if (_isInited) {
        _playerStateMachine->FixedUpdate();
    }
}

void PlayerContainer::OnFrame() {
    if (!_isInited) {
        return;
    }
    // The health goes in as a fraction. A killed player may not blink.
    _look->Update(GetCurrentHealthPercentage(), /*mayBlink=*/!IsKilled());
    // Comes before the state machine's update, so a state that sets the walking parameters in the
    // same frame has the last word.
    if (_look->IsDepthViewGone()) {
        SetStopAnimation();
    }
    // Measured before the states move the player, so it covers everything that happened since the
    // last frame, whoever did the moving. It is a distance and not a speed; GetVelocity does the
    // division.
    _movementVelocity = Position() - std::exchange(_oldPos, Position());
    _playerStateMachine->Update();
    // Follows the state machine, so an attack weight that a state has just set begins to ease in
    // the same frame.
    _playerAnimator->Update();
    _abilityEffects->Update();
    _playerMovement->Update();
    ReleaseHealthBarAtFirstInput();
    // The zoom is written on every frame that the player isn't hidden, which would override any
    // other zoom during a slow-motion kill.
    if (!_playerStateMachine->IsIn<PlayerSlowmoKillingState>()) {
        ZoomOutWhileHiding();
    }
}

void PlayerContainer::OnLateFrame() {
    if (_isInited) {
        // The overhead is turned by the camera's direction once the frame's updates are done.
        _overhead->LateUpdate(_camera->GetCameraForward());
        _playerStateMachine->LateUpdate();
    }
}

// The bar is no child of the player's, and would stay behind when a train takes them away.
void PlayerContainer::OnDisable() {
    if (_healthBar) {
        _healthBar->GetNode().SetActive(false);
    }
}

void PlayerContainer::ReleaseHealthBarAtFirstInput() {
    // The flag makes this happen once for each block that CreateHealth sets; after that, the input
    // is no longer looked at.
    if (_isHealthbarDissapearBlockSet && Input::Axes() != Vec2()) {
        _isHealthbarDissapearBlockSet = false;
        _healthBar->SetDisappearBlock(false);
        _healthBar->StartDissapear();
    }
}

// Pulls the camera back after the player has stood still in hiding for long enough. Moving while
// hidden only pauses the timer, and a camera that has pulled back stays there; leaving the hiding
// place or being blocked resets both. With a wait of 1 second and frames of 0.25, four still
// frames fill the timer and the fifth zooms.
void PlayerContainer::ZoomOutWhileHiding() {
    const CameraSettings& settings = _configs->CameraSettings;
    if (!IsHide() || _playerStateMachine->IsIn<PlayerBlockedState>()) {
        _isHided = false;
        _startZoomTimer = 0.f;
        _camera->ZoomIn(1.f, 1.f);
        return;
    }
    if (!IsZero(_movementVelocity)) {
        return;
    }
    // Once _isHided is set, this branch is taken on every still frame, so the zoom is asked for
    // only once.
    if (_isHided || _startZoomTimer < settings.TimeBeforeZoomInGrass) {
        _startZoomTimer += Time::DeltaTime();
    } else {
        _isHided = true;
        _camera->ZoomIn(settings.ZoomoutInGrassPower, settings.ZoomoutInGrassSpeed);
    }
}

// A killed or invulnerable player ignores the hit entirely, without shake, blood or vibration. Any
// other hit gives all its feedback, even one that kills or is answered by a revive.
bool PlayerContainer::TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info, const Vec3&) {
    if (IsKilled() || _isGodMode) {
        return false;
    }
    const bool isLethal = _healthContainer->TakeDamage(damage, damageType);
    // The test of isLethal comes first, so that a revive is used up only by a blow that would have
    // killed. Heal refuses a killed player, which is why the revive has to act in place of Kill
    // and not after it.
    if (isLethal && _abilitiesSystem->TryRevive()) {
        Heal(kFullHeal);
    } else if (isLethal) {
        Kill(info, /*isAutoCollectRewards=*/false);
        _healthBar->Destroy();
    }
    if (info.Reason != "Laser") { // a laser does its own shaking
        _camera->Shake(CameraShakingType::PlayerAttacked);
    }
    CreateAttackedBloodParticle(kNoRotation);
    DIContainer::AsSingle<VibrationManager>()->AttackOnPlayerSoft();
    return isLethal;
}

void PlayerContainer::Heal(float healValue) {
    if (!IsKilled()) {
        // Stepping back against the camera's direction brings the effect in front of the player as
        // seen on the screen.
        _prefabs->HealFX.Instantiate(Position() - _camera->GetCameraForward());
        _healthContainer->Heal(healValue);
    }
}

void PlayerContainer::AddArmor(float armorValue) {
    AbstractCharacter::AddArmor(armorValue);
    _prefabs->ArmorFX.Instantiate(Position() + kUp * kArmorEffectHeight);
}

void PlayerContainer::CreateAttackedBloodParticle(const Quat& rotation) {
    _prefabs->BloodExplSmallFX.Instantiate(Position() + kUp * kBloodHeight, rotation);
}

// The early return lets the loss and the death event go out only once, however many deadly hits
// arrive.
void PlayerContainer::Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) {
    if (IsKilled()) {
        return;
    }
    AbstractCharacter::Kill(deathInfo, isAutoCollectRewards);
    _playerStateMachine->Enter<PlayerBlockedState>();
    HideWeapons();
    _playerAnimator->SetMove(false);
    _playerAnimator->SetDead(true);
    DIContainer::AsSingle<WinLoseController>()->CallLose(deathInfo);
    SendDeathEvent(deathInfo);
    SetActiveKeyOverHead(false);
}

// Sends the mission, the level, the place on the ground and the cause as one string, without the
// height. A laser death in mission 3, level 1, at x 12.5 and z -4.5 gives
// "PlayerDeathInfo:!3_1_12.5_-4.5_Laser".
void PlayerContainer::SendDeathEvent(const CharacterDamageInfo& info) const {
    const ILevelsData& levels = *DIContainer::AsSingle<ILevelsData>();
    apps::EventsLogger::CustomEvent(fmt::format("PlayerDeathInfo:!{}_{}_{}_{}_{}", levels.MissionID(),
                                                levels.MissionLevelID(), Position().x, Position().z, info.Reason));
}

float PlayerContainer::GetCurrentHealthPercentage() const {
    return _healthContainer->GetCurrentHealthPercentage();
}

// With 50 armour of which the skin gave 20, this is 30. It falls below zero once hits have eaten
// into the skin's own share: 5 left of those 20 gives -15.
float PlayerContainer::GetCurrentArmor() const {
    return _healthContainer->GetCurrentArmorAbsolute() - _statsInterlayer->GetStartArmorFromSkin(*_currentProduct);
}

void PlayerContainer::Push(const Vec3& startPosition, const EnemyData& enemyData) {
    const Vec3 direction = Normalized(Position() - startPosition);
    // The pushed state takes its direction, speed and time from the context, so they are filled in
    // before it is entered.
    PlayerStateMachineContext& context = _playerStateMachine->Context();
    context.PushDirection = {direction.x, direction.z};
    context.PushSpeed = enemyData.DefendPushSpeed;
    context.PushTime = enemyData.DefendPushTime;
    if (enemyData.IsAttackOnDefend) {
        TakeDamage(enemyData.DefendAttackDamage, DamageTypes::Physical, {"Push", startPosition}, startPosition);
    }
    // The pushed state ends by giving control back, which a dead or blocked player must not get.
    if (!_playerStateMachine->IsIn<PlayerBlockedState>()) {
        _playerStateMachine->Enter<PlayerPushedState>();
    }
}

// Goes past the state machine: the knock-back is a timer in PlayerMovement, and runs alongside
// whatever state is current.
void PlayerContainer::PushFrom(const Vec3& point, float duration) {
    _playerMovement->StartPushFrom(point, duration);
}

void PlayerContainer::SetActionsBlock(bool value) {
    // A dead player stays blocked. Letting the release through would enter the movement state and
    // bring back the collider and the agent.
    if (IsKilled() && !value) {
        return;
    }
    AbstractCharacter::SetActionsBlock(value);
    if (value) {
        _playerStateMachine->Enter<PlayerBlockedState>();
    } else {
        _playerStateMachine->Enter<PlayerMovementState>();
    }
    _collider->SetEnabled(!value);
    GetComponent<NavMeshAgent>()->SetEnabled(!value);
}

void PlayerContainer::SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) {
    AbstractCharacter::SetEnteredToHidePlace(entered, hidePlaceType);
    // IsHide is asked after the base class has taken in the change, and it decides about the
    // vignette rather than the argument.
    PlayScreen().SetActiveVignette(IsHide(), /*instantly=*/false);
}

// Outside the movement state the request is dropped and not kept for later.
void PlayerContainer::SetPossibleLeanCamera(bool value) {
    if (_playerStateMachine->IsIn<PlayerMovementState>()) {
        _playerStateMachine->GetState<PlayerMovementState>().SetPossibleLeanCamera(value);
    }
}

void PlayerContainer::SetSpeedup() {
    _currentSkin->ShowSpeedupTrails(true);
    if (_playerStateMachine->IsIn<PlayerMovementState>()) {
        _playerStateMachine->GetState<PlayerMovementState>().Speedup();
    }
}

// The drag button both starts and ends a drag. Ending it only leaves the drag state; the flag and
// the throwables panel are put back by OnDragEnded, so that they also recover when a drag ends in
// another way.
void PlayerContainer::SwitchDragEnemyState() {
    if (IsDragging()) {
        SetDragging(false);
    } else if (IsCanDrag()) {
        SetIsDragging(true);
        DIContainer::AsSingle<UIEventsCatcher>()->ChangeDragButtonVisible(false);
        PlayScreen().ThrowablesPanel()->TryHide();
        SetDragging(true);
    }
}

void PlayerContainer::OnDragEnded() {
    SetIsDragging(false);
    PlayScreen().ThrowablesPanel()->TryShow();
}

bool PlayerContainer::IsCanDrag() const {
    return _playerStateMachine->IsIn<PlayerMovementState>() || _playerStateMachine->IsIn<PlayerPushedState>();
}

// The result tells whether the player is hidden, not whether the drag began or ended. A blocked
// player keeps their state, so that a drag can't free them from the block.
bool PlayerContainer::SetDragging(bool value) {
    if (_playerStateMachine->IsIn<PlayerBlockedState>()) {
        return IsHide();
    }
    if (!value) {
        _playerStateMachine->Enter<PlayerMovementState>();
        return IsHide();
    }
    if (_abilitiesSystem->HasAbility(AbilityType::CarryingEnemiesOnBack)) {
        _playerAnimator->TriggerCarryingAnimation();
    }
    _playerStateMachine->Enter<PlayerDragBodyState>();
    return IsHide();
}

// Turns the displacement into units a second: 0.1 units in a frame of 0.02 seconds is 5. A frame
// that takes no time, as when time is stopped, gives zero instead of a division by zero.
Vec3 PlayerContainer::GetVelocity() const {
    return Time::DeltaTime() > 0.f ? _movementVelocity / Time::DeltaTime() : Vec3();
}

float PlayerContainer::GetMovementMagnitude() const {
    return Length(GetVelocity());
}

float PlayerContainer::GetMovementSpeed() const {
    return _statsInterlayer->GetMovementSpeed(*_currentProduct);
}

float PlayerContainer::GetDragPower() const {
    return _statsInterlayer->GetDragPower(*_currentProduct);
}

float PlayerContainer::GetNoiseReduction() const {
    return _statsInterlayer->GetNoiseReducer(*_currentProduct);
}

Node& PlayerContainer::GetThrowPoint() const {
    return *_currentSkin->ThrowPoint;
}

Node& PlayerContainer::GetOnBackPoint() const {
    return *_currentSkin->CarryingOnBackPoint;
}

void PlayerContainer::PlayFootstepSound() const {
    // Builds the group's name from two choices: running in hiding plays "GrassStepLoud", walking
    // in the open plays "DefaultStep". These names must match the audio groups.
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup(
        fmt::format("{}{}", IsHide() ? "GrassStep" : "DefaultStep", _playerMovement->IsRunning() ? "Loud" : ""));
}

void PlayerContainer::PlaySlashSound() const {
    if (_playerAnimator->GetAttackLayerPower() >= kAudibleAttackWeight ||
        _playerStateMachine->IsIn<PlayerSlowmoKillingState>()) {
        DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup(_currentSkin->Weapon->AudioName);
    }
}

void PlayerContainer::SetRunningAnimation() {
    _playerAnimator->SetMove(true);
    _playerAnimator->SetMovementMagnitude(1.f);
}

void PlayerContainer::SetStopAnimation() {
    _playerAnimator->SetMove(false);
    _playerAnimator->SetMovementMagnitude(0.f);
}

void PlayerContainer::SetAttackStopAnimation() {
    _playerAnimator->SetAttacking(false);
}

void PlayerContainer::PlayExplosionImpact() {
    _playerAnimator->PlayExplosionImpact();
}

void PlayerContainer::PlayAutomaticPutBalloonsAnimation() {
    _playerAnimator->PlayAutomaticPutBallonsTrigger();
}

void PlayerContainer::SetIsThrow(bool value) {
    _playerAnimator->SetIsThrow(value);
}

void PlayerContainer::ThrowTrigger() {
    _playerAnimator->ThrowTrigger();
}

void PlayerContainer::SetActiveDepthView(bool value) {
    if (!value) {
        _look->FadeDepthView();
    }
}

void PlayerContainer::SetActiveKeyOverHead(bool value) {
    if (value) {
        _overhead->AddKey();
    } else {
        _overhead->RemoveKey();
    }
}

void PlayerContainer::AddMoneyAbove(int amount) {
    _overhead->MoneyCounter().AddMoney(amount);
}

int PlayerContainer::GetBonusMoney() const {
    return _overhead->MoneyCounter().GetTotalCollectedMoney();
}

} // namespace quietus
