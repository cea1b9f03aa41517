/*
 * Keeps a level's registry of enemies, bodies and cameras, and answers questions about who is near
 * whom. `Init` must run before the updates, as it supplies the player and the settings. `Update`
 * then refreshes the alarm, the enemy within reach of an attack, and the body offered for
 * dragging. A death passes through `RemoveEnemy`, which moves the victim from the living to the
 * killed and the draggable, tells the listeners, and may open the exit. The alarm requests all
 * select by distance and leave the reaction to each enemy.
 */
#include "characters/registry/EnemiesController.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemyCamera.h"
#include "core/container/DIContainer.h"
#include "economy/balance/BalanceInfo.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/MissionData.h"
#include "level/exits/ExitController.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"

namespace quietus {

namespace {

constexpr int kClearToExitLevel = 1;   // the one level whose exit opens only when every enemy is dead
constexpr float kMinReachShare = 0.5f; // of the melee reach, with the stick at rest
constexpr Vec3 kLineOfSightHeight{0.f, 0.5f, 0.f};

// A reference that is gone counts as outside. Height is ignored, and a character exactly at the
// radius is inside.
bool IsWithin(const Ref<AbstractCharacter>& character, const Vec3& position, float radius) {
    return character && HorizontalDistance(character->Position(), position) <= radius;
}

} // namespace

void EnemiesController::Inject() {
    DIContainer::Register<EnemiesController>(this);
}

void EnemiesController::Init(const Configs& configs, AbstractCharacter& player, Ref<ExitController> exitController,
                             const PrefabsContainer& prefabs) {
    _configs = configs;
    _player = player;
    _exitController = std::move(exitController);
    _prefabs = prefabs;

    _alarmController.Inject();
    _alarmController.Init(configs, Scenes::FindFirst<Light>());

    _globalLevelID = DIContainer::AsSingle<ILevelsData>()->GlobalLevelID();
    // On the levels left out here the exit stays shut until `RemoveEnemy` opens it, after the boss
    // or the last enemy has died.
    if (_globalLevelID != kClearToExitLevel && !CurrentLevelDefinition().IsBossLevel()) {
        ActivateExit();
    }
    // Level numbers start at 1 and the balance is read from 0, so level 1 takes entry 0.
    _enemyDefaultNoiseSensitivity = configs.NoiseSettings.EnemiesNoiseSensivityBalance->GetValue(_globalLevelID - 1);
}

void EnemiesController::Update() {
    if (!_player) {
        return;
    }
    std::erase_if(_dragObjects, [](const Ref<IDraggable>& object) { return !object; });
    _alarmController.Update();

    const EnemiesSettings& settings = _configs->EnemiesSettings;
    // The further the stick is pushed, the longer the reach. With an attack distance of 2, a stick
    // at rest gives 1 and a length of 1 gives the full 2.
    const float reach = std::max(Length(Input::Axes()), kMinReachShare) * settings.AttackDistanceToEnemy;
    _attackTarget = GetNearestEnemyToPlayerForAttack(reach);
    SetDragButtonVisible(GetNearestEnemyToPlayerForDrag(settings.DragDistanceToEnemy));
}

void EnemiesController::AddEnemy(AbstractCharacter& enemy) {
    // Bosses stay out of this total, because it divides the money for ordinary enemies.
    _totalDefaultEnemiesAmount += enemy.IsBoss() ? 0 : 1;
    ++_totalEnemiesAmountWithBoss;
    _enemies.emplace_back(enemy);
    _alarmController.AddEnemy(enemy);
}

void EnemiesController::RemoveEnemy(AbstractCharacter& enemy, CharacterDamageInfo& deathInfo) {
    if (enemy.IsBoss()) {
        _isBossKilled = true;
    } else {
        ++_killedEnemiesAmount;
    }
    if (deathInfo.Reason == "Player") {
        // `deathInfo` is the caller's own record, so the new reason is what the caller sees
        // afterwards.
        deathInfo.Reason = "Knife";
    }
    // The victim leaves the list before the signals go out. Listeners already get the number of
    // those remaining, and the test for an empty list below counts correctly.
    std::erase(_enemies, &enemy);
    _killedEnemies.emplace_back(enemy);
    AddDraggableObject(enemy);
    OnEnemyKilled.Raise(enemy);
    OnEnemyAmountChanged.Raise(static_cast<int>(_enemies.size()));

    if (enemy.IsBoss() || (_globalLevelID == kClearToExitLevel && _enemies.empty())) {
        ActivateExit();
    }
}

void EnemiesController::AddCamera(EnemyCamera& camera) {
    _cameras.emplace_back(camera);
}

void EnemiesController::AddDraggableObject(IDraggable& draggableObject) {
    _dragObjects.emplace_back(draggableObject);
}

void EnemiesController::ActivateExit() const {
    if (_exitController) {
        _exitController->Activate();
    }
}

Ref<AbstractCharacter> EnemiesController::GetNearestEnemyToPlayerForAttack(float distance) const {
    Ref<AbstractCharacter> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<AbstractCharacter>& enemy : _enemies) {
        if (!enemy || enemy->IsKilled()) {
            continue;
        }
        const float away = Distance(_player->Position(), enemy->Position());
        // The tests run from cheap to costly, so the line through the level is cast only for an
        // enemy nearer than the best so far. At equal distances the earlier one in the list stays.
        if (away <= distance && away < nearestDistance && enemy->IsCanBeAttacked() &&
            HasNoWallBetweenCharacters(*_player, *enemy)) {
            nearest = enemy;
            nearestDistance = away;
        }
    }
    return nearest;
}

