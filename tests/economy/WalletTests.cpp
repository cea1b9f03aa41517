/*
 * Checks the wallets' arithmetic, notices and saving, the shortening of numbers and durations for
 * display, and the exchange that covers a shortfall in one currency with others. An exchange runs
 * in two steps: a CanExchange call fills an ExchangeInfo with what is missing and what will be
 * paid, and ExecuteExchange then takes the amounts from the wallets. The balances may change
 * between the two steps, so the second has to check them again.
 */
#include "economy/EconomyTest.h"
#include "economy/exchange/ExchangeConfigContainer.h"
#include "economy/exchange/ExchangeService.h"
#include "economy/wallets/Normalization.h"
#include "platform/content/Content.h"

#include <climits>

namespace quietus {
namespace {

using ::testing::ElementsAre;

// Writes a notice as sign, amount and new total: adding 9 to an empty wallet gives "+9=9".
struct WalletWatcher final : Object, ICurrencyUpdated {
    void OnCurrencyUpdated(const ParametersUpdate& update) override {
        heard.push_back(
            fmt::format("{}{}={}", update.operation == OperationType::Add ? '+' : '-', update.amount, update.total));
    }

    std::vector<std::string> heard;
};

using Wallet = EconomyTest;

TEST_F(Wallet, TellsOfChangesAndIsSilentOnRefusals) {
    WalletWatcher watcher;
    Wallets().SubscribeOnUpdated(watcher, CurrencyType::Money);
    Wallets().AddCurrency(CurrencyType::Money, 9, false);
    // Refused without a notice, as are the removals of 10 from 9 and of 0 below. The cards do
    // change, but the watcher listens to Money alone.
    Wallets().AddCurrency(CurrencyType::Money, -5, false);
    Wallets().AddCurrency(CurrencyType::Cards, 4, false);
    EXPECT_FALSE(Wallets().RemoveCurrency(CurrencyType::Money, 10, false));
    EXPECT_FALSE(Wallets().RemoveCurrency(CurrencyType::Money, 0, false));
    EXPECT_TRUE(Wallets().RemoveCurrency(CurrencyType::Money, 9, false));
    // A reset is announced even when the balance is already 0, hence the last entry, "-0=0".
    Wallets().ResetCurrencyAmount(CurrencyType::Money);
    Wallets().UnsubscribeOnUpdated(watcher, CurrencyType::Money);
    Wallets().AddCurrency(CurrencyType::Money, 1, false);
    EXPECT_THAT(watcher.heard, ElementsAre("+9=9", "-9=0", "-0=0"));
}

TEST_F(Wallet, IsSavedOnlyWhenAsked) {
    Wallets().AddCurrency(CurrencyType::Money, 20, false);
    Wallets().AddCurrency(CurrencyType::Cards, 20, false);
    // The removal is refused, as 50 is more than 20, yet it still saves the cards because its last
    // argument asks for that. Money was never saved and falls back to 0.
    Wallets().RemoveCurrency(CurrencyType::Cards, 50, true);
    Relaunch();
    EXPECT_EQ(Balance(CurrencyType::Money), 0);
    EXPECT_EQ(Balance(CurrencyType::Cards), 20);
}

TEST_F(Wallet, NeverWraps) {
    SetBalance(CurrencyType::Money, INT_MAX - 1);
    Wallets().AddCurrency(CurrencyType::Money, 100, true);
    EXPECT_EQ(Balance(CurrencyType::Money), INT_MAX);
}

TEST(Normalization, ShortensNumbersAndSpellsDurations) {
    // Halves round up, so 2.5 gives 3 and 1250 gives 1.3K. The suffixes begin at exactly 1000.
    const std::vector<std::pair<float, std::string>> scores{{0, "0"},       {999, "999"},   {2.5f, "3"},
                                                            {1000, "1.0K"}, {1250, "1.3K"}, {3.4e6f, "3.4M"},
                                                            {2e9f, "2.0B"}, {5e12f, "5.0T"}};
    for (const auto& [score, text] : scores) {
        EXPECT_EQ(Normalization::NormalizeScore(score, "0.0"), text);
    }
    EXPECT_EQ(Normalization::NormalizeScore(10'000, "0.##"), "10K");
    EXPECT_EQ(Normalization::TimeSpanFormat(TimeSpan(3, 5, 9)), "03:05:09");
    // Hours run on past 24 instead of turning into days.
    EXPECT_EQ(Normalization::TimeSpanFormat(TimeSpan(100, 0, 0)), "100:00:00");
}

class Exchange : public EconomyTest {
protected:
    void SetUp() override {
        // The base must be set up first, because the service below is built on its wallets.
        EconomyTest::SetUp();
        // A rate is how much of the main currency one unit of the other buys: one diamond covers
        // 10 money but only half a card.
        AddContent("test/Rates", R"({"exchangeCurrencies": [
            {"currency": "Cards", "exchanges": [{"currency": "Diamonds", "rate": 0.5}]},
            {"currency": "Money", "exchanges": [{"currency": "Diamonds", "rate": 10}, {"currency": "Likes", "rate": 1}]}]})");
        _service.emplace(Content::Load<ExchangeConfigContainer>("test/Rates"), Wallets());
    }

    bool AskForMoney(int amount, const std::vector<CurrencyType>& additional = {CurrencyType::Diamonds}) {
        return _service->CanExchangeWithAdditionalPayment(CurrencyType::Money, amount, additional, _info);
    }

    std::optional<ExchangeService> _service;
    // Filled by the asking call and then handed to ExecuteExchange. Tests reuse it, so each new
    // question must replace the old answer.
    ExchangeInfo _info;
};

TEST_F(Exchange, CoversEachShortfallRoundingUp) {
    SetBalance(CurrencyType::Cards, 4);
    SetBalance(CurrencyType::Money, 305);
    SetBalance(CurrencyType::Diamonds, 100);
    ASSERT_TRUE(_service->CanExchangeWithMultipleAdditionalPayments(
        {{CurrencyType::Cards, 10}, {CurrencyType::Money, 500}}, {CurrencyType::Diamonds}, _info));
    EXPECT_TRUE(_info.IsAdditionalPaymentRequired);
    EXPECT_EQ(_info.MissingMainCurrencies, (CurrencyAmounts{{CurrencyType::Cards, 6}, {CurrencyType::Money, 195}}));
    EXPECT_EQ(_info.ExchangeRates[CurrencyType::Diamonds], 0.5f);
    // 6 missing cards at 0.5 cost 12 diamonds, and 195 missing money at 10 costs 19.5, rounded up
    // to 20, which makes 32 in all.
    EXPECT_THAT(_info.ToString(), ::testing::HasSubstr("\nAdditionalCurrencies:\n    Diamonds: 32\n---"));

    EXPECT_TRUE(_service->ExecuteExchange(_info));
    Relaunch();
    EXPECT_EQ(Balance(CurrencyType::Cards), 0);
    EXPECT_EQ(Balance(CurrencyType::Money), 0);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 68);
}

TEST_F(Exchange, UsesAsFewCurrenciesAsItTakesOrFails) {
    SetBalance(CurrencyType::Money, 55);
    SetBalance(CurrencyType::Diamonds, 4);
    SetBalance(CurrencyType::Likes, 30);
    EXPECT_TRUE(AskForMoney(55));
    EXPECT_FALSE(_info.IsAdditionalPaymentRequired);

    // 45 is missing. The 4 diamonds cover 40 of it and 5 likes the rest; neither currency would be
    // enough alone.
    EXPECT_TRUE(AskForMoney(100, {CurrencyType::Diamonds, CurrencyType::Likes}));
    EXPECT_EQ(_info.AdditionalCurrencies, (CurrencyAmounts{{CurrencyType::Diamonds, 4}, {CurrencyType::Likes, 5}}));

    // Without the likes 5 stays uncovered. The info still tells what is available, but the
    // payments of the previous answer must be gone, and it cannot be executed.
    EXPECT_FALSE(AskForMoney(100));
    EXPECT_EQ(_info.AvailableMainCurrencies[CurrencyType::Money], 55);
    EXPECT_TRUE(_info.AdditionalCurrencies.IsEmpty());
    EXPECT_FALSE(_service->ExecuteExchange(_info));
}

TEST_F(Exchange, TakesNothingWhenABalanceFellMeanwhile) {
    SetBalance(CurrencyType::Money, 55);
    SetBalance(CurrencyType::Diamonds, 5);
    ASSERT_TRUE(AskForMoney(100));
    // The 45 missing needs 5 diamonds, and now there are 4. Both balances must stay whole, so
    // nothing may be taken before everything has been checked.
    Wallets().RemoveCurrency(CurrencyType::Diamonds, 1, true);
    EXPECT_FALSE(_service->ExecuteExchange(_info));
    EXPECT_EQ(Balance(CurrencyType::Money), 55);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 4);
}

} // namespace
} // namespace quietus
