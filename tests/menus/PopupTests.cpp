/*
 * Plays through the popups that interrupt the game: the exchange, the offline and disk notices,
 * the rating, the packs and the ads. Most tests put the wallet, the network or the disk into a
 * chosen state, answer the popup by touch, and check what was paid and whether play goes on. The
 * disk tests share a failing disk with the running game, so they can fill and mend it under the
 * game, and they collect the save errors it logs.
 */
#include "economy/exchange/ExchangeService.h"
#include "economy/store/StoreExtension.h"
#include "flow/config/Configs.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/network/InternetCheckService.h"
#include "flow/root/ProjectContext.h"
#include "flow/scenes/GameScenes.h"
#include "menus/MenuTest.h"
#include "platform/device/Settings.h"
#include "platform/device/TemporaryFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "services/ads/ADSManager.h"
#include "support/FailingDisk.h"
#include "support/FilesUnder.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/popups/ExchangePanel.h"
#include "ui/screens/popups/FirstInterstitialPanel.h"
#include "ui/screens/popups/FreePackPanel.h"
#include "ui/screens/popups/NoInternetPanel.h"
#include "ui/screens/popups/NotSavingPanel.h"
#include "ui/screens/popups/RateUsPanel.h"

namespace quietus {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;

class Popups : public MenuTest {
protected:
    void GoOffline() {
        Game().Run("net off");
        // The service notices the loss only at some later moment, so up to 60 seconds are allowed.
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return !Service<InternetCheckService>().IsInternetActive(); }, 60.f));
    }

    // Runs until the next level has loaded, or a popup stands in its way.
    void WinLevel() {
        Start();
        Service<WinLoseController>().CallWin();
        RunSeconds(2.6f);
    }

    // Starts a level on a disk that works until it is filled.
    std::shared_ptr<FailingDisk> StartALevelOn(const TemporaryFolder& data) {
        // Shared with the game through the launch options, so the caller can fill or mend the disk
        // while the game runs on it. The folder belongs to the caller and must outlive the game.
        auto disk = std::make_shared<FailingDisk>();
        LaunchMenu({.dataFolder = data.Path(), .files = disk, .level = kOrdinaryLevel});
        disk->Mend();
        Game().Run("onward to level");
        Start();
        return disk;
    }

    static void FillAndSave(FailingDisk& disk) {
        // Filled before the money is added, so the save asked for by AddCurrency is the one that
        // fails. The 10 coins stay in the wallet.
        disk.Fill();
        Service<CurrencyInterlayer>().AddCurrency(CurrencyType::Money, 10, /*withSave=*/true);
    }

    // The window keeps a reference to wasBought until it is confirmed or closed, so the flag must
    // live in the test itself.
    void OfferExchange(int money, bool& wasBought) {
        ExchangeInfo info;
        ASSERT_TRUE(Service<IExchangeService>().CanExchangeWithAdditionalPayment(CurrencyType::Money, money,
                                                                                 {CurrencyType::Diamonds}, info));
        info.Callback = {this, [&wasBought] { wasBought = true; }};
        Service<IExchangeService>().CallOpeningExchangeWindow(info);
        RunFrames();
    }
};

TEST_F(Popups, AnExchangeTakesWhatItShowsAndNothingWhenClosedOrShort) {
    LaunchMenu();
    SetBalance(CurrencyType::Money, 55);
    SetBalance(CurrencyType::Diamonds, 7);
    bool wasBought = false;

    OfferExchange(100, wasBought);
    Tap("Exchange/Top/Window/Close");
    EXPECT_FALSE(Find<ExchangePanel>().IsVisible());

    OfferExchange(100, wasBought);
    // The window was opened at 55 coins and offers the missing 45. With 54 the sum is 99, short of
    // 100, so Confirm must take nothing and leave the window open.
    SetBalance(CurrencyType::Money, 54);
    Tap("Confirm");
    EXPECT_FALSE(wasBought);
    EXPECT_EQ(Diamonds(), 7);

    // The same window, still open, works again once the balance fits: 55 held and 45 exchanged pay
    // the 100 and leave 0.
    SetBalance(CurrencyType::Money, 55);
    EXPECT_THAT(TextsUnder(Find<ExchangePanelCurrencyView>(0)), ::testing::ElementsAre("45"));
    // The diamond price is read from the screen, so the test holds what is taken to what was
    // shown, whatever the rate.
    const int price = std::stoi(TextsUnder(Find<ExchangePanelCurrencyView>(1)).at(0));
    Tap("Confirm");
    EXPECT_TRUE(wasBought);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Diamonds(), 7 - price);
    EXPECT_FALSE(Find<ExchangePanel>().IsVisible());
}

