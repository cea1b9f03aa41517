/*
 * Holds a scene's set-up back while the ads and analytics start, then runs the subclass's
 * SetUpScene, and offers it the means to hide and reveal the scene. OnInitialize starts the
 * waiting routine, which makes the call to SetUpScene. CoverScreen and UncoverScreen share the
 * flag in LoadingType: the first only reads it and the second clears it, so within one set-up the
 * cover has to come first.
 */
#include "flow/scenes/GameSceneManager.h"

#include "core/container/DIContainer.h"
#include "flow/root/ProjectContext.h"
#include "flow/scenes/ICurtain.h"
#include "flow/scenes/LoadingScreen.h"
#include "platform/device/Device.h"
#include "platform/object/Log.h"
#include "services/ads/ADSManager.h"
#include "services/integration/AppsIntegration.h"

namespace quietus {
namespace {

constexpr int kFrameCap = 60;
constexpr float kLongestWaitForAds = 2.f; // game seconds

// The scene is set up without them if they keep failing.
void TryToStartAds() {
    try {
        apps::AppsIntegration::Initialize();
    } catch (const std::exception& error) {
        Log::Warning("The ads and analytics did not start: {}", error.what());
    }
}

} // namespace

const Configs& GameSceneManager::GetConfigs() const {
    return ProjectContext::Current().GetConfigs();
}

void GameSceneManager::OnInitialize() {
    Device::SetFrameCap(kFrameCap);
    StartRoutine(AdsInitWaiting());
}

void GameSceneManager::CoverScreen() {
    if (!LoadingType::IsLoadedFromLoading()) {
        DIContainer::AsSingle<ICurtain>()->TriggerCurtain(
            {.IsActive = true, .Instantly = true, .IsImageCurtain = true});
    }
}

void GameSceneManager::UncoverScreen(bool blockTouchesMeanwhile) {
    // Reads and clears the flag in one step: the first set-up after the loading scene skips the
    // curtain, and later ones lift it.
    if (!std::exchange(LoadingType::IsLoadedFromLoading(), false)) {
        DIContainer::AsSingle<ICurtain>()->TriggerCurtain({.IsActive = false,
                                                           .Instantly = false,
                                                           .IsImageCurtain = true,
                                                           .DirectSetRaycastBlock = blockTouchesMeanwhile});
    }
    if (const Ref<LoadingScreen> screen = LoadingScreen::Instance()) {
        screen->SetSliderFill(1.f, true);
        screen->Deactivate();
    }
}

Routine GameSceneManager::AdsInitWaiting() {
    // The limit is tested before each try, and a wait of exactly 2 still passes: with frames of
    // 0.5 s there are five tries, and the wait ends at 2.5.
    for (float waited = 0.f; waited <= kLongestWaitForAds && !apps::AppsIntegration::IsInited();) {
        waited += Time::DeltaTime();
        TryToStartAds();
        AWAIT(NextFrame{});
    }
    apps::ADSManager::LoadBanner();
    apps::ADSManager::DisplayBanner();
    apps::ADSManager::LoadInterstitial();
    apps::ADSManager::LoadRewardedVideo();
    SetUpScene();
}

} // namespace quietus
