/*
 * Takes the playtest driver past the menus into a level: it prepares the progress shortcut, loads
 * the main scene from the menu, and clears away the loading screen and the curtain. It also
 * reports why a level was refused and puts the player on a given spot.
 */
#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ProgressShortcuts.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/ICurtain.h"
#include "flow/scenes/LoadingScreen.h"
#include "flow/scenes/MenuManager.h"
#include "platform/object/Scenes.h"
#include "playtest/Playtest.h"

namespace quietus {

// The part of the driver that knows the game's levels.

namespace {

// Early enough for no offer or noise, yet past the first level, whose exit waits for the last kill.
constexpr int kGlobalLevelOfRooms = 2;

} // namespace

void Playtest::PrepareShortcut() const {
    const ProgressShortcuts shortcuts;
    if (!_options.room.empty()) {
        shortcuts.OpenRoom(_options.room, _options.level.value_or(kGlobalLevelOfRooms));
    } else {
        // With no room given there must be a level, as value() throws on an empty optional.
        shortcuts.ReachLevel(_options.level.value());
    }
    GameStates::Get().IsStartupPopupsShowed = true;
}

void Playtest::TakeShortcut() {
    // The main scene is loaded only once the menu is the current scene.
    Until(GameScenes::IsCurrentSceneMenu, "the menu");
    GameScenes::LoadScene(GameScenes::s_MainScene, /*async=*/false);
    Until([] { return Scenes::ActiveName() == GameScenes::s_MainScene; }, "the level");
    LoadingScreen::Instance()->GetNode().SetActive(false);
    DIContainer::AsSingle<ICurtain>()->TriggerCurtain({});
    Frame();
}

// The text is empty when there is no GameManager to ask.
std::string Playtest::LevelRefusal() {
    return DIContainer::AsSingle<GameManager>() ? GameManager::Status().refusal : "";
}

void Playtest::Place(float x, float z) {
    const Ref<EnemiesController> enemies = DIContainer::AsSingle<EnemiesController>();
    if (!enemies || !enemies->GetPlayer()) {
        throw CommandFailure("there is no player");
    }
    // The height is set to zero, whatever it was before.
    enemies->GetPlayer()->GetNode().SetPosition({x, 0.f, z});
    Frame();
}

} // namespace quietus
