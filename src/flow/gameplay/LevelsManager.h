#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class ILevel;
class Level;
class MissionData;

class ILevelsManager {
public:
    virtual ~ILevelsManager() = default;

    virtual bool IsLevelLoaded() const = 0;
    virtual Ref<Level> GetLevel() const = 0;
    // Calls back at once if the level is there already. An owner has one subscription at most.
    virtual void SubscribeLevelLoaded(Callback<ILevel&> action) = 0;
};

// Creates the level that the progress points at. In testing mode a level placed in the scene is played instead.
class LevelsManager final : public Component, public ILevelsManager, public IDependency {
public:
    void Describe(FieldVisitor& fields) override;
    void Inject() override;
    void Init();

    bool IsLevelLoaded() const override { return _isLevelLoaded; }
    Ref<Level> GetLevel() const override { return _level; }
    void SubscribeLevelLoaded(Callback<ILevel&> action) override;
    const MissionData& CurrentMissionData() const { return *_missionData; }

private:
    Level& CreateLevel(int missionID, int levelID) const;
    void DefineLevel(Level& level);

    Ref<Node> _levelsContents;

    Signal<ILevel&> m_LevelLoadedEvets;
    Ref<const MissionData> _missionData;
    Ref<Level> _level;
    bool _isLevelLoaded = false;
};

} // namespace quietus
