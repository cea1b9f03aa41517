#pragma once

#include "services/analytics/EventsLogger.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {

// Reports that a skin screen was entered or left, unless it is the tutorial that leads the player through it.
inline void ReportSkinSession(const std::string& screen, apps::SessionStatue statue) {
    if (!FingerTutorial::IsCurrentlyInMenuTutorial()) {
        apps::EventsLogger::SessionEvent(screen, statue);
    }
}

} // namespace quietus
