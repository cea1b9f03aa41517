#pragma once

#include "core/container/IDependency.h"
#include "core/scene/CoreManager.h"
#include "flow/root/OwnedServices.h"
#include "flow/scenes/CoroutineRunner.h"

#include <string>

namespace quietus {

class Configs;

// Where a scene's level stands. Only the first of completion and failure counts.
struct LevelStatus {
    bool isStarted = false;
    bool isCompleted = false;
    bool isFailed = false;
    std::string refusal; // why the level could not be set up; empty for one that could

    bool IsFinished() const { return isFailed || isCompleted; }
    bool IsPlaying() const { return isStarted && !IsFinished(); }
};

// What the managers of the menu and of gameplay share. Each owns its scene's plain services, hides the set-up behind
// the curtain, and sets the scene up as soon as the ads and analytics are ready, or after two seconds without them.
class GameSceneManager : public RunsCoroutines<CoreManager>, public IDependency {
public:
    const Configs& GetConfigs() const;

protected:
    void OnInitialize() override;
    virtual void SetUpScene() = 0;

    // Unless the loading screen is doing that job.
    static void CoverScreen();
    // Lifts whichever of the curtain and the loading screen hides the scene.
    static void UncoverScreen(bool blockTouchesMeanwhile);

    OwnedServices _services;

private:
    Routine AdsInitWaiting();
};

} // namespace quietus
