/*
 * Checks the shop's free claims, videos, waits and daily offers against a clock that the tests set
 * themselves. Each test opens the shop at a chosen date, buys by touch, moves the clock by hours,
 * and compares the wallet or the texts on the cards. The start hours are picked so that waits run
 * across midnight or the end of a year.
 */
#include "economy/offers/OffersResolver.h"
#include "flow/config/Configs.h"
#include "flow/root/ProjectContext.h"
#include "menus/MenuTest.h"
#include "platform/content/Template.h"
#include "services/ads/ADSManager.h"
#include "ui/screens/shop/DiamondOffer.h"
#include "ui/screens/shop/FreeAndAdsWithCooldown.h"
#include "ui/screens/shop/MoneyOffer.h"
#include "ui/screens/shop/PanelShop.h"

namespace quietus {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;

class Shop : public MenuTest {
protected:
    void OpenAt(DateTime date) {
        LaunchMenu({.date = date, .level = kOrdinaryLevel});
        Tap("ShopTab");
    }

    // Moves the game's clock without playing the hours, then gives the screens two frames to take
    // notice.
    void PassHours(double hours) {
        Game().Clock().Advance(TimeSpan::FromHours(hours));
        RunFrames(2);
    }
};

TEST_F(Shop, OneFreeClaimAndTwoVideosThenAWaitThatOutlastsMidnightNewYearAndRelaunch) {
    // An ordinary evening, then the last evening of a year with 365 days and of one with 366.
    for (const DateTime evening : {DateTime(2026, 3, 10, 20), DateTime(2026, 12, 31, 20), DateTime(2028, 12, 31, 20)}) {
        SCOPED_TRACE(evening.ToString());
        OpenAt(evening);
        Tap("FreeMoney/Buy");
        EXPECT_EQ(Money(), 200);
        for (const int total : {400, 600}) {
            Tap("FreeMoney/Buy");
            WatchVideo();
            EXPECT_EQ(Money(), total);
        }
        Tap("FreeMoney/Buy");
        EXPECT_FALSE(IsShown("AdClose"));

        // The wait is 12 hours. From 20:00 these 6 lead to 02:00 on the next day, leaving 6 less
        // the seconds played, hence 05:59. The other 6 end it, and a free claim brings 600 to 800.
        PassHours(6);
        RelaunchIntoMenu();
        Tap("ShopTab");
        EXPECT_THAT(TextsUnder(Find<MoneyOffer>()), Contains(StartsWith("05:59:")));
        PassHours(6);
        Tap("FreeMoney/Buy");
        EXPECT_EQ(Money(), 800);
    }
}

TEST_F(Shop, ACooldownThatEndedLastYearOrLiesImpossiblyFarAheadHasExpired) {
    // The claim is made on 30 December 2026. The first date lies after the wait but in a new year,
    // the second some seven months before the claim, as if the clock had been turned back.
    for (const DateTime later : {DateTime(2027, 1, 2), DateTime(2026, 6, 1)}) {
        OpenAt({2026, 12, 30, 8});
        Tap("FreeDiamonds/Buy");
        ASSERT_FALSE(Find<DiamondOffer>().IsFree());
        Game().Clock().Set(later);
        EXPECT_TRUE(Find<DiamondOffer>().IsFree()) << later.ToString();
    }
}

TEST_F(Shop, TwoCardsOfARowShareOneFreeClaimAndASkippedVideoPaysNothing) {
    OpenAt({2026, 3, 10, 10});
    // A second card beside the one in the shop. Both work on one cycle, so the claim made on the
    // first leaves this one with a video.
    DiamondOffer& second = *Template<DiamondOffer>("ui/shop/DiamondCard").Instantiate();
    second.Init(ProjectContext::Current().GetConfigs().InAppsConfigs);
    SetBalance(CurrencyType::Diamonds, 0);

    Tap("FreeDiamonds/Buy");
    const int claimed = Diamonds();
    EXPECT_THAT(TextsUnder(second), Contains(std::to_string(claimed)));
    second.TryBuy();
    Game().Run("wait 1\ntap AdClose\nwait 1");
    EXPECT_EQ(Diamonds(), claimed);
    // The cycle still stands at its first video, so the one closed early did not count.
    EXPECT_EQ(Service<OffersResolver>().DiamondsCycle().Update(TimeSpan::FromHours(12)), OfferCycle::State::FirstAd);
}

TEST_F(Shop, MoneyForDiamondsIsSoldOnlyWhileTheyLast) {
    OpenAt({2026, 3, 10, 10});
    SetBalance(CurrencyType::Diamonds, 49);
    // At 49 diamonds, one below the price, the card is covered and its tap changes nothing. At 50
    // it sells and leaves 0.
    EXPECT_TRUE(IsShown("MoneyHoard/Cover"));
    Tap("MoneyHoard/Buy");
    EXPECT_EQ(Money(), 0);

    SetBalance(CurrencyType::Diamonds, 50);
    Tap("MoneyHoard/Buy");
    EXPECT_EQ(Money(), 1500);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(Shop, ItsTabIsMarkedUntilBothFreeClaimsAreTaken) {
    OpenAt({2026, 3, 10, 10});
    Tap("FreeMoney/Buy");
    EXPECT_TRUE(IsShown("ShopTab/Badge"));
    Tap("FreeDiamonds/Buy");
    EXPECT_FALSE(IsShown("ShopTab/Badge"));
}

TEST_F(Shop, TheLimitedOfferIsOnEveryOtherDayAndAVipIsNotOfferedVip) {
    const auto isListed = [](const char* name) { return Find<PanelShop>().GetNode().FindDescendant(name)->IsActive(); };
    OpenAt({2026, 3, 10, 23});
    EXPECT_TRUE(isListed("LimitedOffer"));
    EXPECT_TRUE(isListed("VipOffer"));
    // From 23:00 to 01:00, so the day changes with the shop open and the limited offer must go
    // without reopening it. Another 24 hours bring the next day, when it is back.
    PassHours(2);
    EXPECT_FALSE(isListed("LimitedOffer"));

    PassHours(24);
    apps::ADSManager::RestoreVip(false);
    // Leaves the shop and returns, so that it is opened anew after the VIP status has changed.
    Tap("HomeTab");
    Tap("ShopTab");
    EXPECT_TRUE(isListed("LimitedOffer"));
    EXPECT_FALSE(isListed("VipOffer"));
}

TEST_F(Shop, StartUpOffersCloseOneAfterAnotherAndMidnightDoesNotLeaveTheMenuBlocked) {
    Launch({.date = {2026, 3, 10, 23}, .level = kOrdinaryLevel});
    // Relaunches by script, as RelaunchIntoMenu would skip the very offers this test is about.
    Game().Run("relaunch\nuntil scene Menu\nwait 2\ntap VipOffer/Close\nwait 1");
    EXPECT_TRUE(IsShown("LimitedOffer/Close"));
    // Midnight passes while the limited offer is still open. Nobody closes it, yet the shop tab
    // must take the tap afterwards.
    PassHours(2);
    RunSeconds(1.f);
    Tap("ShopTab");
    EXPECT_TRUE(Find<PanelShop>().IsVisible());
}

TEST_F(Shop, TheDailyBoxIsFreeOnceThenWaitsFourHoursForAVideo) {
    OpenAt({2026, 3, 10, 17});
    int granted = 0;
    Template<FreeAndAdsWithCooldown>("ui/shop/DailyBox").Instantiate(Find<PanelShop>().GetNode())->Init({this, [&] {
                                                                                                             ++granted;
                                                                                                         }});
    Tap("DailyBox/Buy");
    // The second tap falls into the wait and must grant nothing, so the count stays at 1.
    Tap("DailyBox/Buy");
    EXPECT_EQ(granted, 1);
    EXPECT_THAT(TextsUnder(Find<FreeAndAdsWithCooldown>()), Contains(StartsWith("3 Hours, 59 Minutes")));

    PassHours(4);
    Tap("DailyBox/Buy");
    WatchVideo();
    EXPECT_EQ(granted, 2);

    PassHours(3.5); // past midnight, with the wait still running
    // The video at about 21:00 began a wait until 01:00. It is now 00:30, and the new day's free
    // box is given all the same.
    Tap("DailyBox/Buy");
    EXPECT_EQ(granted, 3);
}

} // namespace
} // namespace quietus
