/*
 * Keeps one library node alive across scene loads and turns the game's level reports into
 * analytics and saved counts. The launch step instantiates the node; OnCreate records it as the
 * shared instance and OnStart counts the launch. A level runs from OnGameStarted to either
 * OnGameFinished, and the flag set between them lets FinishGame report it once.
 */
#include "services/pubcore/VTManager.h"

#include "platform/app/Application.h"
#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/analytics/AnalyticsManager.h"
#include "services/pubcore/attribution/MmpManager.h"

#include <cmath>

namespace quietus::pubcore {
namespace {

constexpr int kMilestoneLaunch = 20;

struct LibraryRoot {
    Ref<VTManager> instance;
};

} // namespace

Ref<VTManager> VTManager::Instance() {
    return Statics::Get<LibraryRoot>().instance;
}

bool VTManager::IsTestBuild() {
    return Device::App().isDebugBuild || Application::Options().developer;
}

void VTManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, vtConfig);
}

void VTManager::OnCreate() {
    // A second copy destroys its own node at once and leaves the first in charge.
    if (Instance()) {
        GetNode().DestroyNow();
        return;
    }
    Statics::Get<LibraryRoot>().instance = this;
    Scenes::KeepAcrossLoads(GetNode());
    // Outside test builds, debug logging is switched off here whatever the configuration says.
    if (!IsTestBuild()) {
        vtConfig->activeLogs.clear();
        vtConfig->ABDebugLog = false;
    }
    Log::Info("[Pubcore] VTManager : Initialize !");
}

void VTManager::OnStart() {
    dataManager->IncrementPlayerLaunchCount();
    if (GetPlayerLaunchCount() == kMilestoneLaunch) {
        mmpManager->OnMmpsInit.Connect(this, [this] { mmpManager->SendEvent("20_game_launch"); });
    }
}

int VTManager::GetPlayerLaunchCount() const {
    return dataManager->GetPlayerLaunchCount();
}

void VTManager::OnGameStarted(int level) {
    // A level that is left through the pause menu or restarted is never finished, so another may start over it.
    if (_hasGameStarted && level == _currentLevel) {
        // Starting level 3 twice counts one game; starting 3 and then 4 counts two, with no finish
        // recorded for 3.
        return;
    }
    _hasGameStarted = true;
    analyticsManager->OnGameStarted(level);
    dataManager->IncrementPlayerGameCount();
    _currentLevel = level;
}

void VTManager::OnGameFinished(bool levelComplete) {
    FinishGame(levelComplete, "{}");
}

void VTManager::OnGameFinished(bool levelComplete, float score) {
    const bool fitsInJson = std::isfinite(score);
    // Without a running level FinishGame drops the call, so there is nothing to log.
    if (_hasGameStarted && !fitsInJson) {
        Log::Error("Could not generate Json from the data given at the end of level {}", _currentLevel);
    }
    FinishGame(levelComplete, fitsInJson ? Json::MakeObject({{"score", score}}).Dump() : "{}");
}

void VTManager::FinishGame(bool levelComplete, const std::string& data) {
    // Clearing the flag in the same step makes a second finish do nothing.
    if (std::exchange(_hasGameStarted, false)) {
        analyticsManager->OnGameFinished(levelComplete, data);
        dataManager->IncrementLevelPlayed(_currentLevel, levelComplete);
    }
}

void VTBootstrapper::ExecuteVTManager() {
    if (!VTManager::Instance()) {
        Template<VTManager>("services/VTManager").Instantiate();
    }
}

} // namespace quietus::pubcore