Ref<IDraggable> EnemiesController::GetNearestEnemyToPlayerForDrag(float distance) const {
    // The search ends at the first fitting object in the order in which they were added.
    const auto found = std::ranges::find_if(_dragObjects, [&](const Ref<IDraggable>& object) {
        return object && object->IsDraggable() &&
               Distance(object->GetTransform().Position(), _player->Position()) <= distance;
    });
    return found != _dragObjects.end() ? *found : nullptr;
}

void EnemiesController::SetDragButtonVisible(const Ref<IDraggable>& draggableObject) {
    bool isVisible = false;
    // A hidden body is never offered: the target is cleared and the button goes down.
    if (draggableObject && draggableObject->IsHide()) {
        _dragTarget = nullptr;
    } else if (draggableObject == _dragTarget && (draggableObject || !_isDragButtonVisible)) {
        return; // no change, unless the body on offer has been destroyed and left its button up
    } else if (_player->IsCanDrag()) {
        // During a drag the target stays as it is, and the button stays up even when no body is in
        // reach.
        if (!_player->IsDragging()) {
            _dragTarget = draggableObject;
        }
        isVisible = _player->IsDragging() || draggableObject;
    }
    _isDragButtonVisible = isVisible;
    DIContainer::AsSingle<UIEventsCatcher>()->ChangeDragButtonVisible(isVisible);
}

bool EnemiesController::HasNoWallBetweenCharacters(const AbstractCharacter& a, const AbstractCharacter& b) const {
    // Both ends are raised by 0.5, so the line does not run along the floor between the
    // characters' positions.
    return HasNoWallBetweenPoints(a.Position() + kLineOfSightHeight, b.Position() + kLineOfSightHeight);
}

bool EnemiesController::HasNoWallBetweenPoints(const Vec3& a, const Vec3& b) const {
    // Glass blocks the line just as a wall does.
    return !Physics::Linecast(a, b, _configs->LayersSettings.WallsLayer | _configs->LayersSettings.GlassLayer);
}

// Returns a separate list without empty references. Callers can use each entry unchecked, and a
// reaction that changes `_enemies` does not disturb their loop. Unlike `IsWithin`, it leaves out
// an enemy exactly at the radius.
EnemiesController::Characters EnemiesController::EnemiesNearerThan(const Vec3& position, float radius) const {
    Characters near;
    std::ranges::copy_if(_enemies, std::back_inserter(near), [&](const Ref<AbstractCharacter>& enemy) {
        return enemy && HorizontalDistance(enemy->Position(), position) < radius;
    });
    return near;
}

void EnemiesController::RequestAlarmAroundPosToAttackToPlayer(const Vec3& position, float radius) {
    for (const Ref<AbstractCharacter>& enemy : EnemiesNearerThan(position, radius)) {
        enemy->TryTriggerAttackToPlayer();
    }
}

void EnemiesController::RequestAlarmAroundPosToCheckDeadAlly(AbstractCharacter& deadToCheck, float radius,
                                                             const AbstractCharacter* caller) {
    for (const Ref<AbstractCharacter>& enemy : EnemiesNearerThan(deadToCheck.Position(), radius)) {
        // The caller is passed over even when it stands within the radius. With a null caller
        // nobody is.
        if (enemy != caller) {
            enemy->TrySetToCheckDeadAlly(deadToCheck);
        }
    }
}

void EnemiesController::RequestAlarmAroundPosToLaserCheck(const Vec3& position, float radius) {
    for (const Ref<AbstractCharacter>& enemy : EnemiesNearerThan(position, radius)) {
        enemy->TrySetToCheckPlace(position, false);
    }
}

