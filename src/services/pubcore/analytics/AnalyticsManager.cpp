/*
 * Builds one session record at a time, fills it with games, level stretches, play times and frame
 * rates, and posts it when the app pauses or quits. OnStart collects the device facts and opens
 * the first session; a resume opens the next. A game's record ends with its session, while a
 * running level is carried over into the next one as a new stretch. GetSession creates the record
 * on demand, so an event outside a session opens one.
 */
#include "services/pubcore/analytics/AnalyticsManager.h"

#include "platform/device/Device.h"
#include "platform/object/Log.h"
#include "platform/time/Time.h"
#include "services/outside/OutsideServices.h"
#include "services/pubcore/Capitals.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"
#include "services/pubcore/analytics/RequestManager.h"
#include "services/pubcore/attribution/AttributionManager.h"

#include <cmath>
#include <random>

namespace quietus::pubcore {
namespace {

// A version 4 UUID. It is not drawn from the game's random source, whose seed many players might share.
std::string NewSessionKey() {
    std::random_device entropy;
    const auto group = [&] { return entropy() & 0xFFFFU; };
    // The fixed 4 leaves twelve random bits in its group. In the next, 14 random bits under 0x8000
    // give a first digit from 8 to b: 0xFFFF becomes 0x3FFF and then 0xBFFF.
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", group(), group(), group(),
                       group() >> 4U, 0x8000U | (group() >> 2U), group(), group(), group());
}

} // namespace

float AnalyticsManager::FrameBucket::Rate() const {
    // An empty bucket has a rate of 0 instead of a division by zero; 119 frames in 2 seconds give
    // 59.5, rounded to 60.
    return seconds > 0. ? static_cast<float>(std::nearbyint(static_cast<double>(frames) / seconds)) : 0.f;
}

int AnalyticsManager::FrameBucket::WholeSeconds() const {
    return static_cast<int>(std::nearbyint(seconds));
}

void AnalyticsManager::OnCreate() {
    VtManager().analyticsManager = this;
}

void AnalyticsManager::OnStart() {
    const DeviceFacts& device = Device::Facts();
    _appData.device_key = RequestManager::GetDeviceKey();
    _appData.device_platform = RequestManager::GetDevicePlatform();
    _appData.device_advertising_id = RequestManager::GetAdvertisingId();
    _appData.device_model = device.model;
    _appData.device_os_version = device.operatingSystem;
    _appData.device_memory_size = device.memoryMegabytes;
    _appData.device_processor_count = device.processorCount;
    _appData.device_processor_frequency = device.processorMegahertz;
    _appData.device_processor_type = device.processorType;
    _appData.game_key = RequestManager::GetGameKey();
    _appData.game_version = RequestManager::GetGameVersion();
    _appData.game_ab_testing = RequestManager::GetGameAbTesting();
    _appData.sdk_version = VTConfig::VERSION;
    SessionStart();
    // Until this is set, a resume opens no session and a pause sends none.
    _onStart = true;
}

void AnalyticsManager::OnFrame() {
    FrameBucket& playing = VtManager().adsManager->IsInterstitialOrRewardedVisible() ? _withAds : _withoutAds;
    // The first TIME_LOAD_NB frames count as loading even if an ad is visible; later ones are
    // split by ad.
    FrameBucket& bucket = _loading.frames < TIME_LOAD_NB ? _loading : playing;
    bucket.seconds += Time::UnscaledDeltaTime();
    ++bucket.frames;
}

void AnalyticsManager::OnApplicationPause() {
    SessionEnd();
}

void AnalyticsManager::OnApplicationResume() {
    if (_onStart) {
        SessionStart();
    }
}

void AnalyticsManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    SessionEnd();
}

SessionData& AnalyticsManager::GetSession() {
    if (!_appData.session) {
        SessionData& session = _appData.session.emplace();
        // This holds the start time, from which GetPlaytime takes the length.
        _sessionPlaytime = Time::Now();
        session.key = NewSessionKey();
        session.bundleID = Device::App().identifier;
        session.mmp = Config().MmpAttribution ? InCapitals(OutsideServices::Get().attribution->Name()) : "";
        session.mediation = InCapitals(VtManager().adsManager->Mediation().Name());
        session.installerName = Device::App().installer;
    }
    // Refreshed on each call, so attribution data that arrives after the session was opened still
    // gets in.
    _appData.session->attribution = VtManager().mmpManager->attributionManager->attributionData;
    return *_appData.session;
}

