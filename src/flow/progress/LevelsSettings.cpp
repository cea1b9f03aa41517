/*
 * Lists the settings' fields for FieldVisitor and rebinds the six progress fields to a given save
 * file.
 */
#include "flow/progress/LevelsSettings.h"

#include "platform/content/Describe.h"

namespace quietus {

void LevelsSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, missionID, missionLevelID, maxMissionLevelID, lastStartMissionOfEnvire, globalLevelID,
             globalMissionID, isTestingMode, isTestSequence, missionIDTest, missionLevelIDTest, globalLevelIDTest,
             globalMissionIDTest, maxMissionLevelIDTest);
}

// The testing flags and test values are left as they are.
void LevelsDataExtension::ReseLevelsData(LevelsSettings& settings, const std::string& fileName) {
    settings.missionID = {"missionID", fileName, 0};
    settings.missionLevelID = {"missionLevelID", fileName, 0};
    settings.maxMissionLevelID = {"maxMissionLevelID", fileName, 0};
    settings.lastStartMissionOfEnvire = {"lastStartMissionOfEnvire", fileName, 0};
    // Global levels count from 1, the lowest value that LevelsData::InRange() accepts; the other
    // five start at 0.
    settings.globalLevelID = {"globalLevelID", fileName, 1};
    settings.globalMissionID = {"globalMissionID", fileName, 0};
}

} // namespace quietus
