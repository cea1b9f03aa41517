#pragma once

#include "platform/object/Callback.h"
#include "platform/time/Routine.h"

#include <string>
#include <vector>

namespace quietus {

// One way to find out whether the internet answers. The result goes to the callback given at construction.
class IInternetCheck {
public:
    virtual ~IInternetCheck() = default;
    virtual bool IsInCheck() const = 0;
    virtual Routine Check() = 0;
};

// What the checks share: the callback, and knowing whether one is under way.
class InternetCheck : public Object, public IInternetCheck {
public:
    explicit InternetCheck(Callback<bool> onResult) : _onResult(std::move(onResult)) {}

    bool IsInCheck() const final { return _isInCheck; }
    Routine Check() final;

private:
    // Runs as a part of `Check`, which owns `isOnline`.
    virtual Routine Probe(bool* isOnline) = 0;

    Callback<bool> _onResult;
    bool _isInCheck = false;
};

// Pings the endpoints in turn until one answers within a second.
class MultiEndpointInternetCheck final : public InternetCheck {
public:
    MultiEndpointInternetCheck(std::vector<std::string> endpoints, Callback<bool> onResult)
        : InternetCheck(std::move(onResult)), _endpoints(std::move(endpoints)) {}

private:
    Routine Probe(bool* isOnline) override;
    Routine ProbeEndpoint(std::string endpoint, bool* answered) const;
    bool IsLinkUp() const;

    std::vector<std::string> _endpoints;
};

// Pings one address, and waits as long as that takes.
class IPInternetCheck final : public InternetCheck {
public:
    IPInternetCheck(std::string address, Callback<bool> onResult)
        : InternetCheck(std::move(onResult)), _address(std::move(address)) {}

private:
    Routine Probe(bool* isOnline) override;

    std::string _address;
};

// Answers what a developer has told it to.
class FakeInternetCheck final : public InternetCheck {
public:
    using InternetCheck::InternetCheck;

    void ToggleConnection();

private:
    Routine Probe(bool* isOnline) override;

    bool _isConnected = true;
};

// How the checks' log lines spell an answer.
constexpr const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace quietus
