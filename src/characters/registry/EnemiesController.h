#pragma once

#include "characters/noise/NoiseProducerType.h"
#include "characters/registry/AlarmController.h"
#include "core/container/IDependency.h"
#include "platform/math/Math.h"
#include "platform/object/Signal.h"
#include "platform/time/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace quietus {

class AbstractCharacter;
class Configs;
class EnemyCamera;
class ExitController;
class IDraggable;
class INoiseListener;
class PrefabsContainer;
struct CharacterDamageInfo;

// The registry of one level's enemies, bosses, bodies and cameras. It picks the player's melee and drag targets,
// spreads alarms and noise, gives orders to everyone at once, shares out the kill money and opens the exit.
//
// Radii are measured horizontally, except the player's reach.
class EnemiesController final : public Object, public IDependency {
public:
    using Characters = std::vector<Ref<AbstractCharacter>>;
    using Listeners = std::vector<Ref<INoiseListener>>;

    // Raised before the character enters its death state.
    Signal<AbstractCharacter&> OnEnemyKilled;
    Signal<int> OnEnemyAmountChanged;

    void Inject() override;
    // Comes after the player and the exit exist, and before any enemy is initialised. The exit may be null.
    void Init(const Configs& configs, AbstractCharacter& player, Ref<ExitController> exitController,
              const PrefabsContainer& prefabs);
    void Update();

    void AddEnemy(AbstractCharacter& enemy);
    // Records a death. The reason "Player" is rewritten to "Knife".
    void RemoveEnemy(AbstractCharacter& enemy, CharacterDamageInfo& deathInfo);
    void AddCamera(EnemyCamera& camera);
    void AddDraggableObject(IDraggable& draggableObject);

    Ref<AbstractCharacter> GetPlayer() const { return _player; }
    // In the order they registered, and the order they died.
    const Characters& LiveEnemies() const { return _enemies; }
    const Characters& KilledEnemies() const { return _killedEnemies; }
    AlarmController& Alarm() { return _alarmController; }

    // The player's targets, chosen every frame.
    Ref<AbstractCharacter> CurrentNearestEnemyToPlayerForAttack() const { return _attackTarget; }
    void SetCurrentNearestEnemyToPlayerForAttack(Ref<AbstractCharacter> target) { _attackTarget = std::move(target); }
    Ref<IDraggable> CurrentNearestEnemyToPlayerForDrag() const { return _dragTarget; }
    void SetCurrentNearestEnemyToPlayerForDrag(Ref<IDraggable> target) { _dragTarget = std::move(target); }
    Ref<AbstractCharacter> GetNearestEnemyToPlayerForAttack(float distance) const;
    // The first candidate within reach, which need not be the nearest.
    Ref<IDraggable> GetNearestEnemyToPlayerForDrag(float distance) const;
    void SetDragButtonVisible(const Ref<IDraggable>& draggableObject);

    // Glass counts as a wall.
    bool HasNoWallBetweenCharacters(const AbstractCharacter& a, const AbstractCharacter& b) const;
    bool HasNoWallBetweenPoints(const Vec3& a, const Vec3& b) const;

    // These reach the enemies strictly inside the radius.
    void RequestAlarmAroundPosToAttackToPlayer(const Vec3& position, float radius);
    void RequestAlarmAroundPosToCheckDeadAlly(AbstractCharacter& deadToCheck, float radius,
                                              const AbstractCharacter* caller = nullptr);
    void RequestAlarmAroundPosToLaserCheck(const Vec3& position, float radius);

    // A noise whose range grows as the campaign goes on, and which early levels do not have.
    void SpawnBalancableNoise(const Vec3& position, NoiseProducerType type, const Listeners& ignored,
                              bool isIgnoreNoiseAbility);
    // A noise of fixed range.
    void SpawnConstantNoise(const Vec3& position, NoiseProducerType type, const Listeners& ignored,
                            bool isIgnoreNoiseAbility);

    void SetBlindEveryone(bool value);
    void KillEveryone(bool autoCollectRewards);
    void CalmdownAliveEnemies();

    // The living enemies, then the player, dead or alive.
    Characters GetAllCharactersWithinRadius(const Vec3& position, float radius) const;
    // The first living enemy in range or, with `checkKilled`, the first body, which then leaves the killed list.
    Ref<AbstractCharacter> GetEnemyWithinRadius(const Vec3& position, float radius, bool checkKilled);
    void RemoveFromKilled(const AbstractCharacter& body);

    bool IsAllEnemiesKilled() const { return _enemies.empty(); }
    // Whether that hit would kill the only enemy left.
    bool IsLastEnemy(const AbstractCharacter& enemy, float damage) const;
    bool IsSomeoneSeesPlayer() const;
    bool IsHasAtleastOneSlowmoHelper() const;
    int GetTotalEnemiesAmount() const { return _totalEnemiesAmountWithBoss; }
    const std::map<std::string, int>& GetKilledEnemiesMap() const { return _enemiesKilledMap; }

    int GetMoneyByDefaultEnemy() const;
    int GetMoneyByBossEnemy() const;
    // The prize for a level in which the alarm never went off.
    int GetMoneyByAlarm() const;
    // The kill money so far; -1 unless `isPercentage`.
    int GetMoneyByEnemiesInTotal(bool isPercentage) const;

private:
    void ActivateExit() const;
    Characters EnemiesNearerThan(const Vec3& position, float radius) const;

    bool IsNoiseMuted(bool isIgnoreNoiseAbility) const;
    Characters ListenersWithin(const Vec3& position, float range, const Listeners& ignored) const;
    void CreateActiualNoise(float range, const Vec3& position, const Listeners& ignored, NoiseProducerType type);
    Routine NoiseCircleExtension(float noiseRange, float noiseExpandSpeed, Vec3 position);

    Characters _enemies;
    Characters _killedEnemies;
    std::vector<Ref<IDraggable>> _dragObjects;
    std::vector<Ref<EnemyCamera>> _cameras;
    std::map<std::string, int> _enemiesKilledMap;
    AlarmController _alarmController;

    Ref<AbstractCharacter> _player;
    Ref<AbstractCharacter> _attackTarget;
    Ref<IDraggable> _dragTarget;
    Ref<ExitController> _exitController;
    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;

    int _globalLevelID = 1;
    float _enemyDefaultNoiseSensitivity = 1.f;
    int _totalDefaultEnemiesAmount = 0;
    int _totalEnemiesAmountWithBoss = 0;
    int _killedEnemiesAmount = 0; // bosses aside
    bool _isBossKilled = false;
    bool _isDragButtonVisible = false; // as last announced
};

} // namespace quietus
