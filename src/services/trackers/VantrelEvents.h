#pragma once

#include "platform/object/Object.h"
#include "services/analytics/IEvent.h"

namespace quietus::apps {

// Notes each watched rewarded video in the publisher's analytics session, which wants no other event of the bus.
class VantrelEvents final : public Object, public IImpressionEvent {
public:
    void AdImpressionEvent(EventADSName eventADSName, AdType adType, const std::string& placement,
                           EventADSResult result) override;
};

} // namespace quietus::apps
