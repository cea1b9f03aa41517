/*
 * Loads a scene either directly or through a routine that polls the load and reports its progress
 * each frame. That routine runs on a persistent runner, because one in the scene being replaced
 * would take the routine down with it.
 */
#include "flow/scenes/GameScenes.h"

#include "flow/scenes/CoroutineRunner.h"
#include "flow/scenes/LoadingScreen.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"

namespace quietus {
namespace {

struct SceneLoadRunner {
    Ref<ICoroutineRunner> runner;
};

} // namespace

void GameScenes::LoadScene(std::string sceneName, bool async) {
    if (!async) {
        Scenes::Load(std::move(sceneName));
        return;
    }
    Ref<ICoroutineRunner>& runner = Statics::Get<SceneLoadRunner>().runner;
    // Empty at the first asynchronous load; later loads reuse the runner found then.
    if (!runner) {
        runner = CoroutineRunner::TryCreatePersistent();
    }
    runner->StartCoroutine(LoadSceneRoutine(std::move(sceneName)));
}

void GameScenes::ReloadScene(bool async) {
    LoadScene(Scenes::ActiveName(), async);
}

bool GameScenes::IsCurrentSceneMenu() {
    return Scenes::ActiveName() == s_MenuScene;
}

Routine GameScenes::LoadSceneRoutine(std::string sceneName) {
    const SceneLoad load = Scenes::LoadAsync(std::move(sceneName));
    while (!load.IsDone()) {
        LoadingScreen::ShowProgress(load.Progress());
        AWAIT(NextFrame{});
    }
}

} // namespace quietus