TEST_F(Popups, ADiskFullFromTheLaunchIsToldOnceWhileTheGamePlaysOnAndTheSavesStayWhole) {
    const TemporaryFolder data;
    LaunchMenu({.dataFolder = data.Path(), .level = kOrdinaryLevel});
    Game().Quit();
    // Taken after a run on a working disk, to compare with the folder once two launches on the
    // full one are over.
    const auto files = FilesUnder(data.Path());

    // Launch rather than LaunchMenu, as the loop sets the start-up flag and waits for the menu
    // itself, once for each launch.
    Launch({.dataFolder = data.Path(), .files = std::make_shared<FailingDisk>(0)});
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        GameStates::Get().IsStartupPopupsShowed = true;
        Game().Run("until scene Menu\nwait 2");
        ASSERT_TRUE(Find<NotSavingPanel>().IsVisible());
        EXPECT_THAT(TextsUnder(Find<NotSavingPanel>()),
                    ::testing::Contains(
                        ::testing::AllOf(HasSubstr("progress is not being saved"), HasSubstr(data.Path().string()))));
        Tap("PlayOn");
        EXPECT_FALSE(Find<NotSavingPanel>().IsVisible());

        Game().Run("onward to level");
        WinLevel();
        EXPECT_TRUE(GameManager::Status().isCompleted);
        EXPECT_FALSE(Find<NotSavingPanel>().IsVisible()) << "once a launch";
        // Begins the second round, in which the notice must come again: it is told once a launch,
        // not once for good.
        Game().Relaunch();
    }
    Game().Quit();
    // Each also holds for an empty list, so this forbids errors of another kind and does not
    // demand one.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save")));
    EXPECT_EQ(FilesUnder(data.Path()), files);
}

// A disk that is full for a while: what the player was shown reaches it once it has room again, though nothing changes
// it there, and the notice comes each time saving stops after it had gone on again, but not at each failed save.
TEST_F(Popups, AFullDiskIsToldEachTimeSavingStopsAndWhatWasShownIsSavedOnceThereIsRoom) {
    const TemporaryFolder data;
    const auto disk = StartALevelOn(data);
    const int money = Money();
    const int diamonds = Diamonds();
    // Two occasions on which the game must write what it still owes: a pause that is closed again,
    // and a relaunch.
    for (const char* catchUp : {"tap PauseButton\n wait 0.5\n key Escape\n wait 0.5", "relaunch\n until scene Menu"}) {
        SCOPED_TRACE(catchUp);
        disk->Fill();
        Service<CurrencyInterlayer>().AddCurrency(CurrencyType::Diamonds, 3, /*withSave=*/true);
        RunFrames();
        ASSERT_TRUE(Find<NotSavingPanel>().IsVisible());
        Tap("PlayOn");
        // A second failed save while the first is still unresolved. The notice was answered
        // already and must stay away.
        Service<CurrencyInterlayer>().AddCurrency(CurrencyType::Money, 1000, /*withSave=*/true);
        RunFrames();
        EXPECT_FALSE(Find<NotSavingPanel>().IsVisible()) << "once while saving fails";

        // There must be room before the catch-up runs, as that is when the pending values are
        // written.
        disk->Mend();
        Game().Run(catchUp);
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save")));
        EXPECT_FALSE(Storage::IsAnySavePending());
    }
    // Two rounds of 1000 coins and 3 diamonds each. The last round ended with a relaunch, so these
    // are the amounts the new launch read back.
    EXPECT_EQ(Money(), money + 2000);
    EXPECT_EQ(Diamonds(), diamonds + 6);

    // Where no level waits behind it, the notice goes by itself once everything is written.
    Game().Run("wait 1");
    FillAndSave(*disk);
    RunFrames();
    ASSERT_TRUE(Find<NotSavingPanel>().IsVisible());
    disk->Mend();
    // An unrelated value is enough: writing it shows there is room, the rest follows, and the
    // notice closes without a tap.
    Preferences::SetInt("seen", 1);
    RunFrames();
    EXPECT_FALSE(Find<NotSavingPanel>().IsVisible());
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save")));
}

