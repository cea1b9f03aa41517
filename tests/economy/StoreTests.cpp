/*
 * Checks how skins are owned, selected and saved, and how offers pay out skins, currencies and
 * chests. The tests act on the running services, or write raw values into the save with Tamper,
 * and then Relaunch so that the services start again from what was stored. A check made after
 * Relaunch therefore proves saving, while one made before it sees live state. SkinStore and Offers
 * are one fixture under two names, which groups the tests.
 */
#include "economy/EconomyTest.h"
#include "economy/offers/ChestOffer.h"
#include "economy/offers/InAppsInterlayer.h"
#include "economy/offers/OffersResolver.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/store/StoreInfo.h"
#include "platform/object/EnumNames.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

// Keeps each notice as its type and state, such as "Sablin Selected", in order of arrival, so that
// a test can compare the whole sequence.
struct SelectionWatcher final : Object, IProductUpdated {
    void OnProductUpdated(const IReadOnlyProduct& product, UpgradableType type) override {
        heard.push_back(fmt::format("{} {}", EnumName(type), EnumName(product.State())));
    }

    std::vector<std::string> heard;
};

using SkinStore = EconomyTest;

TEST_F(SkinStore, OnlyAnUnlockedSkinCanBeSelected) {
    SelectionWatcher watcher;
    Skins().OnProductUpdated().Subscribe(watcher);
    // SABLIN is still locked, AGENT is already the selected skin and NOBODY names no product.
    for (const char* refused : {"SABLIN", "AGENT", "NOBODY"}) {
        EXPECT_FALSE(Skins().SelectProduct(refused)) << refused;
    }
    EXPECT_TRUE(Skins().RewardProduct("QUICKEL", false));
    // QUICKEL is owned by now, so a second reward is refused even though this one asks for
    // selection. Neither call reaches the watcher, whose list begins with AGENT giving way to
    // SABLIN.
    EXPECT_FALSE(Skins().RewardProduct("QUICKEL", true));
    EXPECT_TRUE(Skins().RewardProduct("SABLIN", true));
    EXPECT_THAT(watcher.heard, ::testing::ElementsAre("Agent Unlocked", "Sablin Selected"));

    Relaunch();
    EXPECT_EQ(Skins().GetSelectedProduct()->Name(), "SABLIN");
    // AGENT and QUICKEL are the two. SABLIN is not counted, because its state is Selected rather
    // than Unlocked.
    EXPECT_EQ(StoreExtension::GetProductsWithState(Skins(), ProductState::Unlocked).size(), 2U);
}

TEST_F(SkinStore, UnlockingTheSelectedSkinLeavesItSelected) {
    Skins().RewardProduct("MORTVANE", true);
    Stats().UnlockSkin(UpgradableType::Mortvane);
    Relaunch();
    EXPECT_EQ(Skins().GetSelectedProduct()->Name(), "MORTVANE");
}

TEST_F(SkinStore, NeighboursWrapRound) {
    const StoreInfo& info = Skins().GetStoreInfo();
    EXPECT_EQ(info.GetNextProduct(UpgradableType::Assassin), UpgradableType::Agent);
    EXPECT_EQ(info.GetPreviousProduct(UpgradableType::Agent), UpgradableType::Assassin);
    EXPECT_EQ(info.GetNextProduct(UpgradableType::None), UpgradableType::None);
}

TEST_F(SkinStore, ADamagedSaveIsBroughtIntoRangeAndTheRestStays) {
    // With AGENT's state at 0 no skin is selected, and the launch falls back on AGENT. The
    // negative values are raised to the lowest valid ones, while QUICKEL's 3 pieces are in range
    // and must survive.
    Tamper("SkinStore", "AGENT_States", 0);
    Tamper("SkinStore", "SABLIN_States", -7);
    Tamper("SkinStore", "SABLIN_Collected", -2);
    Tamper("SkinStore", "QUICKEL_Collected", 3);
    Tamper("UpgradeAgent", "Level", -4);
    Tamper("WalletMoney", "total", -100);
    Relaunch();
    EXPECT_EQ(SkinOf(UpgradableType::Agent).State(), ProductState::Selected);
    EXPECT_EQ(SkinOf(UpgradableType::Agent).GetUpgradeable()->Level(), 0);
    EXPECT_EQ(SkinOf(UpgradableType::Sablin).State(), ProductState::Locked);
    EXPECT_EQ(SkinOf(UpgradableType::Sablin).PiecesCollected(), 0);
    EXPECT_EQ(SkinOf(UpgradableType::Quickel).PiecesCollected(), 3);
    EXPECT_EQ(Balance(CurrencyType::Money), 0);

    Tamper("SkinStore", "QUICKEL_States", 1);
    Relaunch();
    EXPECT_EQ(Skins().GetSelectedProduct()->Name(), "QUICKEL");
    // A selected skin would be refused here, so success shows that AGENT gave up the selection to
    // QUICKEL but stayed owned.
    EXPECT_TRUE(Skins().SelectProduct("AGENT"));
}

