/*
 * Checks the cloud service's dependencies at start, switches collection on if none is missing, and
 * reports the outcome to those who registered before it was known.
 */
#include "services/pubcore/attribution/CloudAnalyticsManager.h"

#include "platform/object/Log.h"
#include "services/outside/OutsideServices.h"

namespace quietus::pubcore {

void CloudAnalyticsManager::OnInitHandling(Callback<InitState> action, bool executeIfAlreadyInit) {
    if (_initState == InitState::NotTried) {
        _onInitTried.Connect(std::move(action));
    } else if (executeIfAlreadyInit) {
        action(_initState);
    }
}

void CloudAnalyticsManager::OnStart() {
    OutsideServices::Get().cloud->CheckDependencies({this, &CloudAnalyticsManager::OnDependenciesChecked});
}

void CloudAnalyticsManager::OnDependenciesChecked(const std::string& missing) {
    if (missing.empty()) {
        OutsideServices::Get().cloud->SetCollectionEnabled(true);
        _initState = InitState::InitSuccessful;
    } else {
        Log::Error("[Pubcore] Cloud analytics cannot start: {}", missing);
        _initState = InitState::InitFailed;
    }
    // Raised after the state is set, so a listener that asks IsInitialized gets the outcome.
    _onInitTried.Raise(_initState);
}

} // namespace quietus::pubcore
