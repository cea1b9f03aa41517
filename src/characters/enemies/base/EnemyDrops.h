#pragma once

#include "platform/math/Math.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

class Dropable;
class HostileCharacter;
struct CharacterDamageInfo;
struct PairCountRewardable;
enum class RewardableType;

// What an enemy leaves behind. The rewards are rolled and their drops made, hidden, before the level begins, so that
// death only has to throw them.
class EnemyDrops {
public:
    explicit EnemyDrops(HostileCharacter& enemy);
    ~EnemyDrops();

    // Rolls the enemy's chance and, if that passes, its table. Without erasing, earlier drops are kept as well.
    void TryCreateDropables(bool withErasingOldList);
    // Throws the drops, if the roll passed, as suits that death.
    void DropOnDeath(const CharacterDamageInfo& deathInfo, bool isAutoCollect);
    // Rolls again and, if that passes, scatters the new drops together with any that are left.
    void RollAndThrowMore();

private:
    // A zero direction scatters them all round.
    void SpawnDropableRewards(bool isAutoCollect, const Vec3& forceDirection);
    bool RewardFilterCheck(RewardableType type) const;
    void GenerateNewDropables();
    void DublicateDropables();

    HostileCharacter& _enemy;
    std::vector<PairCountRewardable> _rewards;
    std::vector<Ref<Dropable>> _createdDropables;
    bool _isSpawnDropables = false;
};

} // namespace quietus
