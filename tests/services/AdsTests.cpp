/*
 * Follows ad requests from the game's call to the ad on the screen and back, with a local
 * mediation whose supply the tests can set to fill, come up empty or fail. Most requests go
 * through ADSManager, some straight to the publisher's manager, and the last tests build single
 * providers themselves. Callbacks append their words to one string, so a single comparison shows
 * which ran, how often and in what order. Restart stands for a new launch, across which grants,
 * switches and unreported revenue must last.
 */
#include "flow/progress/GameStates.h"
#include "platform/content/Content.h"
#include "platform/time/Time.h"
#include "platform/ui/controls/Button.h"
#include "services/ServicesTest.h"
#include "services/ads/ADSDebugger.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "services/ads/MediationADS.h"
#include "services/house/LocalAdMediation.h"
#include "services/integration/AppsSettings.h"
#include "services/integration/Exceptions.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/ads/AdsManager.h"
#include "services/simulator/ADSSimulator.h"

namespace quietus {
namespace {

using apps::AdsConstants;
using apps::ADSManager;

class Ads : public ServicesTest {
protected:
    std::string heard;

    void SetUp() override {
        ServicesTest::SetUp();
        RunFrames(3);
    }

    // Keeps the pointer and not a copy of the text, so the word must outlive the callback, as a
    // literal does. Words that another may follow end in a space.
    Callback<> Note(const char* word) {
        return {this, [this, word] { heard += word; }};
    }
    bool ShowVideo(const std::string& placement = AdsConstants::ReviveReward) {
        return ADSManager::ShowRewardedVideo(placement, Note("rewarded "), Note("closed"), Note("failed "));
    }
    bool ShowInterstitial(int level = -1) {
        return ADSManager::AutoShowInterstitial(AdsConstants::InterlevelsInter_WIN, level, Note("closed"),
                                                Note("failed "));
    }
    static void Supply(AdSupply supply) { Scenes::FindFirst<LocalAdMediation>()->SetSupply(supply); }
};

TEST_F(Ads, EveryEndingReleasesTheCallerExactlyOnce) {
    struct Case {
        bool isVideo;
        AdSupply supply;
        const char* button;
        bool accepted;
        const char* heard;
    };
    // A video closed early reports failed and then closed, while one with an empty supply is
    // refused with no callback at all. An interstitial is accepted and reports closed in all four
    // cases, so its caller can go on from that alone.
    const Case cases[] = {{true, AdSupply::Fill, "AdContinue", true, "rewarded closed"},
                          {true, AdSupply::Fill, "AdClose", true, "failed closed"},
                          {true, AdSupply::Empty, nullptr, false, ""},
                          {true, AdSupply::Fail, nullptr, true, "failed closed"},
                          {false, AdSupply::Fill, "AdContinue", true, "closed"},
                          {false, AdSupply::Fill, "AdClose", true, "closed"},
                          {false, AdSupply::Empty, nullptr, true, "closed"},
                          {false, AdSupply::Fail, nullptr, true, "closed"}};
    // A scale other than 1 tells an ad that puts back the value it found from one that merely sets
    // the normal speed.
    Time::SetScale(3.f);
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Supply(test.supply);
        // Outlasts the wait between interstitials, which the pacing test below finds to end
        // between 19 and 20.5 seconds after an ad is closed. A shorter pause could let pacing, and
        // not the supply, decide the case.
        RunSeconds(21.f);
        heard.clear();

        EXPECT_EQ(test.isVideo ? ShowVideo() : ShowInterstitial(), test.accepted);
        if (test.button) {
            ASSERT_TRUE(RunUntil([&] { return Shown(test.button) && Time::Scale() == 0.f; }));
            EXPECT_EQ(heard, "");
            Tap(test.button);
        }
        RunSeconds(6.f);
        EXPECT_EQ(heard, test.heard);
        EXPECT_EQ(Time::Scale(), 3.f);
        EXPECT_FALSE(Shown("AdCard"));
    }
}

TEST_F(Ads, ASecondRequestDoesNotStealTheFirstOnesReward) {
    ASSERT_TRUE(ShowVideo());
    EXPECT_FALSE(
        Publisher().adsManager->ShowRewarded({this, [this](bool earned) { heard += earned ? "yes " : "no "; }}));
    // By now the reward is earned, so AdClose, which fails a video that has only just appeared,
    // merely closes this one. The "no" of the refused request comes first because it was answered
    // while the first video was still up.
    RunSeconds(6.f);
    Tap("AdClose");
    EXPECT_EQ(heard, "no rewarded closed");
}

TEST_F(Ads, ADelayedInterstitialThatFailsTakesItsOverlayAway) {
    Supply(AdSupply::Fail);
    // The delay is 1 second: at 0.5 the overlay is up and waiting, at 1.5 the ad has failed and
    // the overlay must be gone.
    ASSERT_TRUE(Publisher().adsManager->ShowInterstitial(Note("closed"), 1.f, true));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown("Interstitial"));
    RunSeconds(1.f);
    EXPECT_FALSE(Shown("Interstitial"));
    EXPECT_EQ(heard, "closed");
}

