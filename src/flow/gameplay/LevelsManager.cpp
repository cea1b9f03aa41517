#include "flow/gameplay/LevelsManager.h"

#include "core/container/DIContainer.h"
#include "flow/levels/Level.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/MissionsContainer.h"
#include "platform/content/Describe.h"
#include "platform/object/Scenes.h"

namespace quietus {

void LevelsManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _levelsContents);
}

void LevelsManager::Inject() {
    DIContainer::Register<ILevelsManager>(this);
}

void LevelsManager::Init() {
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    _missionData = DIContainer::AsSingle<ILevelsGroup>()->GetMissionDataByID(progress.MissionID());
    const Ref<Level> placed = progress.IsTestingMode() ? Scenes::FindFirst<Level>() : nullptr;
    DefineLevel(placed ? *placed : CreateLevel(progress.MissionID(), progress.MissionLevelID()));
}

void LevelsManager::SubscribeLevelLoaded(Callback<ILevel&> action) {
    if (!action) {
        throw std::invalid_argument("The action has a null value!...");
    }
    if (_isLevelLoaded) {
        action(*_level);
        return;
    }
    m_LevelLoadedEvets.Disconnect(action.GetOwner());
    m_LevelLoadedEvets.Connect(std::move(action));
}

Level& LevelsManager::CreateLevel(int missionID, int levelID) const {
    const Template<Level>& original = DIContainer::AsSingle<ILevelsGroup>()->GetLevelPrefab(missionID, levelID);
    if (!original) {
        throw NullReferenceError("Level has a null value!...");
    }
    Level& level = *original.Instantiate(_levelsContents);
    MissionsContainer::RegenerateEnemiesIDs(level.GetNode(), missionID, levelID);
    return level;
}

void LevelsManager::DefineLevel(Level& level) {
    _level = level;
    level.Initialize(this);
    m_LevelLoadedEvets.Raise(level);
    _isLevelLoaded = true;
}

} // namespace quietus
