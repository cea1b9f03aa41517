/*
 * Keeps the player's place in the catalogue and moves it on, back, or to the start of a mission. A
 * move reads the saved fields through Stored(), changes a copy and hands it to MoveTo(), which
 * clamps and saves it. The position getters answer from _snapshot, or from the test values in
 * testing mode, so they don't follow a move until UpdateValues() runs again. The cycle count and
 * the last-level check read the saved fields directly and change at once.
 */
#include "flow/progress/LevelsData.h"

#include "core/container/DIContainer.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/LevelsSettings.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "player/abilities/AbilitiesSystem.h"

namespace quietus {
namespace {

constexpr int kHighestCount = 1'000'000'000; // leaves room to add without overflow

const ILevelsGroup& CatalogueInUse() {
    return *DIContainer::AsSingle<ILevelsGroup>();
}

// missionID must already be in range. The step is reduced first so that a large one can't
// overflow, and count is added so that the sum can't be negative: with 8 missions, mission 0 and
// step -1 give (0 - 1 + 8) % 8 = 7.
int WrappedMission(int missionID, int step) {
    const int count = CatalogueInUse().GetMissionsAmount();
    return (missionID + step % count + count) % count;
}

int LastLevelOf(int missionID) {
    return CatalogueInUse().GetLevelsInMissionAmount(missionID) - 1;
}

} // namespace

void LevelsData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_LevelsSettings);
}

void LevelsData::Inject() {
    // Read before registering, because MissionsManager::Inject() asks the registered object for
    // IsTestSequence().
    UpdateValues();
    DIContainer::RegisterAsSingle<ILevelsData>(this);
}

void LevelsData::Awake() {
    // The range check needs the catalogue, which MissionsManager registers after this object's
    // Inject(), so it has to wait until here.
    if (const Progress stored = Stored(); stored != InRange(stored)) {
        Log::Warning("The saved progress (mission {}, level {}, global level {}) is out of range", stored.missionID,
                     stored.missionLevelID, stored.globalLevelID);
        // Must come before MoveTo(), which overwrites the damaged values.
        m_LevelsSettings->missionID.File().KeepAsDamaged(m_LevelsSettings->missionID.Key());
        MoveTo(stored);
        UpdateValues();
    }
}

void LevelsData::UpdateValues() {
    const LevelsSettings& settings = *m_LevelsSettings;
    _snapshot = Stored();
    _isTestingMode = settings.isTestingMode;
    _isTestSequence = settings.isTestSequence;
    _testValues = {.missionID = settings.missionIDTest,
                   .missionLevelID = settings.missionLevelIDTest,
                   .maxMissionLevelID = settings.maxMissionLevelIDTest,
                   .globalLevelID = settings.globalLevelIDTest,
                   .globalMissionID = settings.globalMissionIDTest};
}

void LevelsData::LevelCompleted() {
    Progress progress = Stored();
    if (IsLastLevelInMission()) {
        CompleteMission(progress);
    } else {
        ++progress.missionLevelID;
        // Replaying an earlier level leaves the maximum where it was.
        progress.maxMissionLevelID = std::max(progress.maxMissionLevelID, progress.missionLevelID);
    }
    ++progress.globalLevelID;
    MoveTo(progress);
}

void LevelsData::CompleteMission(Progress& progress) {
    const ILevelsGroup& catalogue = CatalogueInUse();
    const int completed = progress.missionID;
    progress.missionID = catalogue.MissionAfter(completed);
    progress.missionLevelID = 0;
    progress.maxMissionLevelID = 0;
    ++progress.globalMissionID;

    if (catalogue.GetEnvireOfMission(progress.missionID) != catalogue.GetEnvireOfMission(completed)) {
        // The new position isn't saved yet, so the row is counted for the cycle being left. With
        // environments of 5 and 3 missions, finishing mission 7 for the first time raises
        // globalMissionID to 8, and 8 - 3 = 5 is the number at which that row began.
        const auto departingRow = static_cast<int>(catalogue.GetMissionsOfEnvire(completed).size());
        progress.lastStartMissionOfEnvire = progress.globalMissionID - departingRow;
        GameStates::Get().IsSlideNewEnvire = true;
    }
}