void EnemiesController::SetBlindEveryone(bool value) {
    for (const Ref<AbstractCharacter>& enemy : _enemies) {
        // Enemies already in the wanted state are skipped, so a repeated call does not blind them
        // again. Those who see in the dark are passed over for both values.
        if (enemy && !enemy->IsKilled() && enemy->IsBlinded() != value &&
            !_configs->LightSwitchSettings.SeesInTheDark(enemy->GetEnemyData())) {
            enemy->SetBlind(value);
        }
    }
    for (const Ref<EnemyCamera>& camera : _cameras) {
        if (camera) {
            camera->SetBlind(value);
        }
    }
}

void EnemiesController::KillEveryone(bool autoCollectRewards) {
    const Characters victims = _enemies; // each death takes one off the list
    for (const Ref<AbstractCharacter>& enemy : victims) {
        if (enemy) {
            enemy->Kill({.Reason = "CHEAT"}, autoCollectRewards);
        }
    }
}

void EnemiesController::CalmdownAliveEnemies() {
    for (const Ref<AbstractCharacter>& enemy : _enemies) {
        if (enemy) {
            enemy->CalmDown();
        }
    }
}

EnemiesController::Characters EnemiesController::GetAllCharactersWithinRadius(const Vec3& position,
                                                                              float radius) const {
    Characters characters = _enemies;
    characters.push_back(_player);
    // The player is added without a check; if it is gone, this filter drops it.
    std::erase_if(characters, [&](const auto& character) { return !IsWithin(character, position, radius); });
    return characters;
}

Ref<AbstractCharacter> EnemiesController::GetEnemyWithinRadius(const Vec3& position, float radius, bool checkKilled) {
    // Bodies destroyed since the last call are dropped first, so the list does not keep collecting
    // empty entries.
    std::erase_if(_killedEnemies, [](const Ref<AbstractCharacter>& body) { return !body; });
    const Characters& candidates = checkKilled ? _killedEnemies : _enemies;
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& enemy) { return IsWithin(enemy, position, radius); });
    if (found == candidates.end()) {
        return nullptr;
    }
    // Copied before the removal below, which would leave `found` pointing at a changed list.
    Ref<AbstractCharacter> enemy = *found;
    if (checkKilled) {
        // A body is handed out once: the next call with `checkKilled` passes it over and may
        // return another. Living enemies stay on their list.
        RemoveFromKilled(*enemy);
    }
    return enemy;
}

void EnemiesController::RemoveFromKilled(const AbstractCharacter& body) {
    std::erase(_killedEnemies, &body);
}

bool EnemiesController::IsLastEnemy(const AbstractCharacter& enemy, float damage) const {
    // Holds only if this enemy is the sole entry left and the given damage would finish it, so it
    // has to be asked before the hit removes it from the list.
    return _enemies.size() == 1 && _enemies.front() == &enemy && enemy.IsLastHit(damage);
}

bool EnemiesController::IsSomeoneSeesPlayer() const {
    return std::ranges::any_of(_enemies, [](const auto& enemy) { return enemy && enemy->IsSeePlayer(); });
}

bool EnemiesController::IsHasAtleastOneSlowmoHelper() const {
    return std::ranges::any_of(_enemies, [](const auto& enemy) { return enemy && enemy->IsSeeInSlowmoHelper(); });
}

int EnemiesController::GetMoneyByDefaultEnemy() const {
    // Whole-number division: 100 shared by 3 enemies gives 33 each. The lower bound of 1 avoids a
    // division by zero on a level that has only a boss.
    return _configs->DefaultMoneyByEnemyLevel / std::max(_totalDefaultEnemiesAmount, 1);
}

int EnemiesController::GetMoneyByBossEnemy() const {
    return _configs->DefaultMoneyByBossLevel;
}

int EnemiesController::GetMoneyByAlarm() const {
    // The flag stays set after the alarm has calmed down, so a single alarm costs the whole bonus.
    return _alarmController.IsAlarmTriggered() ? 0 : _configs->DefaultMoneyByAlarm;
}

int EnemiesController::GetMoneyByEnemiesInTotal(bool isPercentage) const {
    if (!isPercentage) {
        return -1;
    }
    const int byEnemies =
        _configs->DefaultMoneyByEnemyLevel * _killedEnemiesAmount / std::max(_totalDefaultEnemiesAmount, 1);
    return byEnemies + (_isBossKilled ? GetMoneyByBossEnemy() : 0);
}

} // namespace quietus
