#pragma once

#include "flow/progress/EnvironmentType.h"
#include "flow/progress/MissionData.h"

#include <span>
#include <string>
#include <vector>

namespace quietus {

// A setting and the missions that take place in it.
struct EnvironmentData {
    quietus::EnvironmentType EnvironmentType = quietus::EnvironmentType::Party;
    Template<> UIEnvireImage; // its picture on the missions map
    std::string EnvireName;
    std::vector<Ref<MissionData>> Missions;

    void Describe(FieldVisitor& fields);
};

// The sequence of levels being played. Missions are numbered from 0 across all environments.
class ILevelsGroup {
public:
    virtual ~ILevelsGroup() = default;

    // These three take a negative id for the last mission, and give null, nothing and 0 for one past the end.
    virtual const EnvironmentData* GetEnvireOfMission(int missionID) const = 0;
    // The game's first mission is left out once a whole cycle has been completed.
    virtual std::span<const Ref<MissionData>> GetMissionsOfEnvire(int missionID) const = 0;
    // The mission's index within its environment.
    virtual int GetClampedMissionID(int missionID) const = 0;

    virtual int GetMissionsAmount() const = 0;
    // After the last comes the second: the first mission teaches the game, and is played only once.
    int MissionAfter(int missionID) const;

    // These throw std::out_of_range for an id that the catalogue lacks.
    virtual int GetLevelsInMissionAmount(int missionID) const = 0;
    virtual const std::vector<LevelDefinition>& GetMissionDefinitions(int missionID) const = 0;
    virtual const Template<Level>& GetLevelPrefab(int missionID, int idLevel) const = 0;
    virtual const MissionData& GetMissionDataByID(int missionID) const = 0;
    virtual const LevelDefinition& GetLevelDefinition(int missionID, int idLevel) const = 0;
};

// The catalogue's entry for the level being played.
const LevelDefinition& CurrentLevelDefinition();

} // namespace quietus