void AnalyticsManager::SessionStart() {
    LevelsData& stretches = GetSession().levelsData;
    DebugSession();
    if (_runningLevel) {
        // The level clock restarts, so the time spent in the background counts toward no stretch.
        _levelPlaytime = Time::Now();
        stretches.levels.push_back({.level = *_runningLevel, .status = LevelStatus::UNPAUSE});
        ++stretches.nb_unpause;
    }
}

void AnalyticsManager::SessionEnd() {
    // A quit that follows a pause finds no session and sends nothing.
    if (!_onStart || !_appData.session) {
        return;
    }
    SessionData& session = GetSession();
    _appData.device_advertising_id = RequestManager::GetAdvertisingId();
    WriteTotals(session);
    StopGameClock();
    if (_runningLevel) {
        session.levelsData.levels.push_back(
            {.level = *_runningLevel, .status = LevelStatus::PAUSE, .playtime = GetPlaytime(_levelPlaytime)});
        ++session.levelsData.nb_pause;
    }
    VtManager().requestManager->SendPost(GetUrlEmpty("session"), GetAppJson());
    DebugSession();
    _appData.session.reset();
}

void AnalyticsManager::WriteTotals(SessionData& session) const {
    session.is_first = VtManager().IsFirstTimeAppLaunched();
    session.playtime = GetPlaytime(_sessionPlaytime);
    session.time_load = _loading.WholeSeconds();
    session.time_ads = _withAds.WholeSeconds();
    session.time_no_ads = _withoutAds.WholeSeconds();
    session.fps = static_cast<int>(GetFps());
    session.fps_ads = static_cast<int>(GetFpsAds());
    session.fps_no_ads = static_cast<int>(GetFpsNoAds());
    session.app_tracking_status = AdsManager::GetAppTrackingStatus();
}

GameData* AnalyticsManager::StopGameClock() {
    if (!std::exchange(_isGameRunning, false)) {
        return nullptr;
    }
    // A running game is the last one in the session, which holds because the clock is stopped
    // before another is added or the session is dropped.
    GameData& game = GetSession().games.back();
    game.playtime = GetPlaytime(_gamePlaytime);
    return &game;
}

void AnalyticsManager::OnGameStarted(int level) {
    // A game left unfinished gets its playtime before the new one is added behind it.
    StopGameClock();
    SessionData& session = GetSession();
    _gamePlaytime = _levelPlaytime = Time::Now();

    _isGameRunning = true;
    session.games.push_back({.level = level});
    ++session.nb_start;

    _runningLevel = level;
    session.levelsData.levels.push_back({.level = level});
    ++session.levelsData.nb_start;
    DebugSession();
}

void AnalyticsManager::OnGameFinished(bool win, const std::string& data) {
    SessionData& session = GetSession();
    const LevelStatus status = win ? LevelStatus::WIN : LevelStatus::LOSE;
    // After a pause the game's record has gone with its session, so just the level gets the
    // result.
    if (GameData* game = StopGameClock()) {
        game->data = data;
        game->status = status;
        // Here nb_start counts games still without a result: after three starts and one win it is
        // 2, with nb_win at 1. The level counter keeps its starts.
        --session.nb_start;
        ++(win ? session.nb_win : session.nb_lose);
    }
    if (const std::optional<int> level = std::exchange(_runningLevel, std::nullopt)) {
        LevelsData& stretches = session.levelsData;
        // The time is that of the last stretch alone: 20 seconds, a pause and 10 more seconds give
        // 20000 under PAUSE and 10000 here.
        stretches.levels.push_back({*level, data, status, GetPlaytime(_levelPlaytime)});
        ++(win ? stretches.nb_win : stretches.nb_lose);
    }
    DebugSession();
}

std::string AnalyticsManager::GetUrlEmpty(const std::string& action) {
    return RequestManager::GetUrlEmpty("analytics/" + action);
}

int AnalyticsManager::GetPlaytime(double since) {
    // Seconds become whole milliseconds with the rest cut off: 1.2345 becomes 1234.
    return static_cast<int>((Time::Now() - since) * 1000.);
}

float AnalyticsManager::GetFps() const {
    // Loading frames are left out, and the rest are pooled before dividing: 600 in 10 seconds
    // without ads and 100 in 5 with them give 47, not 40, the average of 60 and 20.
    return FrameBucket{_withAds.seconds + _withoutAds.seconds, _withAds.frames + _withoutAds.frames}.Rate();
}

void AnalyticsManager::DebugSession() {
    if constexpr (SHOW_DEBUG) {
        Log::Info("DebugSession {}", GetSessionJson());
    }
}

} // namespace quietus::pubcore
