/*
 * Fills each service slot with its local implementation at construction, hands out one shared
 * instance through Statics, and reduces a key to a fixed mask for logs.
 */
#include "services/outside/OutsideServices.h"

#include "platform/object/Statics.h"
#include "services/local/LocalServices.h"

namespace quietus {

OutsideServices::OutsideServices()
    : design(MakeLocalDesignAnalytics()),
      report(MakeLocalReportAnalytics()),
      cloud(MakeLocalCloudAnalytics()),
      attribution(MakeLocalAttribution()),
      social(MakeLocalSocialService()) {}

OutsideServices& OutsideServices::Get() {
    return Statics::Get<OutsideServices>();
}

std::string MaskedKey(std::string_view key) {
    return key.empty() ? "" : "****";
}

} // namespace quietus
