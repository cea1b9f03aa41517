/*
 * Takes the game from boot to the menu in two steps. The first scene starts the integrations and
 * waits until they report ready before it loads the loading scene. There, the objects that must
 * survive the next load are made persistent first, and the asynchronous menu load is requested
 * last.
 */
#include "flow/scenes/LoadingView.h"

#include "economy/offers/InAppsInterlayer.h"
#include "flow/scenes/Curtain.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/LoadingScreen.h"
#include "flow/scenes/Persistent.h"
#include "platform/content/Describe.h"
#include "services/integration/AppsIntegration.h"

namespace quietus {

void LoadingMainScene::OnStart() {
    apps::AppsIntegration::Initialize();
    StartRoutine(LoadWhenReady());
}

Routine LoadingMainScene::LoadWhenReady() {
    AWAIT(Until{apps::AppsIntegration::IsInited});
    GameScenes::LoadScene(GameScenes::s_LoadingScene, false);
}

void LoadingView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _curtain, _loadingScreen, _inAppsInterlayerPrefab);
}

void LoadingView::StartGame() const {
    LoadingType::IsLoadedFromLoading() = true;
    FindOrCreatePersistent(_inAppsInterlayerPrefab);
    Curtain::CreatePersistent(_curtain);
    InitLoadingScreen();
    GameScenes::LoadMenuSceneAsync();
}

void LoadingView::InitLoadingScreen() const {
    // The screen has to stay up while the scenes are swapped, so it is kept before the menu load
    // begins.
    Scenes::KeepAcrossLoads(_loadingScreen->GetNode());
    _loadingScreen->Init();
    _loadingScreen->Activate();
    _loadingScreen->SetSliderFill(0.f, true);
}

} // namespace quietus
