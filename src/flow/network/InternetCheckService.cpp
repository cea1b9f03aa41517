#include "flow/network/InternetCheckService.h"

#include "flow/scenes/ICoroutineRunner.h"
#include "platform/device/Settings.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Log.h"

namespace quietus {
namespace {

constexpr float kInitialCheckDelay = 1.f; // game seconds
constexpr float kCheckEveryInDoubt = 5.f; // seconds

} // namespace

InternetCheckService::InternetCheckService(ICoroutineRunner& runner)
    : _runner(runner),
      _endpoints(Settings::List(kEndpointsSetting, {"127.0.0.1:53", "127.0.0.2:53", "127.0.0.1:80"})),
      _check(std::make_unique<MultiEndpointInternetCheck>(
          _endpoints, Callback<bool>(this, &InternetCheckService::UpdateInternetStatus))) {
    runner.StartCoroutine(CheckAfterInitialDelay());
}

void InternetCheckService::Update(float deltaTime) {
    _checkTimer += deltaTime;
    if (const NetworkReachability now = Network::Reachability(_endpoints); now != _currentReachability) {
        _currentReachability = now;
        OnReachabilityChanged();
    }
    if (_checkTimer >= GetAdaptiveCheckInterval()) {
        ForceCheck();
    }
}

void InternetCheckService::ForceCheck() {
    if (!_currentCheckCoroutine.IsRunning()) {
        _checkTimer = 0.f;
        _currentCheckCoroutine = _runner->StartCoroutine(_check->Check());
    }
}

float InternetCheckService::GetAdaptiveCheckInterval() const {
    return _isInternetActive && _consecutiveFailures == 0 ? _checkEvery : kCheckEveryInDoubt;
}

void InternetCheckService::DEBUG_ManuallyToggleInternetConnection() {
    if (auto* fake = dynamic_cast<FakeInternetCheck*>(_check.get())) {
        fake->ToggleConnection();
        ForceCheck();
    }
}

Routine InternetCheckService::CheckAfterInitialDelay() {
    AWAIT(Seconds{kInitialCheckDelay});
    ForceCheck();
}

void InternetCheckService::OnReachabilityChanged() {
    Log::Info("Network reachability changed to: {}", EnumName(_currentReachability));
    if (IsNetworkReachable()) {
        _checkTimer = GetAdaptiveCheckInterval();
        return;
    }
    UpdateInternetStatus(false);
    if (_currentCheckCoroutine.IsRunning()) {
        _runner->StopCoroutine(_currentCheckCoroutine);
        Log::Info("Cancelled ongoing internet check due to network loss");
    }
}

void InternetCheckService::UpdateInternetStatus(bool isNowActive) {
    Log::Info("Internet check = {}, Consecutive failures: {}", TrueOrFalse(isNowActive), _consecutiveFailures);
    if (!IsNetworkReachable()) {
        isNowActive = false;
        _consecutiveFailures = MAX_CONSECUTIVE_FAILURES;
    }
    _consecutiveFailures = isNowActive ? 0 : _consecutiveFailures + 1;
    if (!isNowActive && _consecutiveFailures < MAX_CONSECUTIVE_FAILURES) {
        Log::Info("Temporary failure ({}/{}), waiting...", _consecutiveFailures, MAX_CONSECUTIVE_FAILURES);
    } else if (isNowActive != _isInternetActive) {
        _isInternetActive = isNowActive;
        Log::Info("Internet status changed to: {}", TrueOrFalse(isNowActive));
        OnInternetAccessChanged.Raise(isNowActive);
    }
}

} // namespace quietus
