#pragma once

#include "characters/base/AbstractCharacter.h"
#include "economy/store/Product.h"
#include "platform/object/Signal.h"

#include <memory>

namespace quietus {

class AbilitiesSystem;
class CameraController;
class Configs;
class EnemiesController;
class Material;
class PlayerAbilityEffects;
class PlayerAnimator;
class PlayerKillRewardsViewSpawner;
class PlayerLook;
class PlayerMovement;
class PlayerOverhead;
class PlayerStateMachine;
class PrefabsContainer;
class Skin;
class SkinStatsInterlayer;
class SlowmoKillingSequencer;

// The assassin whom the player steers. To enemies and hazards it is a character like any other; around that it owns the
// skin, the movement, the state machine and all that floats above its head.
class PlayerContainer final : public AbstractCharacter, public IProductUpdated, public IProductSkinSwitch {
public:
    // The hit frame of an attack or a finisher.
    Signal<> OnAttacked;

    PlayerContainer();
    ~PlayerContainer() override;

    void Describe(FieldVisitor& fields) override;

    // Once, right after instantiation.
    void Init(const Configs& configs, CameraController& camera, EnemiesController& enemiesController,
              const PrefabsContainer& prefabs, SlowmoKillingSequencer& sequencer);

    bool IsPlayer() const override { return true; }
    Ref<const EnemyData> GetEnemyData() const override { return nullptr; }
    const PlayerStateMachine& States() const { return *_playerStateMachine; }

    // True when the hit emptied the health, even if a revive then filled it again.
    bool TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                    const Vec3& attackerPosition) override;
    void Heal(float healValue) override;
    void AddArmor(float armorValue) override;
    void Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) override;
    void CreateAttackedBloodParticle(const Quat& rotation) override;
    void SetGodMode(bool enabled) { _isGodMode = enabled; }
    float GetCurrentHealthPercentage() const;
    // What was gained on top of the skin's own.
    float GetCurrentArmor() const;

    // An enemy's shove, away from that position.
    void Push(const Vec3& startPosition, const EnemyData& enemyData);
    // An explosion's knock-back, for that many seconds.
    void PushFrom(const Vec3& point, float duration);
    void SetActionsBlock(bool value) override;
    void SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) override;
    void SetPossibleLeanCamera(bool value);
    void SetSpeedup();

    bool SetDragging(bool value) override;
    bool IsCanDrag() const override;
    // For the drag state, however it ends.
    void OnDragEnded();

    Vec3 GetVelocity() const override;
    float GetMovementMagnitude() const override;

    // The skin's figures: units a second when running and when dragging, and its factor on the range of a blow's noise.
    float GetMovementSpeed() const;
    float GetDragPower() const;
    float GetNoiseReduction() const;
    CameraController& GetCamera() const { return *_camera; }
    Node& GetThrowPoint() const;
    Node& GetOnBackPoint() const;

    void SetRunningAnimation();
    void SetStopAnimation();
    void SetAttackStopAnimation();
    void PlayExplosionImpact();
    void PlayAutomaticPutBalloonsAnimation();
    void SetIsThrow(bool value);
    void ThrowTrigger();
    // False fades out the silhouette that shows through walls. It does not come back.
    void SetActiveDepthView(bool value);

    // Counts one key more or less; a key shows while any is carried.
    void SetActiveKeyOverHead(bool value);
    void AddMoneyAbove(int amount);
    void DEBUG_AddMoneyAbove() { AddMoneyAbove(100); }
    // The money collected in this level.
    int GetBonusMoney() const;

    void OnProductUpdated(const IReadOnlyProduct& product, UpgradableType type) override;
    void OnProductSwitchSkin(const IReadOnlyProduct& product) override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void SetupOutline() override;

    void CreateSkin(UpgradableType type);
    void RefreshAnimationSpeeds();
    void CreateHealth();
    void FollowProduct(Product& product);
    void PlayFootstepSound() const;
    void PlaySlashSound() const;
    void SwitchDragEnemyState();
    void SendDeathEvent(const CharacterDamageInfo& info) const;
    void ReleaseHealthBarAtFirstInput();
    void ZoomOutWhileHiding();

    Ref<Node> _viewTrigger;
    Layer _defaultPlayerLayer;
    Layer _invisiblePlayerLayer;
    Ref<Node> _skinsParent;
    Ref<Node> _overheadPoint;
    Ref<Material> _silhouetteMaterial;
    Ref<PlayerKillRewardsViewSpawner> _playerKillRewardsViewSpawner;

    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;
    Ref<CameraController> _camera;
    Ref<AbilitiesSystem> _abilitiesSystem;
    Ref<SkinStatsInterlayer> _statsInterlayer;
    Ref<Product> _currentProduct;
    Ref<Skin> _currentSkin;

    std::unique_ptr<PlayerAnimator> _playerAnimator;
    std::unique_ptr<PlayerLook> _look;
    std::unique_ptr<PlayerMovement> _playerMovement;
    std::unique_ptr<PlayerStateMachine> _playerStateMachine;
    std::unique_ptr<PlayerAbilityEffects> _abilityEffects;
    std::unique_ptr<PlayerOverhead> _overhead;

    Vec3 _movementVelocity; // the last frame's displacement
    Vec3 _oldPos;
    float _startZoomTimer = 0.f; // seconds spent standing hidden
    bool _isInited = false;
    bool _isHided = false; // the camera has pulled back
    bool _isHealthbarDissapearBlockSet = false;
    bool _isGodMode = false;
};

} // namespace quietus