void LevelsData::ChangeMission(int direction) {
    Progress progress = Stored();
    progress.missionID = WrappedMission(progress.missionID, direction);
    // Bounding the step keeps the sum within int, at most two billion. MoveTo() then clamps it,
    // and also the level index if the new mission is shorter.
    progress.globalMissionID += std::clamp(direction, -kHighestCount, kHighestCount);
    MoveTo(progress);
}

void LevelsData::DecreaseLevel() {
    Progress progress = Stored();
    // Stepping back from level 0 lands on the last level of the mission before; from mission 0
    // that is the last mission of the catalogue.
    if (--progress.missionLevelID < 0) {
        progress.missionID = WrappedMission(progress.missionID, -1);
        progress.missionLevelID = LastLevelOf(progress.missionID);
        --progress.globalMissionID;
    }
    --progress.globalLevelID;
    MoveTo(progress);
}

void LevelsData::ResetToSavedLevel() {
    if (_revivePoint) {
        // MoveTo() takes its argument by value, so the copy outlives the reset of _revivePoint
        // inside it. A second call finds nothing to restore.
        MoveTo(*_revivePoint);
    }
}

void LevelsData::ResetPlayerCycleProgress(bool isSaveLastLevel) {
    if (!isSaveLastLevel) {
        DIContainer::AsSingle<AbilitiesSystem>()->ResetLastLevel();
    }
    const Progress lostAt = Stored();
    Progress progress = lostAt;
    // Takes the levels already done in this mission off the global count: level index 3 at global
    // level 12 becomes index 0 at global level 9.
    progress.globalLevelID -= std::exchange(progress.missionLevelID, 0);
    MoveTo(progress);
    if (isSaveLastLevel) {
        // Set after MoveTo(), which would clear it.
        _revivePoint = lostAt;
    }
}

int LevelsData::GetCyclesAmount() const {
    return Stored().globalMissionID / CatalogueInUse().GetMissionsAmount();
}

int LevelsData::GetMaxPassedLevel() const {
    return std::max(MaxMissionLevelID(), GlobalLevelID() - 1);
}

bool LevelsData::IsLastLevelInMission() const {
    const Progress stored = Stored();
    return stored.missionLevelID >= LastLevelOf(stored.missionID);
}

LevelsData::Progress LevelsData::InRange(Progress progress) {
    // The mission goes first because its level count bounds the next two values. std::clamp needs
    // an upper limit no lower than the lower one, so the group and the mission must not be empty;
    // their assets' OnLoaded() checks for that.
    progress.missionID = std::clamp(progress.missionID, 0, CatalogueInUse().GetMissionsAmount() - 1);
    const int lastLevel = LastLevelOf(progress.missionID);
    progress.missionLevelID = std::clamp(progress.missionLevelID, 0, lastLevel);
    progress.maxMissionLevelID = std::clamp(progress.maxMissionLevelID, 0, lastLevel);
    progress.globalLevelID = std::clamp(progress.globalLevelID, 1, kHighestCount);
    progress.globalMissionID = std::clamp(progress.globalMissionID, 0, kHighestCount);
    progress.lastStartMissionOfEnvire = std::clamp(progress.lastStartMissionOfEnvire, 0, kHighestCount);
    return progress;
}

LevelsData::Progress LevelsData::Stored() const {
    const LevelsSettings& settings = *m_LevelsSettings;
    return {.missionID = settings.missionID.Value(),
            .missionLevelID = settings.missionLevelID.Value(),
            .maxMissionLevelID = settings.maxMissionLevelID.Value(),
            .globalLevelID = settings.globalLevelID.Value(),
            .globalMissionID = settings.globalMissionID.Value(),
            .lastStartMissionOfEnvire = settings.lastStartMissionOfEnvire.Value()};
}

void LevelsData::MoveTo(Progress progress) {
    _revivePoint.reset();
    progress = InRange(progress);

    LevelsSettings& settings = *m_LevelsSettings;
    // Named so that it lives until the function returns and spans all six writes.
    const SaveTransaction together(settings.missionID.File());
    settings.missionID.SetValue(progress.missionID);
    settings.missionLevelID.SetValue(progress.missionLevelID);
    settings.maxMissionLevelID.SetValue(progress.maxMissionLevelID);
    settings.globalLevelID.SetValue(progress.globalLevelID);
    settings.globalMissionID.SetValue(progress.globalMissionID);
    settings.lastStartMissionOfEnvire.SetValue(progress.lastStartMissionOfEnvire);
}

} // namespace quietus
