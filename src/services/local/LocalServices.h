// Stand-ins for the outside services that need no network and no account. Each writes every call it gets to a
// `CallJournal` of its own: "design", "report", "cloud", "attribution" and "social".
#pragma once

#include "services/outside/OutsideServices.h"

#include <memory>

namespace quietus {

std::unique_ptr<IDesignAnalytics> MakeLocalDesignAnalytics();
std::unique_ptr<IReportAnalytics> MakeLocalReportAnalytics();
std::unique_ptr<ICloudAnalytics> MakeLocalCloudAnalytics();
std::unique_ptr<IAttribution> MakeLocalAttribution();
std::unique_ptr<ISocialService> MakeLocalSocialService();

} // namespace quietus
