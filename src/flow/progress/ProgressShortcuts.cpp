/*
 * Puts the game at a chosen campaign level or test room by writing the settings and preferences
 * that it reads. ReachLevel() works out what the saved fields would hold after playing that far,
 * and OpenRoom() sets the test values instead. Both then mark the tutorials that a player at that
 * global level would have behind them. LevelsData and MissionsManager read the testing flags when
 * they are injected, so a room has to be opened before that.
 */
#include "flow/progress/ProgressShortcuts.h"

#include "flow/config/AbilititesShopConfigs.h"
#include "flow/config/Configs.h"
#include "flow/progress/LevelsSettings.h"
#include "flow/progress/MissionsContainer.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/content/Content.h"
#include "platform/storage/Preferences.h"

#include <fmt/core.h>

namespace quietus {
namespace {

struct CampaignPlace {
    int mission = 0;
    int level = 0;
    int missionsCompleted = 0;
    int mapOffset = 0;
};

// Replays the campaign mission by mission. If the first two missions have 3 and 4 levels, global
// level 5 starts as index 4, drops to 1 after the first mission, and ends at mission 1, level 1,
// with one mission completed. globalLevel counts from 1, and each mission needs a level or the
// loop might not end.
CampaignPlace PlaceInCampaign(const MissionsGroup& campaign, int globalLevel) {
    CampaignPlace place{.level = globalLevel - 1};
    for (int missionsInRow = 1; place.level >= campaign.GetLevelsInMissionAmount(place.mission); ++missionsInRow) {
        place.level -= campaign.GetLevelsInMissionAmount(place.mission);
        const int next = campaign.MissionAfter(place.mission);
        ++place.missionsCompleted;
        if (campaign.GetEnvireOfMission(next) != campaign.GetEnvireOfMission(place.mission)) {
            // Gives the same number as LevelsData::CompleteMission(). missionsInRow includes the
            // mission just finished, and goes back to 0 because the loop's increment then makes it
            // 1 for the new row.
            place.mapOffset = place.missionsCompleted - std::exchange(missionsInRow, 0);
        }
        place.mission = next;
    }
    return place;
}

} // namespace

ProgressShortcuts::ProgressShortcuts()
    : _settings(Content::Load<LevelsSettings>("flow/LevelsSettings").Get()),
      _catalogue(Content::Load<MissionsContainer>("campaign/Catalogue").Get()) {}

void ProgressShortcuts::ReachLevel(int globalLevel) const {
    const CampaignPlace place = PlaceInCampaign(_catalogue->GetGroups().at(MissionsContainer::kCampaign), globalLevel);
    _settings->missionID.SetValue(place.mission);
    _settings->missionLevelID.SetValue(place.level);
    _settings->maxMissionLevelID.SetValue(place.level);
    _settings->globalLevelID.SetValue(globalLevel);
    _settings->globalMissionID.SetValue(place.missionsCompleted);
    _settings->lastStartMissionOfEnvire.SetValue(place.mapOffset);
    PassTutorialsBefore(globalLevel);
}

void ProgressShortcuts::OpenRoom(std::string_view name, int globalLevel) const {
    const MissionsGroup& rooms = _catalogue->GetGroups().at(MissionsContainer::kTestSequence);
    for (int mission = 0; mission < rooms.GetMissionsAmount(); ++mission) {
        for (int level = 0; level < rooms.GetLevelsInMissionAmount(mission); ++level) {
            // The slash makes the whole last part of the path match: "Door" finds "rooms/Door" but
            // not "rooms/TrapDoor". The first match wins.
            if (const std::string& file = rooms.GetLevelPrefab(mission, level).Name();
                file == name || file.ends_with(fmt::format("/{}", name))) {
                // Moves the progress fields to a save file of their own, so that playing the room
                // doesn't write over the campaign's position.
                LevelsDataExtension::ReseLevelsData(*_settings, "TestSequence");
                _settings->isTestSequence = true;
                _settings->isTestingMode = true;
                _settings->missionIDTest = mission;
                _settings->missionLevelIDTest = level;
                _settings->globalLevelIDTest = globalLevel;
                PassTutorialsBefore(globalLevel);
                return;
            }
        }
    }
    throw std::invalid_argument(fmt::format("the test sequence has no room \"{}\"", name));
}

void ProgressShortcuts::AddRoom(const std::string& levelName, std::string_view kind) const {
    LevelDefinition room;
    room.LevelPrefab = Template<Level>(levelName);
    room.Definitions = {Content::Load<MissionDefinition>(fmt::format("campaign/Kinds:{}", kind))};
    const MissionsGroup& rooms = _catalogue->GetGroups().at(MissionsContainer::kTestSequence);
    auto& levels = rooms.Environments.front().Missions.front()->LevelDefinitions;
    // Goes in as level 0 and shifts the mission's other levels up by one, so add rooms before
    // OpenRoom() records an index.
    levels.insert(levels.begin(), std::move(room));
}

void ProgressShortcuts::PassTutorialsBefore(int globalLevel) const {
    // Measured along the campaign even when a test room is opened, as the tutorials are placed by
    // campaign progress.
    const CampaignPlace place = PlaceInCampaign(_catalogue->GetGroups().at(MissionsContainer::kCampaign), globalLevel);
    const ThrowableConfigs& throwables = Content::Load<Configs>("configs/Configs")->ThrowableConfigs;
    if (place.missionsCompleted > 0) {
        Preferences::SetInt(PrefsContainer::BOXES_TUTORIAL_PASSED, 1);
        Preferences::SetInt(PrefsContainer::UPGRADE_TUTORIAL_PASSED, 1);
    }
    // Strictly greater, so the level that offers the free abilities still does so when it is the
    // one reached.
    if (globalLevel > Content::Load<AbilititesShopConfigs>("configs/AbilitiesShop")->LevelIDOfFreeAbilities) {
        Preferences::SetInt(PrefsContainer::IS_SHOWED_ABILITIES_FOR_FREE, 1);
    }
    // Pairs compare the mission first, then the level: with the tutorial at (1, 2), both (1, 3)
    // and (2, 0) are past it, but (1, 2) is not. Completed missions are used because the mission
    // number goes back to 1 after the last.
    if (std::pair(place.missionsCompleted, place.level) >
        std::pair(throwables.TutorialMission, throwables.TutorialLevel)) {
        Preferences::SetInt(PrefsContainer::THROWABLES_TUTORIAL_PASSED, 1);
    }
}

} // namespace quietus
