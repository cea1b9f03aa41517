#pragma once

#include "services/pubcore/BaseManager.h"
#include "services/pubcore/analytics/SessionData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quietus::pubcore {

// Keeps the publisher's analytics session: levels, ads, custom events and frame rates. Going to the background or
// quitting closes the session and posts it; coming back opens the next.
class AnalyticsManager final : public BaseManager {
public:
    static constexpr bool SHOW_DEBUG = false;
    static constexpr int TIME_LOAD_NB = 10; // the first frames, which count as loading

    void OnGameStarted(int level);
    void OnGameFinished(bool win, const std::string& data);

    // Adds to a counter.
    void AddEvent(const std::string& key, int amount) { GetSession().events[key] += amount; }
    // Appends an entry.
    void AddCustomEvent(const std::string& key, int amount) { GetSession().customEvents.push_back({key, amount}); }

    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }
    void InappAdShow() { AddEvent("inapp_show", 1); }
    void InappAdClick() { AddEvent("inapp_click", 1); }

    void AddInterstitialAdData(const AdData& ad) { GetSession().ads_interstitial.push_back(ad); }
    void AddRewardedAdData(const AdData& ad) { GetSession().ads_rewarded.push_back(ad); }
    void AddBannerAdData(const AdData& ad) { GetSession().ads_banner.push_back(ad); }
    void AddInappAdAdData(const AdData& ad) { GetSession().ads_inapp.push_back(ad); }

    // Opens one if none is open.
    SessionData& GetSession();
    std::string GetAppJson() const { return ToJson(_appData).Dump(); }
    std::string GetSessionJson() { return ToJson(GetSession()).Dump(); }
    static std::string GetUrlEmpty(const std::string& action);

    // Milliseconds of game time since that moment.
    static int GetPlaytime(double since);
    // Whole frames a second, over the run so far.
    float GetFps() const;
    float GetFpsNoAds() const { return _withoutAds.Rate(); }
    float GetFpsAds() const { return _withAds.Rate(); }

private:
    // Frame time leaves out time in the background, so none of that reaches a bucket.
    struct FrameBucket {
        double seconds = 0.; // unscaled
        std::int64_t frames = 0;

        float Rate() const;
        int WholeSeconds() const;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;
    void OnApplicationQuit() override;

    void SessionStart();
    void SessionEnd();
    void WriteTotals(SessionData& session) const;
    // Writes the running game's play time; null when none runs.
    GameData* StopGameClock();
    void DebugSession();

    AppData _appData;
    bool _onStart = false;

    bool _isGameRunning = false;      // the session's last game; forgotten with the session
    std::optional<int> _runningLevel; // outlasts the session
    // The game times at which they began.
    double _gamePlaytime = 0.;
    double _levelPlaytime = 0.;
    double _sessionPlaytime = 0.;

    FrameBucket _loading;
    FrameBucket _withoutAds;
    FrameBucket _withAds;
};

} // namespace quietus::pubcore
