#pragma once

#include "flow/scenes/GameSceneManager.h"
#include "platform/content/Template.h"

namespace quietus {

class GameSettings;
class MetaCanvas;
class PrefabsContainer;

// The manager of the menu scene. It creates the meta canvas for the whole run, then opens the menu, or sends a player
// who has not finished the first mission straight on to it.
class MenuManager final : public GameSceneManager {
public:
    // Nothing is played in the menu, so this is never started or finished.
    static LevelStatus Status() { return {}; }

    void Describe(FieldVisitor& fields) override;
    void Inject() override;

    // Tell analytics that the menu was opened, and that it was left for a level.
    void OpenedEvent() const;
    void ClosedEvent() const;

private:
    void SetUpScene() override { InitMenu(); }
    void InitMenu();

    Ref<PrefabsContainer> _prefabsContainer;
    Template<MetaCanvas> _metaCanvas;
    Ref<GameSettings> _gameSettings;
};

} // namespace quietus
