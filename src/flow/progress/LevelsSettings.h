#pragma once

#include "core/container/IDependency.h"
#include "core/data/FieldKey.h"
#include "platform/content/Asset.h"

#include <string>

namespace quietus {

// Where the level progress is saved, and a developer's ways to play something else.
class LevelsSettings final : public Asset, public IAsset {
public:
    FieldKey<int> missionID;
    FieldKey<int> missionLevelID;
    FieldKey<int> maxMissionLevelID;
    FieldKey<int> lastStartMissionOfEnvire;
    FieldKey<int> globalLevelID;
    FieldKey<int> globalMissionID;

    bool isTestingMode = false;  // play the test values below, wherever the saved position is
    bool isTestSequence = false; // play the catalogue's second group
    int missionIDTest = 0;
    int missionLevelIDTest = 0;
    int globalLevelIDTest = 0;
    int globalMissionIDTest = 0;
    int maxMissionLevelIDTest = 0;

    void Describe(FieldVisitor& fields) override;
};

// Holds nothing yet that a level would need.
class LevelInfoAsset final : public Asset {};

namespace LevelsDataExtension {

// Gives the settings six fresh fields in that save file.
void ReseLevelsData(LevelsSettings& settings, const std::string& fileName);

} // namespace LevelsDataExtension

} // namespace quietus
