#pragma once

namespace quietus {

// The player's position in the campaign. Missions count from 0 across all environments, levels from 0 within their
// mission, and global levels from 1.
//
// The getters read a snapshot, taken at each scene's set-up, while the other operations work on the saved position. So
// during a level the getters describe that level, even after winning or losing it has moved the position.
class ILevelsData {
public:
    virtual ~ILevelsData() = default;

    // In testing mode these five give the test values.
    virtual int MissionID() const = 0;
    virtual int MissionLevelID() const = 0;
    virtual int MaxMissionLevelID() const = 0; // the highest level reached in this mission
    virtual int GlobalLevelID() const = 0;
    virtual int GlobalMissionID() const = 0; // missions completed, over all cycles
    // The missions map numbers its row from one more than this.
    virtual int LastStartMissionOfEnvire() const = 0;

    virtual bool IsTestingMode() const = 0;
    virtual bool IsTestSequence() const = 0;
    virtual int MissionIDTest() const = 0;
    virtual int MissionLevelIDTest() const = 0;
    virtual int GlobalLevelIDTest() const = 0;

    // Takes the snapshot.
    virtual void UpdateValues() = 0;

    // After the last mission the next cycle starts at the second.
    virtual void LevelCompleted() = 0;
    // Two moves for developers; both wrap round the catalogue.
    virtual void ChangeMission(int direction) = 0;
    virtual void DecreaseLevel() = 0;
    // A revive: returns to the position kept at the last loss, if there is one.
    virtual void ResetToSavedLevel() = 0;
    // A loss: back to the mission's first level, keeping the position for a revive if asked to.
    virtual void ResetPlayerCycleProgress(bool isSaveLastLevel) = 0;

    // How many times the whole catalogue has been completed, by the saved position.
    virtual int GetCyclesAmount() const = 0;
    virtual bool IsCurrentLevelMax() const = 0;
    virtual int GetMaxPassedLevel() const = 0;
    // By the saved position.
    virtual bool IsLastLevelInMission() const = 0;
};

} // namespace quietus