// Behind the notice the stick cannot be reached, so a level waits there, as behind the pause menu.
TEST_F(Popups, ADiskThatFillsDuringALevelHoldsTheLevelBehindTheNoticeUntilThePlayerPlaysOn) {
    const TemporaryFolder data;
    const auto disk = StartALevelOn(data);
    RunSeconds(1.f);
    FillAndSave(*disk);
    RunSeconds(1.f);
    ASSERT_TRUE(Find<NotSavingPanel>().IsVisible());
    // A time scale of 0 is what holds the level still while the notice is up.
    EXPECT_EQ(Time::Scale(), 0.f);
    disk->Mend();
    // Going to the background and back makes the game write what is pending, with no answer to the
    // notice.
    Game().Run("background\n foreground\n wait 1");
    EXPECT_FALSE(Storage::IsAnySavePending());
    EXPECT_TRUE(Find<NotSavingPanel>().IsVisible()) << "until the player is ready, though all is saved now";
    EXPECT_EQ(Time::Scale(), 0.f);
    FillAndSave(*disk); // and saving stops again meanwhile, which the notice still up already tells
    RunFrames();
    disk->Mend();

    Tap("PlayOn");
    EXPECT_FALSE(Find<NotSavingPanel>().IsVisible());
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_TRUE(GameManager::Status().IsPlaying());
    Game().Quit();
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save"))) << "at each save, and once more at the quit";
}

// A level left by Home or Restart is no longer played, though its status reads so until the next scene: a save that
// fails while the curtain falls on it, or while the scene changes, must hold nothing, and the notice must answer above
// the curtain.
TEST_F(Popups, ADiskThatFillsAsALevelIsLeftLetsThePlayerPlayOnPastTheCurtain) {
    // One way of leaving a level: how to leave it, how to answer the notice, and how to tell that
    // the next scene has come.
    struct Case {
        const char* name;
        std::function<void()> leave;
        const char* playOn;
        std::function<bool()> hasLeft;
    };
    const auto byPauseMenu = [this](const char* button) {
        // The last 0.3 seconds end while the curtain is still falling, so the save that follows
        // fails in the middle of the change.
        return [this, button] { Game().Run(fmt::format("tap PauseButton\n wait 0.5\n tap {}\n wait 0.3", button)); };
    };
    const auto menu = [] { return GameScenes::IsCurrentSceneMenu(); };
    // StartALevelOn has started the level, so a status that is not started, outside the menu,
    // belongs to the new attempt.
    const auto nextAttempt = [] { return !GameScenes::IsCurrentSceneMenu() && !GameManager::Status().isStarted; };
    for (const Case& test :
         std::initializer_list<Case>{{"home", byPauseMenu("Home"), "tap PlayOn", menu},
                                     {"restart", byPauseMenu("RestartMission"), "key Escape", nextAttempt},
                                     {"a reload with no curtain", [] { GameScenes::ReloadScene(/*async=*/false); },
                                      "tap PlayOn", nextAttempt}}) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder data;
        const auto disk = StartALevelOn(data);
        test.leave();
        FillAndSave(*disk);
        // Read before another frame runs: the failed save itself must not stop time, or the change
        // of scene would be held with it.
        EXPECT_EQ(Time::Scale(), 1.f) << "no level is being played";
        RunFrames();
        ASSERT_TRUE(Find<NotSavingPanel>().IsVisible());

        Game().Run(test.playOn);
        EXPECT_FALSE(Find<NotSavingPanel>().IsVisible()) << "answered above the curtain";
        EXPECT_TRUE(RunUntil(test.hasLeft));
        EXPECT_EQ(Time::Scale(), 1.f);
        // The game quits while its folder and disk still exist, since both go at the end of this
        // round.
        Game().Quit();
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot save")));
    }
}

TEST_F(Popups, OfflineTheMissionStartsOnlyForTwentyFiveDiamonds) {
    LaunchMenu();
    // One short of the price: PlayOffline is refused, the popup stays to be closed, and two
    // seconds later the scene is still the menu.
    SetBalance(CurrencyType::Diamonds, 24);
    GoOffline();
    Tap("Start");
    Tap("PlayOffline");
    Tap("NoInternet/Top/Window/Close");
    RunSeconds(2.f);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");

    Tap("Start");
    // The popup was opened with 24 diamonds and the last one arrives while it is up, so the
    // balance has to be read at the tap.
    SetBalance(CurrencyType::Diamonds, 25);
    Game().Run("tap PlayOffline\nuntil scene Gameplay");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(apps::ADSManager::IsDisabledAdsThisMission());
}

