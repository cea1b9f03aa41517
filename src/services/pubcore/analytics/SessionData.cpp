/*
 * Builds the JSON tree of a session, and of the app record that can hold one. The two public
 * converters at the end list the top-level keys and call the small converters above them, chosen
 * by argument type, for nested records, lists and optional texts. Keys are written out by hand, so
 * a field added to a struct is not posted until it is also listed here, and a renamed field keeps
 * its old key until the text is changed too.
 */
#include "services/pubcore/analytics/SessionData.h"

#include "platform/object/EnumNames.h"

namespace quietus::pubcore {
namespace {

// Absent and empty stay distinct: no value gives null, while a present but empty text gives "".
Json ToJson(const OptionalText& text) {
    return text ? Json(*text) : Json();
}

// The map yields each key once and in ascending order, so "banner_show" 2 and "interstitial_show"
// 1 become {"banner_show": 2, "interstitial_show": 1}. No counters give an empty object.
Json ToJson(const std::map<std::string, int>& counters) {
    Json::Members members;
    for (const auto& [key, count] : counters) {
        members.push_back({key, count});
    }
    return Json::MakeObject(std::move(members));
}

Json ToJson(const GameData& game) {
    // data already holds JSON text but goes in as a string, so the default arrives as the string
    // "{}" and not as an object; a reader has to parse it a second time. The status is sent by its
    // enumerator's name, which makes those names part of the posted format.
    return Json::MakeObject(
        {{"level", game.level}, {"data", game.data}, {"status", EnumName(game.status)}, {"playtime", game.playtime}});
}

// Entries stay separate here: the same key added twice gives two objects, where the counters would
// give one sum.
Json ToJson(const CustomEvent& event) {
    return Json::MakeObject({{"key", event.key}, {"value", event.value}});
}

Json ToJson(const AdData& ad) {
    // The revenue is narrowed to float, which keeps about seven significant digits: 0.123456789
    // becomes roughly 0.12345679. The currency is null for every ad, as AdData has no field for
    // it.
    return Json::MakeObject({{"revenue", static_cast<float>(ad.revenue)},
                             {"country_code", ad.country_code},
                             {"currency", nullptr},
                             {"network_name", ad.network_name},
                             {"ad_unit_id", ad.ad_unit_id},
                             {"network_placement", ad.network_placement},
                             {"placement", ad.placement},
                             {"creative_id", ad.creative_id}});
}

// Before any attribution answer has come, is_init is false, the seven texts are null and both
// flags are false. A reader needs is_init to tell that state from an answer that held none of the
// values.
Json ToJson(const AttributionData& install) {
    return Json::MakeObject({{"is_init", install.is_init},
                             {"advertising_id", ToJson(install.advertising_id)},
                             {"ad_network", ToJson(install.ad_network)},
                             {"campaign_id", ToJson(install.campaign_id)},
                             {"campaign_name", ToJson(install.campaign_name)},
                             {"site_id", ToJson(install.site_id)},
                             {"referrer", ToJson(install.referrer)},
                             {"deferred_deeplink_url", ToJson(install.deferred_deeplink_url)},
                             {"clicked_attribution_link", install.clicked_attribution_link},
                             {"is_first_session", install.is_first_session}});
}

// The converter for Record has to be declared above this template: argument-dependent lookup does
// not reach into the unnamed namespace, so one added further down would not be found.
template <class Record>
Json ListToJson(const std::vector<Record>& records) {
    // Starts as an array and not as a default Json, which is null, so an empty list is still
    // written as [].
    Json list = Json::MakeArray();
    for (const Record& record : records) {
        list.Append(ToJson(record));
    }
    return list;
}

Json ToJson(const LevelsData& levels) {
    return Json::MakeObject({{"nb_start", levels.nb_start},
                             {"nb_pause", levels.nb_pause},
                             {"nb_unpause", levels.nb_unpause},
                             {"nb_win", levels.nb_win},
                             {"nb_lose", levels.nb_lose},
                             {"levels", ListToJson(levels.levels)}});
}

} // namespace

// The nb_start, nb_win and nb_lose here are separate from those inside levelsData, which come with
// their own pause counts and list of stretches. The four ad lists share one record format and
// differ only by key.
Json ToJson(const SessionData& session) {
    return Json::MakeObject({{"key", session.key},
                             {"is_first", session.is_first},
                             {"is_consent_flow_shown", session.is_consent_flow_shown},
                             {"consent_flow_status", session.consent_flow_status},
                             {"levelsData", ToJson(session.levelsData)},
                             {"nb_start", session.nb_start},
                             {"nb_win", session.nb_win},
                             {"nb_lose", session.nb_lose},
                             {"playtime", session.playtime},
                             {"time_load", session.time_load},
                             {"time_no_ads", session.time_no_ads},
                             {"time_ads", session.time_ads},
                             {"fps", session.fps},
                             {"fps_no_ads", session.fps_no_ads},
                             {"fps_ads", session.fps_ads},
                             {"app_tracking_status", session.app_tracking_status},
                             {"push_notif_status", ToJson(session.push_notif_status)},
                             {"attribution", ToJson(session.attribution)},
                             {"bundleID", session.bundleID},
                             {"mmp", session.mmp},
                             {"mediation", session.mediation},
                             {"installerName", session.installerName},
                             {"subplatform", session.subplatform},
                             {"events", ToJson(session.events)},
                             {"customEvents", ListToJson(session.customEvents)},
                             {"games", ListToJson(session.games)},
                             {"ads_interstitial", ListToJson(session.ads_interstitial)},
                             {"ads_rewarded", ListToJson(session.ads_rewarded)},
                             {"ads_banner", ListToJson(session.ads_banner)},
                             {"ads_inapp", ListToJson(session.ads_inapp)}});
}

Json ToJson(const AppData& app) {
    // The session is nested as a whole object, or null while the app record holds none.
    return Json::MakeObject({{"device_key", app.device_key},
                             {"device_platform", app.device_platform},
                             {"device_advertising_id", app.device_advertising_id},
                             {"device_model", app.device_model},
                             {"device_os_version", app.device_os_version},
                             {"device_memory_size", app.device_memory_size},
                             {"device_processor_count", app.device_processor_count},
                             {"device_processor_frequency", app.device_processor_frequency},
                             {"device_processor_type", app.device_processor_type},
                             {"game_key", app.game_key},
                             {"game_version", app.game_version},
                             {"game_ab_testing", app.game_ab_testing},
                             {"sdk_version", app.sdk_version},
                             {"session", app.session ? ToJson(*app.session) : Json()}});
}

} // namespace quietus::pubcore
