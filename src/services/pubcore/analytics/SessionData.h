// The document that is posted to the publisher's web API at the end of a session. Field names are its JSON keys.
#pragma once

#include "platform/content/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quietus::pubcore {

// Written as null when absent.
using OptionalText = std::optional<std::string>;

enum class LevelStatus { START, PAUSE, UNPAUSE, WIN, LOSE };

struct GameData {
    int level = 0;
    std::string data = "{}"; // JSON text
    LevelStatus status = LevelStatus::START;
    int playtime = 0; // milliseconds
};

// Levels as stretches of play, split where the game went to the background.
struct LevelsData {
    int nb_start = 0;
    int nb_pause = 0;
    int nb_unpause = 0;
    int nb_win = 0;
    int nb_lose = 0;
    std::vector<GameData> levels;
};

struct CustomEvent {
    std::string key;
    int value = 0;
};

struct AdData {
    double revenue = 0.;
    std::string country_code;
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
};

struct AttributionData {
    bool is_init = false;
    OptionalText advertising_id;
    OptionalText ad_network;
    OptionalText campaign_id;
    OptionalText campaign_name;
    OptionalText site_id;
    OptionalText referrer;
    OptionalText deferred_deeplink_url;
    bool clicked_attribution_link = false;
    bool is_first_session = false;
};

struct SessionData {
    std::string key;
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int consent_flow_status = 0;
    LevelsData levelsData;
    int nb_start = 0; // games started and not finished
    int nb_win = 0;
    int nb_lose = 0;
    int playtime = 0;  // milliseconds of game time
    int time_load = 0; // these three are unscaled seconds of the whole run
    int time_no_ads = 0;
    int time_ads = 0;
    int fps = 0;
    int fps_no_ads = 0;
    int fps_ads = 0;
    std::string app_tracking_status;
    OptionalText push_notif_status;
    AttributionData attribution;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    std::string subplatform = "Google";
    std::map<std::string, int> events;
    std::vector<CustomEvent> customEvents;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
    std::vector<AdData> ads_inapp;
};

struct AppData {
    std::string device_key;
    int device_platform = 0;
    std::string device_advertising_id;
    std::string device_model;
    std::string device_os_version;
    int device_memory_size = 0; // megabytes
    int device_processor_count = 0;
    int device_processor_frequency = 0; // megahertz
    std::string device_processor_type;
    std::string game_key;
    std::string game_version;
    std::string game_ab_testing;
    std::string sdk_version;
    std::optional<SessionData> session;
};

Json ToJson(const SessionData& session);
Json ToJson(const AppData& app);

} // namespace quietus::pubcore
