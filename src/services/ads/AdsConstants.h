#pragma once

namespace quietus::apps {

// The places in the game at which an ad is shown, by the names that analytics know them under.
struct AdsConstants {
    // Interstitials are shown from this global level on.
    static constexpr int AdsStartLevel = 4;

    // Interstitials.
    static constexpr const char* InterlevelsInter_WIN = "interlevel_add_win";
    static constexpr const char* InterlevelsInter_LOSE = "interlevel_add_lose";
    static constexpr const char* IngameInter = "ingame_add";

    // Rewarded videos.
    static constexpr const char* MoneyButtonInShop = "money_button_in_shop";
    static constexpr const char* DublicateRewardsOnWin = "win_dublicate_rewards";
    static constexpr const char* ReviveReward = "revive_reward";
    static constexpr const char* AbilityByReward = "ability_by_reward";
    static constexpr const char* OpenBoxByReward = "open_box_by_reward";
    static constexpr const char* ReduceBoxTimerByReward = "reduce_box_timer_by_reward";
    static constexpr const char* AdsSpin = "ads_spin";
    static constexpr const char* DiamondBox = "get_diamondsbox_by_reward";
    static constexpr const char* MoneyBox = "get_moneybox_by_reward";
    static constexpr const char* FreePack = "FreePackPanel";
};

} // namespace quietus::apps
