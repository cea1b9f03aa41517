#pragma once

#include "core/container/IDependency.h"
#include "flow/progress/ILevelsGroup.h"

namespace quietus {

// One sequence of environments.
class MissionsGroup final : public Object, public ILevelsGroup {
public:
    std::vector<EnvironmentData> Environments;

    void Describe(FieldVisitor& fields);

    const EnvironmentData* GetEnvireOfMission(int missionID) const override;
    std::span<const Ref<MissionData>> GetMissionsOfEnvire(int missionID) const override;
    int GetClampedMissionID(int missionID) const override;
    int GetMissionsAmount() const override;
    int GetLevelsInMissionAmount(int missionID) const override;
    const std::vector<LevelDefinition>& GetMissionDefinitions(int missionID) const override;
    const Template<Level>& GetLevelPrefab(int missionID, int idLevel) const override;
    const MissionData& GetMissionDataByID(int missionID) const override;
    const LevelDefinition& GetLevelDefinition(int missionID, int idLevel) const override;

private:
    struct Place {
        const EnvironmentData* environment = nullptr;
        int index = 0;
    };

    Place PlaceOf(int missionID) const;
};

// The catalogue of every level: the campaign, then a test sequence with a room for each mechanic.
class MissionsContainer final : public Asset {
public:
    static constexpr std::size_t kCampaign = 0;
    static constexpr std::size_t kTestSequence = 1;

    void Describe(FieldVisitor& fields) override;

    std::vector<MissionsGroup>& GetGroups() { return _groups; }

    // Names the characters of every level after their place in the catalogue.
    void RegenerageEnemiesIDsOnLevels() const;
    // The same for one level, or a copy of it: "Guard (3_1_0)" is the first character of level 1 of the catalogue's
    // mission 3.
    static void RegenerateEnemiesIDs(const Node& level, int missionCounter, int levelIndex);

private:
    void OnLoaded() override;

    std::vector<MissionsGroup> _groups;
};

// Registers the group that the level progress asks for; so it is injected after the level progress.
class MissionsManager final : public Object, public IDependency {
public:
    void Describe(FieldVisitor& fields);
    void Inject() override;

private:
    Ref<MissionsContainer> m_MissionsContainer;
};

} // namespace quietus
