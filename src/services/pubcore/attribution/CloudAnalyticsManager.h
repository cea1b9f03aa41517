#pragma once

#include "platform/object/Signal.h"
#include "services/pubcore/BaseManager.h"

#include <string>

namespace quietus::pubcore {

enum class InitState { NotTried, NotInit, InitSuccessful, InitFailed };

// Prepares the cloud analytics service. Events are sent to that service whether or not this succeeds.
class CloudAnalyticsManager final : public BaseManager {
public:
    // Calls back when the attempt is over; if it is over already, at once or not at all.
    void OnInitHandling(Callback<InitState> action, bool executeIfAlreadyInit);
    bool IsInitialized() const { return _initState == InitState::InitSuccessful; }
    InitState GetCurrentState() const { return _initState; }

private:
    void OnStart() override;
    void OnDependenciesChecked(const std::string& missing);

    InitState _initState = InitState::NotTried;
    Signal<InitState> _onInitTried;
};

} // namespace quietus::pubcore
