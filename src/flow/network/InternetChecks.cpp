#include "flow/network/InternetChecks.h"

#include "platform/net/Network.h"
#include "platform/object/Log.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kPingTimeout = 3.f;           // game seconds
constexpr float kPauseAfterFailedPing = 0.5f; // game seconds
constexpr int kSlowestUsablePing = 999;       // milliseconds
constexpr float kFakeCheckSeconds = 1.f;

// Raises a flag for as long as it lives, so that a routine which is stopped half-way lowers it too.
class RaisedFlag {
public:
    RaisedFlag(Owner owner, bool& flag) : _owner(std::move(owner)), _flag(&flag) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() {
        if (_owner.IsAlive()) {
            *_flag = false;
        }
    }

private:
    Owner _owner;
    bool* _flag;
};

} // namespace

Routine InternetCheck::Check() {
    const RaisedFlag checking(this, _isInCheck);
    bool isOnline = false;
    AWAIT(Probe(&isOnline));
    _onResult(isOnline);
}

Routine MultiEndpointInternetCheck::Probe(bool* isOnline) {
    if (!IsLinkUp()) {
        co_return;
    }
    for (const std::string& endpoint : _endpoints) {
        AWAIT(ProbeEndpoint(endpoint, isOnline));
        if (*isOnline) {
            break;
        }
        AWAIT(Seconds{kPauseAfterFailedPing});
    }
    *isOnline = *isOnline && IsLinkUp();
}

Routine MultiEndpointInternetCheck::ProbeEndpoint(std::string endpoint, bool* answered) const {
    const std::unique_ptr<Ping> ping = Network::StartPing(endpoint);
    for (float waited = 0.f; !ping->IsDone() && waited < kPingTimeout; waited += Time::DeltaTime()) {
        if (!IsLinkUp()) {
            co_return;
        }
        AWAIT(NextFrame{});
    }
    *answered = ping->IsDone() && ping->Time() >= 0 && ping->Time() <= kSlowestUsablePing;
}

bool MultiEndpointInternetCheck::IsLinkUp() const {
    return Network::Reachability(_endpoints) != NetworkReachability::NotReachable;
}

Routine IPInternetCheck::Probe(bool* isOnline) {
    const std::unique_ptr<Ping> ping = Network::StartPing(_address);
    AWAIT(Until{[&ping] { return ping->IsDone(); }});
    *isOnline = ping->Time() >= 0;
}

void FakeInternetCheck::ToggleConnection() {
    _isConnected = !_isConnected;
    Log::Info("Internet connection now is {}", TrueOrFalse(_isConnected));
}

Routine FakeInternetCheck::Probe(bool* isOnline) {
    AWAIT(Seconds{kFakeCheckSeconds});
    *isOnline = _isConnected;
}

} // namespace quietus
