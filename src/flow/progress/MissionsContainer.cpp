/*
 * Looks up missions and levels by number in a catalogue of groups, environments and missions.
 * PlaceOf() turns a mission number into an environment and an index within it, and the other
 * lookups build on that. MissionsManager picks one group at injection and registers it as
 * ILevelsGroup, which is what LevelsData and CurrentLevelDefinition() then use. The container also
 * checks its groups on loading and can rename the characters in the level templates.
 */
#include "flow/progress/MissionsContainer.h"

#include "characters/base/AbstractCharacter.h"
#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Describe.h"

#include <fmt/core.h>

namespace quietus {

void EnvironmentData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, EnvironmentType, UIEnvireImage, EnvireName, Missions);
}

// With 8 missions, 3 gives 4 and 7 gives 1. In a group of one mission, last is 0 and the mission
// follows itself.
int ILevelsGroup::MissionAfter(int missionID) const {
    const int last = GetMissionsAmount() - 1;
    return missionID < last ? missionID + 1 : std::min(1, last);
}

const LevelDefinition& CurrentLevelDefinition() {
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    return DIContainer::AsSingle<ILevelsGroup>()->GetLevelDefinition(progress.MissionID(), progress.MissionLevelID());
}

void MissionsGroup::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Environments);
}

const EnvironmentData* MissionsGroup::GetEnvireOfMission(int missionID) const {
    return PlaceOf(missionID).environment;
}

std::span<const Ref<MissionData>> MissionsGroup::GetMissionsOfEnvire(int missionID) const {
    const EnvironmentData* environment = GetEnvireOfMission(missionID);
    if (!environment) {
        return {};
    }
    // Environments are compared by address, so this holds just for the first one in this group.
    // PlaceOf() returns an environment only if the mission lies in it, so there is at least one
    // mission to skip.
    const bool skipsFirst =
        environment == &Environments.front() && DIContainer::AsSingle<ILevelsData>()->GetCyclesAmount() > 0;
    // The span points into the environment's own vector and is valid only while that stays
    // unchanged.
    return std::span(environment->Missions).subspan(skipsFirst ? 1 : 0);
}

int MissionsGroup::GetClampedMissionID(int missionID) const {
    return PlaceOf(missionID).index;
}

int MissionsGroup::GetMissionsAmount() const {
    int count = 0;
    for (const EnvironmentData& environment : Environments) {
        count += static_cast<int>(environment.Missions.size());
    }
    return count;
}

int MissionsGroup::GetLevelsInMissionAmount(int missionID) const {
    return static_cast<int>(GetMissionDefinitions(missionID).size());
}

const std::vector<LevelDefinition>& MissionsGroup::GetMissionDefinitions(int missionID) const {
    return GetMissionDataByID(missionID).LevelDefinitions;
}

const Template<Level>& MissionsGroup::GetLevelPrefab(int missionID, int idLevel) const {
    return GetLevelDefinition(missionID, idLevel).LevelPrefab;
}

const MissionData& MissionsGroup::GetMissionDataByID(int missionID) const {
    const Place place = PlaceOf(missionID);
    // Negative ids are refused separately, because PlaceOf() would read them as the last mission.
    if (missionID < 0 || !place.environment) {
        throw std::out_of_range(fmt::format("The catalogue has no mission {}", missionID));
    }
    return *place.environment->Missions[place.index];
}

const LevelDefinition& MissionsGroup::GetLevelDefinition(int missionID, int idLevel) const {
    // at() also throws for a negative idLevel, which becomes a huge index when converted to
    // unsigned.
    return GetMissionDefinitions(missionID).at(idLevel);
}

// Subtracts the size of each environment passed until the index fits. With environments of 5 and 3
// missions, 6 gives index 1 in the second, -1 becomes 7 and gives index 2 there, and 8 fits
// nowhere and gives a null environment.
MissionsGroup::Place MissionsGroup::PlaceOf(int missionID) const {
    int index = missionID < 0 ? GetMissionsAmount() - 1 : missionID;
    for (const EnvironmentData& environment : Environments) {
        // In a group without missions a negative id becomes -1, which the first test rejects.
        if (index >= 0 && index < std::ssize(environment.Missions)) {
            return {&environment, index};
        }
        index -= static_cast<int>(environment.Missions.size());
    }
    return {};
}

void MissionsContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _groups);
}

// The level progress is held between a group's first mission and its last.
void MissionsContainer::OnLoaded() {
    // Finds the first group whose mission count is 0, so the refusal can name its index.
    const auto empty = std::ranges::find(_groups, 0, &MissionsGroup::GetMissionsAmount);
    if (empty != _groups.end()) {
        Refuse(fmt::format("groups[{}]", empty - _groups.begin()), "a group needs a mission");
    }
}

void MissionsContainer::RegenerageEnemiesIDsOnLevels() const {
    // Runs on across the groups, while `mission` restarts in each: after a campaign of 8 missions,
    // the first test mission is numbered 8.
    int missionCounter = 0;
    for (const MissionsGroup& group : _groups) {
        for (int mission = 0; mission < group.GetMissionsAmount(); ++mission, ++missionCounter) {
            for (int level = 0; level < group.GetLevelsInMissionAmount(mission); ++level) {
                RegenerateEnemiesIDs(group.GetLevelPrefab(mission, level).PrototypeNode(), missionCounter, level);
            }
        }
    }
}

void MissionsContainer::RegenerateEnemiesIDs(const Node& level, int missionCounter, int levelIndex) {
    int index = 0;
    // Inactive characters are counted too, so the numbers don't depend on who is switched on.
    for (const auto& character : level.GetComponentsInChildren<AbstractCharacter>(Search::IncludeInactive)) {
        Node& node = character->GetNode();
        // Cuts at the first space or bracket, so a second run replaces the old suffix instead of
        // adding another. A name with neither is kept whole.
        const std::string baseName = node.Name().substr(0, node.Name().find_first_of("( "));
        node.SetName(fmt::format("{} ({}_{}_{})", baseName, missionCounter, levelIndex, index++));
    }
}

void MissionsManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_MissionsContainer);
}

void MissionsManager::Inject() {
    const bool isTest = DIContainer::AsSingle<ILevelsData>()->IsTestSequence();
    // The choice is made once, here; changing the flag later doesn't swap the registered group.
    // at() throws if the catalogue lacks that group.
    DIContainer::RegisterAsSingle<ILevelsGroup>(
        m_MissionsContainer->GetGroups().at(isTest ? MissionsContainer::kTestSequence : MissionsContainer::kCampaign));
}

} // namespace quietus
