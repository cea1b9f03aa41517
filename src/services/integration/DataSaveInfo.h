#pragma once

namespace quietus::apps {

struct DataSaveInfo {
    // The save file of the ad switches and the indicators.
    static constexpr const char* FileName = "AppsIntegration";
};

} // namespace quietus::apps
