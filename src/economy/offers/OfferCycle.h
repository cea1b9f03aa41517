#pragma once

#include "core/data/FieldKey.h"
#include "platform/time/DateTime.h"

#include <string>

namespace quietus {

// The claims of one row of the shop: a free one, two for a video each, then a wait. The cooldown runs from the free
// claim, and its end starts the cycle again whether or not the videos were watched.
class OfferCycle {
public:
    enum class State { Free = 0, FirstAd = 1, SecondAd = 2, Waiting = 3 };

    OfferCycle(std::string stateKey, std::string endKey, const std::string& fileName);

    // Starts the cycle again if the cooldown has run out, and answers where it stands.
    State Update(TimeSpan cooldown);
    // Zero once it has run out.
    TimeSpan TimeLeft(TimeSpan cooldown) const;

    void ClaimFree(TimeSpan cooldown);
    void ClaimForAd();

private:
    FieldKey<int> _state;
    FieldKey<int> _end; // whole seconds since the local year of the free claim began
};

} // namespace quietus