TEST_F(Popups, ClosingTheOfflinePopupLeavesALevelEvenWhilePaused) {
    Launch({.level = kOrdinaryLevel});
    RunSeconds(1.f);
    Start();
    Tap("PauseButton");
    ASSERT_EQ(Time::Scale(), 0.f);
    // The pause keeps the time scale at 0, so both the offline popup and the way back to the menu
    // must work without game time.
    Game().Run(
        "net off\nuntil panel NoInternetPanel 60\nwait 0.5\ntap NoInternet/Top/Window/Close\nuntil scene Menu 5");
}

TEST_F(Popups, RateUsIsOfferedOnceAndTheDailyNoticeLeadsToTheInterstitial) {
    Launch({.level = 11});
    RunSeconds(25.f); // until an interstitial is allowed
    WinLevel();
    ASSERT_TRUE(Find<RateUsPanel>().IsVisible());
    // Closing the rating leads on to the notice about ads, and its Continue starts the video that
    // WatchVideo sits through.
    Game().Run("tap RateUs/Top/Window/Close\nuntil panel FirstInterstitialPanel 2\nwait 0.5\ntap Continue\nwait 2");
    WatchVideo();

    RunSeconds(2.f);
    // A second win in the same launch must bring neither popup back.
    WinLevel();
    EXPECT_FALSE(Find<RateUsPanel>().IsVisible());
    EXPECT_FALSE(Find<FirstInterstitialPanel>().IsVisible());
}

TEST_F(Popups, AnyRatingPaysOnceButOnlyAGoodOneOpensTheStore) {
    struct Case {
        const char* taps;
        int diamonds;
        std::size_t pagesOpened;
    };
    // Rating without choosing stars counts as a good one, and a second tap on Rate adds neither
    // diamonds nor a page. Three stars pay 25 but open nothing, five open the store without Rate,
    // and closing pays nothing.
    for (const auto& [taps, diamonds, pagesOpened] :
         {Case{"tap Rate\ntap Rate", 25, 1}, Case{"tap Star3\ntap Rate", 25, 0}, Case{"tap Star5", 25, 1},
          Case{"tap RateUs/Top/Window/Close", 0, 0}}) {
        SCOPED_TRACE(taps);
        LaunchMenu();
        Settings::Set("storePageUrl", "https://store.example/?id=");
        SetBalance(CurrencyType::Diamonds, 0);
        int continued = 0;
        Service<MetaCanvas>().ShowRateUsPanel({this, [&] { ++continued; }});
        Game().Run(std::string("wait 1\n") + taps + "\nwait 1");
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_EQ(Game().Devices().openedUrls.size(), pagesOpened);
        // What waits behind the popup goes on exactly once, whether it was rated, tapped twice or
        // closed.
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(Popups, TheMegaPackPaysOnlyForAWholeVideo) {
    LaunchMenu();
    const FreePacksConfig& packs = *ProjectContext::Current().GetConfigs().FreePacksConfig;
    const IUpgradeable& hero = *StoreExtension::SkinStore()[packs.MegaPackHeroName]->GetUpgradeable();
    // Copied before the claim, while hero stays a reference, so the level read at the end is the
    // raised one.
    const int level = hero.Level();
    const Ref<FreeMegaPackPanel> popup = Service<MenuCanvas>().GetPanelManager()->OpenPanel<FreeMegaPackPanel>();
    popup->Init(FreePackInfo::MegaPack(packs));
    // AdClose leaves the video early: no money comes, and the popup stays open for the second try.
    Game().Run("wait 1\ntap Claim\nwait 1\ntap AdClose\nwait 1");
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(TextsUnder(*popup), ::testing::Contains("LEVEL 6"));

    Tap("Claim");
    WatchVideo();
    EXPECT_GT(Money(), 0);
    EXPECT_EQ(hero.Level(), level + packs.MegaPackUpLevelHero);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(Popups, AnAdButtonSpinsWhileThereIsNoVideo) {
    LaunchMenu();
    // The tap takes the free claim, after which the button stands for a video and can show that
    // none is ready.
    Game().Run("tap ShopTab\nwait 1\ntap FreeMoney/Buy\nwait 1");
    EXPECT_FALSE(IsShown("Watch/Icon/Loading"));
    Game().Run("ads empty\nwait 5");
    EXPECT_TRUE(IsShown("Watch/Icon/Loading"));
}

} // namespace
} // namespace quietus
