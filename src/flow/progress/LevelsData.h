#pragma once

#include "core/container/IDependency.h"
#include "flow/progress/ILevelsData.h"
#include "platform/object/Ref.h"

#include <optional>

namespace quietus {

class FieldVisitor;
class LevelsSettings;

// The level progress, kept in the fields of `LevelsSettings`. Every move works the whole new position out first and
// saves it in one step, and no position outside the catalogue is ever stored.
class LevelsData final : public Object, public ILevelsData, public IDependency, public IAwake {
public:
    void Describe(FieldVisitor& fields);
    void Inject() override;
    // Brings a saved position that the catalogue no longer has into range.
    void Awake() override;

    int MissionID() const override { return Shown().missionID; }
    int MissionLevelID() const override { return Shown().missionLevelID; }
    int MaxMissionLevelID() const override { return Shown().maxMissionLevelID; }
    int GlobalLevelID() const override { return Shown().globalLevelID; }
    int GlobalMissionID() const override { return Shown().globalMissionID; }
    int LastStartMissionOfEnvire() const override { return _snapshot.lastStartMissionOfEnvire; }

    bool IsTestingMode() const override { return _isTestingMode; }
    bool IsTestSequence() const override { return _isTestSequence; }
    int MissionIDTest() const override { return _testValues.missionID; }
    int MissionLevelIDTest() const override { return _testValues.missionLevelID; }
    int GlobalLevelIDTest() const override { return _testValues.globalLevelID; }

    void UpdateValues() override;
    void LevelCompleted() override;
    void ChangeMission(int direction) override;
    void DecreaseLevel() override;
    void ResetToSavedLevel() override;
    void ResetPlayerCycleProgress(bool isSaveLastLevel) override;

    int GetCyclesAmount() const override;
    bool IsCurrentLevelMax() const override { return _snapshot.missionLevelID >= _snapshot.maxMissionLevelID; }
    int GetMaxPassedLevel() const override;
    bool IsLastLevelInMission() const override;

private:
    struct Progress {
        int missionID = 0;
        int missionLevelID = 0;
        int maxMissionLevelID = 0;
        int globalLevelID = 0;
        int globalMissionID = 0;
        int lastStartMissionOfEnvire = 0;

        bool operator==(const Progress&) const = default;
    };

    static Progress InRange(Progress progress);
    static void CompleteMission(Progress& progress);

    const Progress& Shown() const { return _isTestingMode ? _testValues : _snapshot; }
    Progress Stored() const;
    // Any move also ends the chance of a revive.
    void MoveTo(Progress progress);

    Ref<LevelsSettings> m_LevelsSettings;
    Progress _snapshot;
    Progress _testValues;
    bool _isTestingMode = false;
    bool _isTestSequence = false;
    std::optional<Progress> _revivePoint;
};

} // namespace quietus