TEST_F(Ads, AnAdKeepsTouchesAndKeysFromTheGame) {
    Spawn(R"({"name": "Under", "Canvas": {}, "Button": {}})")->GetComponent<Button>()->OnClick.Connect(Note("tapped"));
    ShowVideo();
    Input::PostKeyDown(Key::Escape);
    Input::PostPointerDown({2.f, 400.f});
    Input::PostPointerUp({2.f, 400.f});
    RunFrames();
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    RunFrames(2);
    EXPECT_EQ(heard, "");
}

TEST_F(Ads, InterstitialsArePacedWithALongerWaitOnTheFirstLaunch) {
    pubcore::AdsManager& ads = *Publisher().adsManager;
    ads.useCustomFirstInterDelayOverride = pubcore::BooleanOverride::True;
    ads.customFirstInterDelayOverride = 40.f;
    ads.ResetInterstitialDelay();

    RunSeconds(39.5f);
    // Half a second short of the 40: the request is accepted and closed at once, with no ad shown.
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_EQ(heard, "closed");
    // 39.5 + 12.7 = 52.2 seconds since the reset, past the 40, so the next request shows an ad and
    // reports it along with its level.
    RunSeconds(12.7f);
    EXPECT_THAT(CallsDuring("design", [&] { ShowInterstitial(7); }),
                ElementsAre("ad Show Interstitial standard interlevel_add_win", "design ad:interlevel_add_win:Started",
                            "design ADS:time:12", "design ADS:AdLevel:7"));
    Tap("AdClose");

    // After an ad a shorter wait applies, not yet over at 19 seconds but over by 20.5.
    RunSeconds(19.f);
    EXPECT_FALSE(ads.IsInterstitialAdReady());
    RunSeconds(1.5f);
    EXPECT_TRUE(ads.IsInterstitialAdReady());
}

TEST_F(Ads, TheNoAdsGrantOutlastsTheLaunchAndSparesRewardedVideos) {
    EXPECT_TRUE(ADSManager::DisplayBanner());
    EXPECT_TRUE(Shown("HouseBanner") && Shown("Strip"));
    ADSManager::BuyNoAds();
    // The first pass checks the launch in which the grant was bought, the second the launch after
    // it. An interstitial is refused outright here, unlike one that is only too early.
    for (int launch = 0; launch < 2; ++launch, Restart()) {
        EXPECT_FALSE(ADSManager::DisplayBanner());
        EXPECT_FALSE(Shown("HouseBanner") || Shown("Banner") || Shown("Strip"));
        EXPECT_FALSE(ShowInterstitial());
        EXPECT_TRUE(ADSManager::IsEnableRewardedVideo());
    }
}

TEST_F(Ads, TheMissionSwitchSilencesForcedAdsUntilItIsCleared) {
    ADSManager::SetDisabledAdsThisMission(true);
    Restart();
    EXPECT_FALSE(ADSManager::DisplayBanner() || ADSManager::IsInterstitialAvailable());
    // Clearing the switch takes effect at once, with no further restart.
    ADSManager::SetDisabledAdsThisMission(false);
    EXPECT_TRUE(ADSManager::DisplayBanner() && ADSManager::IsInterstitialAvailable());
}

TEST_F(Ads, GrantsAreStoredWithoutAProvider) {
    // The integration as a whole still starts; only ads are left without a provider, and requests
    // for them return false.
    Restart([] { Content::Load<apps::AppsSettings>("services/AppsSettings")->IntegrateADS = false; });
    EXPECT_TRUE(apps::AppsIntegration::IsInited());
    EXPECT_FALSE(ADSManager::IsInited() || ShowVideo() || ADSManager::ShowInterstitial(""));
    EXPECT_THROW(ShowVideo(""), apps::ArgumentEmptryOrNullException);

    ADSManager::RestoreVip(false);
    EXPECT_TRUE(ADSManager::IsVip() && apps::AppsIntegration::RemoveADS());
    ADSManager::SwitchAds();
    Restart();
    // After SwitchAds and a relaunch the no-ads grant is there and the VIP one is not, and the
    // publisher's manager agrees that no ads are to show.
    EXPECT_TRUE(ADSManager::IsNoAds());
    EXPECT_FALSE(ADSManager::IsVip() || Publisher().adsManager->IsAdsShow());
}

