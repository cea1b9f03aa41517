/*
 * Records the start and the end of a level and reports both. MakeCompleted and MakeFailed exclude
 * each other: whichever comes first marks the shared LevelStatus, and later calls of either return
 * early. Only completion saves abilities and moves on the progress.
 */
#include "core/container/DIContainer.h"
#include "core/input/ControllerInputs.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/progress/DropablesCounter.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/LevelRecords.h"
#include "platform/object/EnumNames.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/camera/CameraController.h"
#include "services/ads/ADSManager.h"
#include "services/analytics/EventsLogger.h"
#include "services/pubcore/VTManager.h"

#include <fmt/core.h>

namespace quietus {
namespace {

using apps::EventsLogger;

// Sends one event for each currency listed: 250 money on level 7 gives "Balance:Money:7:250".
void ReportBalances(int globalLevel) {
    constexpr std::array<std::pair<const char*, CurrencyType>, 3> kReported{
        {{"Money", CurrencyType::Money}, {"Diamond", CurrencyType::Diamonds}, {"Cards", CurrencyType::Cards}}};
    const CurrencyInterlayer& wallets = *DIContainer::AsSingle<CurrencyInterlayer>();
    for (const auto& [name, type] : kReported) {
        EventsLogger::CustomEvent(fmt::format("Balance:{}:{}:{}", name, globalLevel, wallets.GetCurrencyAmount(type)));
    }
}

void ReportLoot(int globalLevel) {
    // A level without a box sends no box event at all, rather than one for an unopened box.
    if (const GameStates& run = GameStates::Get(); run.HasLevelBoxOnScene) {
        const char* deed = run.IsLevelBoxOpened ? "PlayerOpenBox" : "PlayerDontOpenBox";
        EventsLogger::CustomEvent(fmt::format("UI:DroppedObjects:{}:{}", deed, globalLevel));
    }
    for (const auto& [kind, left] : DropablesCounter::LeftDroppedItemsMap()) {
        // A kind counts as taken only when none of it is left: one coin left out of five reports
        // "PlayerDontTakeObjects".
        const char* deed = left <= 0 ? "PlayerTakeObjects" : "PlayerDontTakeObjects";
        EventsLogger::CustomEvent(fmt::format("UI:DroppedObjects:{}:{}:{}", deed, EnumName(kind), globalLevel));
    }
}

} // namespace

void GameManager::MakeStarted() {
    Statics::Get<LevelStatus>().isStarted = true;
    // Ends the lean that RevealLevel sets for an offer. _camera is made in InitGame, so the level
    // must be set up before this call.
    _camera->SetVerticalLeanTarget(0.f);
    EventsLogger::ProgressStartEvent(LevelRecords::Level("classic"));
    pubcore::VTManager::Instance()->OnGameStarted(DIContainer::AsSingle<ILevelsData>()->GlobalLevelID());
}

void GameManager::MakeCompleted() {
    if (Status().IsFinished()) {
        return;
    }
    // Set before the reports, so that a call coming back here from one of them is turned away.
    Statics::Get<LevelStatus>().isCompleted = true;
    ControllerInputs::SetEnableInputs(false);

    ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    if (progress.IsLastLevelInMission()) {
        apps::ADSManager::SetDisabledAdsThisMission(false);
    }
    EventsLogger::ProgressCompletedEvent(
        {LevelRecords::Level("standard"), LevelRecords::Seconds(), LevelRecords::kWholeProgress, /*ContinueValue=*/0});
    ReportBalances(progress.GlobalLevelID());
    pubcore::VTManager::Instance()->OnGameFinished(true);
    ReportLoot(progress.GlobalLevelID());

    // BeginLevelData restores these on the mission's next level. LevelCompleted comes last, as the
    // reports above still read this level's number from the progress.
    DIContainer::AsSingle<AbilitiesSystem>()->SaveAbilities();
    progress.LevelCompleted();
}

// `progress` is the caller's figure for the report, not the ILevelsData that MakeCompleted calls
// by that name.
void GameManager::MakeFailed(int progress, const std::string& reason) {
    if (Status().IsFinished()) {
        return;
    }
    Statics::Get<LevelStatus>().isFailed = true;
    ControllerInputs::SetEnableInputs(false);
    EventsLogger::ProgressFailedEvent(
        {LevelRecords::Level("standard"), LevelRecords::Seconds(), reason, progress, /*ContinueValue=*/0});
    pubcore::VTManager::Instance()->OnGameFinished(false);
}

} // namespace quietus
