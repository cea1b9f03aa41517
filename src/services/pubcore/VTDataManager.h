/*
 * Puts typed accessors over ADataManager so that the rest of the library need not know the
 * preference keys. The accessors keep no copy in memory, so each read goes to the store and sees
 * the latest write.
 */
#pragma once

#include "services/pubcore/ADataManager.h"
#include "services/pubcore/BaseManager.h"

#include <map>
#include <span>
#include <string>

namespace quietus::pubcore {

// The library's saved values. When a counter first reaches one of its milestones, attribution and cloud analytics are
// told, once an installation.
class VTDataManager final : public BaseManager {
public:
    // These names are part of the saved data: changing one orphans the values players already
    // have.
    static constexpr const char* PLAYER_LAUNCH_COUNT = "VT_PLAYER_LAUNCH_COUNT";
    static constexpr const char* PLAYER_GAME_COUNT = "VT_PLAYER_GAME_COUNT";
    static constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr const char* ADSSHOW = "ADSSHOW";
    static constexpr const char* AB_PLAYER_SAMPLE = "VT_PLAYER_SAMPLE";
    static constexpr const char* DUSKFEN_REVENUE = "DUSKFEN_REVENUE";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr const char* TIMESTAMP = "TIMESTAMP";
    static constexpr const char* DEBUG_OPENED = "DEBUG_OPENED";
    // A prefix and not a whole key: the event's name is appended to it.
    static constexpr const char* MMP_EVENT = "MMP_EVENT_";

    // One step ahead of the default manager order, so this manager is registered with the root
    // before managers of that order are created.
    int ExecutionOrder() const override { return kResourcesOrder; }

    // Unix time, and the seconds since the first launch.
    int GetTimestamp() const;
    // With 1000 stored and a clock at 1060 this gives 60. It relies on OnCreate having stored the
    // first time, since a missing one reads as 0.
    int GetDiffTimestamp() const { return GetTimestamp() - ADataManager::GetInt(TIMESTAMP); }

    int GetPlayerLaunchCount() const { return ADataManager::GetInt(PLAYER_LAUNCH_COUNT); }
    void SetPlayerLaunchCount(int count) { ADataManager::SetInt(PLAYER_LAUNCH_COUNT, count); }
    void IncrementPlayerLaunchCount();
    int GetPlayerGameCount() const { return ADataManager::GetInt(PLAYER_GAME_COUNT); }
    void SetPlayerGameCount(int count) { ADataManager::SetInt(PLAYER_GAME_COUNT, count); }
    void IncrementPlayerGameCount();

    std::string GetAdvertisingId() const { return ADataManager::GetString(ADVERTISING_ID); }
    void SetAdvertisingId(const std::string& id) { ADataManager::SetString(ADVERTISING_ID, id); }

    std::string GetPlayerSample() const { return ADataManager::GetString(AB_PLAYER_SAMPLE); }
    void SetPlayerSample(const std::string& sample) { ADataManager::SetString(AB_PLAYER_SAMPLE, sample); }
    // Tells a missing sample from a stored empty one, which GetPlayerSample returns alike.
    bool HasPlayerSample() const { return ADataManager::HasKey(AB_PLAYER_SAMPLE); }
    void DeletePlayerSample() { ADataManager::DeleteKey(AB_PLAYER_SAMPLE); }

    // A missing value reads as true, so ads stay on until BuyAdsShow stores false.
    bool GetAdsShow() const { return ADataManager::GetBool(ADSSHOW, true); }
    void BuyAdsShow() { ADataManager::SetBool(ADSSHOW, false); }

    // Ad revenues too small to report yet. An unreadable record reads as empty.
    std::map<std::string, double> GetDuskFenRevenue() const;
    // Replaces the whole record, so a caller changing one entry must pass the others back as well.
    void SetDuskFenRevenue(const std::map<std::string, double>& revenues);

    // The "EN" fallback is not saved, so HasLanguage stays false until SetLanguage is called.
    std::string GetLanguage() const { return ADataManager::GetString(LANGUAGE, "EN"); }
    void SetLanguage(const std::string& code) { ADataManager::SetString(LANGUAGE, code); }
    bool HasLanguage() const { return ADataManager::HasKey(LANGUAGE); }

    bool GetDebugWindowOpened() const { return ADataManager::GetBool(DEBUG_OPENED); }
    void SetDebugWindowOpened(bool opened) { ADataManager::SetBool(DEBUG_OPENED, opened); }

    int GetInterstitialsNb() const { return ADataManager::GetInt(INTERSTITIALS_NB); }
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const { return ADataManager::GetInt(REWARDEDS_NB); }
    void IncrementRewardedsNb();
    void IncrementLevelPlayed(int level, bool win);

    // The name is the value followed by endString, and it also keys the sent mark. Changing an
    // ending would let events already sent go out again.
    void CheckMmpEvent(int value, std::span<const int> milestones, const std::string& endString);
    // An event never marked reads as false, which means unsent.
    bool IsMmpEventSent(const std::string& name) const { return ADataManager::GetBool(MMP_EVENT + name); }
    void SetMmpEventSent(const std::string& name) { ADataManager::SetBool(MMP_EVENT + name, true); }

private:
    void OnCreate() override;
};

} // namespace quietus::pubcore
