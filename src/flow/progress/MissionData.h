/*
 * Describes what a mission is made of: a MissionData holds levels, and each LevelDefinition points
 * to the MissionDefinition assets that give its kinds. Questions about a level's kind go through
 * Any(), which looks at the whole list. The map can show just one kind, so both picture getters go
 * through KindOnMap() and agree on the choice.
 */
#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"
#include "platform/content/Template.h"

#include <string>
#include <vector>

namespace quietus {

class Level;
class PlayerKillRewardsConfig;
class Sprite;

// A kind of level, and how the levels map shows it.
class MissionDefinition final : public Asset {
public:
    bool IsAbilityLevel = false;
    bool IsBossLevel = false;
    bool IsBonusLevel = false;
    bool IsTutorialLevel = false;
    bool IsDiamondLevel = false;
    bool IsRewardBoxLevel = false;
    // Both pictures may be left empty, so the map getters can return an empty Ref.
    Ref<Sprite> LevelmapBackgroundSprite;
    Ref<Sprite> LevelmapIcon;

    void Describe(FieldVisitor& fields) override;
};

// One level of the catalogue. It is of every kind that it lists.
class LevelDefinition {
public:
    std::vector<Ref<MissionDefinition>> Definitions;
    Template<Level> LevelPrefab;
    std::vector<RewardableType> ExtraRewards; // granted for winning it
    bool ResetChestTimerOnReward = false;

    void Describe(FieldVisitor& fields);

    bool IsAbilityLevel() const { return Any(&MissionDefinition::IsAbilityLevel); }
    bool IsBossLevel() const { return Any(&MissionDefinition::IsBossLevel); }
    bool IsBonusLevel() const { return Any(&MissionDefinition::IsBonusLevel); }
    bool IsTutorialLevel() const { return Any(&MissionDefinition::IsTutorialLevel); }
    bool IsDiamondLevel() const { return Any(&MissionDefinition::IsDiamondLevel); }
    bool IsRewardBoxLevel() const { return Any(&MissionDefinition::IsRewardBoxLevel); }
    bool IsExtraRewardsContainsChest() const;

    Ref<Sprite> GetLevelMapIcon() const { return KindOnMap().LevelmapIcon; }
    Ref<Sprite> GetLevelMapBackgroundIcon() const { return KindOnMap().LevelmapBackgroundSprite; }

private:
    // True if at least one listed kind has the flag set; an empty list gives false.
    bool Any(bool MissionDefinition::*flag) const;
    // A boss kind wins wherever it stands. Otherwise a reward box, bonus or diamond level shows
    // its last kind, and others show the first: an ability kind followed by a bonus kind shows the
    // bonus.
    const MissionDefinition& KindOnMap() const;
};

// A run of levels, played in one go.
class MissionData final : public Asset {
public:
    std::vector<LevelDefinition> LevelDefinitions;
    std::string MusicID = "DefaultLevelMusic";
    // Optional. The type is qualified because the member has the same name.
    Ref<quietus::PlayerKillRewardsConfig> PlayerKillRewardsConfig;

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;
};

} // namespace quietus