TEST_F(Ads, FreeRewardsPayAtOnceButOnlyWhenAVideoIsReady) {
    GameStates::Get().IsRewardsFree = true;
    // False although the reward is paid: no ad starts, and neither closed nor failed follows. The
    // return value alone does not tell a caller whether there was a reward.
    EXPECT_FALSE(ShowVideo());
    Supply(AdSupply::Empty);
    EXPECT_FALSE(ShowVideo());
    EXPECT_EQ(heard, "rewarded ");
}

TEST_F(Ads, RevenueTooSmallToReportIsCarriedIntoALaterLaunch) {
    // With the launch in SetUp this makes 0.00008, still too little to report. The third launch
    // brings the sum to 0.00012, which goes out as one event, and the fourth begins again from
    // 0.00004.
    Restart(); // each launch's banner earns 0.00004
    EXPECT_THAT(Calls("cloud"), Not(Contains(HasSubstr("ad_impression"))));
    EXPECT_THAT(CallsDuring("cloud", [&] { Restart(); }),
                Contains(testing::MatchesRegex(R"(event ad_impression ."ad_platform":"house","ad_source":"House",)"
                                               R"("ad_unit_name":"house-banner","ad_format":"BANNER",)"
                                               R"("value":0.00012[0-9]*,"currency":"USD".)")));
    EXPECT_THAT(CallsDuring("cloud", [&] { Restart(); }), Not(Contains(HasSubstr("ad_impression"))));
}

TEST_F(Ads, TheMediationProviderPaysWithoutReportingAnything) {
    apps::MediationADS provider(true, true, true);
    const auto watch = [&] {
        ASSERT_TRUE(provider.ShowRewardedVideo("ads_spin", Note("rewarded "), Note("closed"), Note("failed ")));
        RunSeconds(6.f);
        Tap("AdContinue");
    };
    EXPECT_THAT(CallsDuring("design", watch), IsEmpty());
    EXPECT_EQ(heard, "rewarded closed");
}

TEST_F(Ads, TheLoggingProviderNotesWhatItIsAskedButNeitherItsKeyNorSwitchedOffKinds) {
    apps::ADSDebugger provider("debugging-secret", /*isDebuging=*/true);
    // Only videos are switched on. The interstitial is still accepted and its placement kept, but
    // it leaves no line in the log. Neither request runs a callback, even though the log calls the
    // video completed.
    provider.SetUseRewardedVideo(true);
    EXPECT_TRUE(provider.ShowRewardedVideo("ads_spin", Note("rewarded"), Note("closed"), Note("failed")));
    EXPECT_TRUE(provider.ShowInterstitial("interlevel_add_win", Note("closed"), Note("failed")));
    RunFrames();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(provider.AdPlacement(), "interlevel_add_win");

    const std::string log = WholeLog();
    EXPECT_THAT(log, HasSubstr("The ADS is intialized with key: "));
    EXPECT_THAT(log, HasSubstr("Show RewardsVideo ad."));
    EXPECT_THAT(log, HasSubstr("RewardsVideo ad is completed."));
    EXPECT_THAT(log, Not(HasSubstr("Show Interstitial ad.")));
    EXPECT_THAT(log, Not(HasSubstr("debugging-secret")));
}

TEST_F(Ads, TheSimulatorPaysOnCompletedAndSurvivesALostBanner) {
    apps::ADSSimulator simulator("secret-key", true, true, true);
    EXPECT_THAT(WholeLog(), Not(HasSubstr("secret-key")));
    // The banner is destroyed first, so showing and hiding it must both cope with its absence.
    simulator.DestroyBanner();
    simulator.DisplayBanner();
    simulator.HideBanner();

    ASSERT_TRUE(simulator.ShowRewardedVideo("ads_spin", Note("rewarded"), Note("closed"), Note("failed")));
    EXPECT_FALSE(simulator.IsRewardedVideoAvailable());
    RunFrames();
    // This tap ends the video: it pays the reward with no closed after it, reports the placement
    // as watched and makes a video available again.
    Input::PostPointerDown({290.f, 925.f});
    Input::PostPointerUp({290.f, 925.f});
    RunFrames(3);
    EXPECT_EQ(heard, "rewarded");
    EXPECT_EQ(Calls("design").back(), "design ad:ads_spin:Watched");
    EXPECT_TRUE(simulator.IsRewardedVideoAvailable());
}

} // namespace
} // namespace quietus