using Offers = EconomyTest;

TEST_F(Offers, TheLimitedOfferPaysOutAndEnds) {
    const RecordingPresenter screens;
    EXPECT_TRUE(Service<OffersResolver>().IsLimitedOfferEnable());
    Service<InAppsInterlayer>().GrantLimitedSkinOffer();
    EXPECT_EQ(screens.flights, 1);
    EXPECT_EQ(StartGameRewardsFlying::TakeData().at(0).Pairs().size(), 2U);

    Relaunch();
    EXPECT_EQ(Balance(CurrencyType::Money), Tuning().InAppsConfigs.MoneyForLimitedOffer);
    EXPECT_EQ(Balance(CurrencyType::Cards), Tuning().InAppsConfigs.CardsForLimitedOffer);
    EXPECT_EQ(SkinOf(UpgradableType::Mortvane).State(), ProductState::Unlocked);
    EXPECT_TRUE(Service<OffersResolver>().LimitedOfferBought());
    EXPECT_FALSE(Service<OffersResolver>().IsLimitedOfferEnable());
}

TEST_F(Offers, TheLimitedOfferAlsoEndsWhenItsSkinHasAllItsPieces) {
    // Nothing is bought here: owning all the pieces is enough to end the offer.
    Stats().AddPuzzlesToSkin(UpgradableType::Mortvane, SkinOf(UpgradableType::Mortvane).PiecesRequired());
    EXPECT_FALSE(Service<OffersResolver>().IsLimitedOfferEnable());
}

TEST_F(Offers, TheDayParityTurnsOddOnceAndStays) {
    Tamper("INAPPS", "first_day", 0);
    // Day 2 is even and gives 0, day 3 is odd and gives 1, and day 4 is even again but must keep
    // the 1 that was saved.
    for (const auto& [day, parity] : {std::pair{2, 0}, {3, 1}, {4, 1}}) {
        Clock().Set(DateTime(2027, 1, day));
        Relaunch();
        EXPECT_EQ(Service<OffersResolver>().FirstDayEven(), parity) << day;
    }
}

TEST_F(Offers, VipPaysItsDiamondsOnce) {
    // Starting from zero makes the final balance equal to one payment; a second one would double
    // it.
    SetBalance(CurrencyType::Diamonds, 0);
    Service<InAppsInterlayer>().GrantVip(true);
    Service<InAppsInterlayer>().GrantVip(true);
    EXPECT_TRUE(Service<OffersResolver>().IsHaveVip());
    EXPECT_EQ(Balance(CurrencyType::Diamonds), Tuning().InAppsConfigs.DiamondsForVip);
}

TEST_F(Offers, AChestOpensForDiamondsTheMomentTheySuffice) {
    const int cost = Box::OfType(BoxType::BoxNinja).Info().ToOpenDiamondsCost;
    SetBalance(CurrencyType::Diamonds, cost - 1);
    // Several fields share one Label and one Picture, since the test looks at nothing on the card
    // but its button.
    const Ref<Node> card = Spawn(R"({
        "ChestOffer": {"boxType": "BoxNinja", "description": "Label", "costText": "Label", "icon": "Picture",
                       "background": "Picture", "buyButton": "Buy", "buttonBackground": "Picture", "foreground": "Cover"},
        "children": [{"name": "Label", "Text": {}}, {"name": "Picture", "Image": {}}, {"name": "Cover"},
                     {"name": "Buy", "template": "ui/kit/Button"}]})");
    ChestOffer& chest = *card->GetComponent<ChestOffer>();
    const ButtonWrapper& button = *card->GetComponentInChildren<ButtonWrapper>();
    chest.Init();
    chest.TryBuy();
    EXPECT_FALSE(button.IsInteractable());
    // One diamond short, the purchase must hand out nothing.
    EXPECT_EQ(Balance(CurrencyType::Money), 0);

    // The chest is not initialised again, so the button has to follow the wallet by itself.
    Wallets().AddCurrency(CurrencyType::Diamonds, 1, true);
    EXPECT_TRUE(button.IsInteractable());
    chest.TryBuy();
    EXPECT_GT(Balance(CurrencyType::Money), 0);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(Slot(BoxType::BoxNinja).RemainingTime(), TimeSpan());
}

} // namespace
} // namespace quietus
