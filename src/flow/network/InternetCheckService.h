#pragma once

#include "flow/network/InternetChecks.h"
#include "flow/root/IUpdateableService.h"
#include "platform/net/Network.h"
#include "platform/object/Signal.h"

#include <memory>

namespace quietus {

class ICoroutineRunner;

// Whether the game can reach the internet. A lost link counts at once; while the link is up it takes two failed checks
// in a row. Checks come more often while offline or in doubt.
class InternetCheckService final : public Object, public IUpdateableService {
public:
    // The key in the settings file for a list of "host:port" to ping. As shipped they are all loopback.
    static constexpr const char* kEndpointsSetting = "internetCheckEndpoints";

    Signal<bool> OnInternetAccessChanged;

    explicit InternetCheckService(ICoroutineRunner& runner);

    bool IsInternetActive() const { return _isInternetActive; }
    bool IsNetworkReachable() const { return _currentReachability != NetworkReachability::NotReachable; }

    void Update(float deltaTime) override;
    // Starts a check unless one is running.
    void ForceCheck();
    float GetAdaptiveCheckInterval() const;

    // Has an effect only while the check is a `FakeInternetCheck`.
    void DEBUG_ManuallyToggleInternetConnection();

private:
    static constexpr int MAX_CONSECUTIVE_FAILURES = 2;

    Routine CheckAfterInitialDelay();
    void OnReachabilityChanged();
    void UpdateInternetStatus(bool isNowActive);

    Ref<ICoroutineRunner> _runner;
    std::vector<std::string> _endpoints;
    std::unique_ptr<IInternetCheck> _check;
    RoutineHandle _currentCheckCoroutine;
    NetworkReachability _currentReachability = NetworkReachability::NotReachable;
    float _checkEvery = 15.f; // seconds, while all is well
    float _checkTimer = _checkEvery;
    int _consecutiveFailures = 0;
    bool _isInternetActive = false;
};

} // namespace quietus
