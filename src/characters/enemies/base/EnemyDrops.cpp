/*
 * Rolls an enemy's loot, creates the drops ahead of time and throws them out at its death.
 * TryCreateDropables has to run first, since it decides whether there is loot and fills the
 * rewards and the drops that DropOnDeath then uses. An ordinary drop carries its own share of the
 * reward, while a bonus enemy's rewards are paid in one go by a coroutine that waits for its drops
 * to vanish.
 */
#include "characters/enemies/base/EnemyDrops.h"

#include "characters/enemies/base/HostileCharacter.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/BoxInfo.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/rewards/RewardsData.h"
#include "economy/rewards/RewardsGenerator.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/scenes/CoroutineRunner.h"
#include "flow/services/VibrationManager.h"
#include "level/drops/Dropable.h"
#include "level/drops/DropablesFactory.h"
#include "platform/math/Random.h"

#include <map>

namespace quietus {

namespace {

constexpr float kDropHeight = 0.5f;
constexpr float kBonusCollectDelay = 1.f; // real seconds

using Drops = std::vector<Ref<Dropable>>;

// Splits the reward evenly over the drops of its kind; the last one takes the remainder as well.
void ShareOut(const PairCountRewardable& reward, Drops drops) {
    // The list is a copy, so filtering it leaves the caller's drops alone. If none is of this
    // kind, the loop below does not run and nothing is divided by zero.
    std::erase_if(drops, [&](const Ref<Dropable>& drop) { return drop->Type != reward.Type(); });
    const int dropsAmount = static_cast<int>(drops.size());
    for (const Ref<Dropable>& drop : drops) {
        // A reward of 10 over three drops gives 3, 3 and 4; a reward of 2 gives 0, 0 and 2.
        const int share = reward.Count / dropsAmount + (drop == drops.back() ? reward.Count % dropsAmount : 0);
        drop->InitRewards(RewardsData({PairCountRewardable(share, reward.Info.Rewardable)}));
    }
}

// A bonus enemy's drops fly to the player by themselves, and pay all together once the last has arrived.
Routine GetReward(Drops drops, RewardsData rewards) {
    AWAIT(RealSeconds{kBonusCollectDelay});
    for (const Ref<Dropable>& drop : drops) {
        if (drop) {
            drop->Collect(nullptr);
        }
    }
    // A drop counts as arrived once its reference has become empty.
    while (std::ranges::any_of(drops, &Ref<Dropable>::Get)) {
        AWAIT(NextFrame{});
    }
    rewards.ClaimAll();
    RewardsBetweenLevelsFileProvider::Save(rewards);
    DIContainer::AsSingle<VibrationManager>()->MoneyFillSoft();
}

} // namespace

EnemyDrops::EnemyDrops(HostileCharacter& enemy) : _enemy(enemy) {}
EnemyDrops::~EnemyDrops() = default;

void EnemyDrops::TryCreateDropables(bool withErasingOldList) {
    const EnemyData& data = _enemy.Data();
    const auto roll = static_cast<float>(Random::Range(0, 100));
    // A chance of 30 drops on a roll of 30 but not on 31. Without a drop table there is no loot,
    // whatever the roll.
    _isSpawnDropables = data.ChanceToDrop >= roll && data.DropData;
    if (!_isSpawnDropables) {
        return;
    }
    const BoxInfo& table = *data.DropData;
    _rewards = RewardsGenerator().Generate(table.Configs, table.RewardsCount, table.IsRepeatable, "");
    // Locked kinds are removed after the roll and not replaced, so an enemy on an early level can
    // end up with fewer rewards, or none.
    std::erase_if(_rewards, [this](const PairCountRewardable& reward) { return RewardFilterCheck(reward.Type()); });
    if (withErasingOldList) {
        _createdDropables.clear();
    }
    GenerateNewDropables();
}

// True while that kind of reward is still locked.
bool EnemyDrops::RewardFilterCheck(RewardableType type) const {
    return std::ranges::any_of(
        _enemy.GetConfigs().DropableConfigs.EnemyDropFilters, [&](const RewardLevelFilter& filter) {
            // A filter for level 5 still locks its kinds on level 4 and lets them through on level
            // 5.
            return filter.LevelID > _enemy.CurrentLevelID() && std::ranges::count(filter.TypesFilter, type) > 0;
        });
}

// A kind that was rolled twice gets twice the drops, which share the first roll's count.
void EnemyDrops::GenerateNewDropables() {
    std::vector<RewardableType> types;
    std::map<RewardableType, PairCountRewardable> firstOfType;
    for (const PairCountRewardable& reward : _rewards) {
        types.push_back(reward.Type());
        firstOfType.try_emplace(reward.Type(), reward);
    }
    // The drops are created at the origin; SpawnDropableRewards moves them to the enemy when they
    // are thrown.
    const Drops drops = DIContainer::AsSingle<DropablesFactory>()->CreateWorldDropables(Vec3(0.f), types, false,
                                                                                        !_enemy.IsBonus(), false);
    for (const auto& [type, reward] : firstOfType) {
        ShareOut(reward, drops);
    }
    _createdDropables.insert(_createdDropables.end(), drops.begin(), drops.end());
}

void EnemyDrops::DublicateDropables() {
    // Has to come before the rewards are doubled, so that it makes one more set of drops and not
    // two.
    GenerateNewDropables();
    // The copy is needed because a vector must not be given a range of its own elements to insert.
    const std::vector<PairCountRewardable> again = _rewards;
    _rewards.insert(_rewards.end(), again.begin(), again.end());
}

void EnemyDrops::DropOnDeath(const CharacterDamageInfo& deathInfo, bool isAutoCollect) {
    if (!_isSpawnDropables) {
        return;
    }
    // A bonus enemy killed inside a hiding place pays double.
    if (_enemy.IsBonus() && _enemy.IsHide()) {
        DublicateDropables();
    }
    const Vec3 away = Normalized(Flat(_enemy.Position() - deathInfo.KillerPos));
    SpawnDropableRewards(isAutoCollect, deathInfo.IsDirectionalKill ? away : Vec3(0.f));
}

void EnemyDrops::RollAndThrowMore() {
    // Keeps the earlier drops in the list, and replaces the rewards and the decision with those of
    // the new roll.
    TryCreateDropables(false);
    if (_isSpawnDropables) {
        SpawnDropableRewards(false, Vec3(0.f));
    }
}

void EnemyDrops::SpawnDropableRewards(bool isAutoCollect, const Vec3& forceDirection) {
    for (const Ref<Dropable>& drop : _createdDropables) {
        if (drop) {
            drop->GetNode().SetPosition(_enemy.Position() + kUp * kDropHeight);
            drop->DropIt(!_enemy.IsBonus(), isAutoCollect, forceDirection);
        }
    }
    if (_enemy.IsBonus() && !isAutoCollect) {
        // The coroutine runs on a separate runner and holds its own copies of the drops and
        // rewards, so it does not depend on the enemy while it waits.
        CoroutineRunner::TryCreatePersistent()->StartCoroutine(GetReward(_createdDropables, RewardsData(_rewards)));
    }
}

} // namespace quietus
