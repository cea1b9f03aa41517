/*
 * Sends ad events on to the analytics bus, reading the stored `_adPlacement`, so a show must store
 * its placement before it reports.
 */
#include "services/ads/ADSProvider.h"

#include "services/analytics/EventsLogger.h"

namespace quietus::apps {

void ADSProvider::Report(EventADSName name, AdType type, EventADSResult result) const {
    EventsLogger::AdEvent(name, type, _adPlacement, result);
}

} // namespace quietus::apps
