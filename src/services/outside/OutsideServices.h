#pragma once

#include "services/outside/AnalyticsServices.h"
#include "services/outside/IAttribution.h"
#include "services/outside/ISocialService.h"

#include <memory>
#include <string>
#include <string_view>

namespace quietus {

// The run's clients of the services outside the game. The constructor is the one place that chooses them; as shipped
// they are all local. Ad mediation draws on the screen, so it is a component that content hands to `AdsManager`.
struct OutsideServices {
    std::unique_ptr<IDesignAnalytics> design;
    std::unique_ptr<IReportAnalytics> report;
    std::unique_ptr<ICloudAnalytics> cloud;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<ISocialService> social;

    OutsideServices();

    static OutsideServices& Get();
};

// What a log shows in place of a key: only whether there is one.
std::string MaskedKey(std::string_view key);

} // namespace quietus
