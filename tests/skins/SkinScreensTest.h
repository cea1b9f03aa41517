/*
 * Gives tests of the skin screens their shared tools: taps that wait, a search of the visible
 * labels, wallets set to chosen amounts, the skins in the store and a count of logged events. The
 * wallet helpers work on the currency service directly, so a test can change a balance while a
 * screen is open.
 */
#pragma once

#include "boxes/BoxScreensTest.h"
#include "economy/store/StoreExtension.h"

namespace quietus {

class SkinScreensTest : public BoxScreensTest {
protected:
    // Taps, and lets the screen settle.
    void Tap(std::string_view name) {
        Game().Tap(name);
        RunSeconds(0.7f);
    }

    static bool Shows(std::string_view text) {
        // Compares the whole label, so "MAX" is not found in a label that reads "LVL MAX".
        return std::ranges::any_of(Interface::VisibleNodes(), [&](const VisibleNode& shown) {
            const Ref<Text> label = shown.node->GetComponent<Text>();
            return label && label->GetText() == text;
        });
    }

    static int Balance(CurrencyType currency) { return Service<CurrencyInterlayer>().GetCurrencyAmount(currency); }

    static void Hold(const Amounts& amounts) {
        for (const auto& [currency, amount] : amounts) {
            // AddCurrency adds to what is there, hence the reset: holding 10 after 159 gives 10,
            // not 169. Currencies left out of the amounts keep their balance.
            Service<CurrencyInterlayer>().ResetCurrencyAmount(currency);
            Service<CurrencyInterlayer>().AddCurrency(currency, amount, /*withSave=*/true);
        }
    }

    static Product& SkinOf(UpgradableType type) {
        return *StoreExtension::GetProductOfType(StoreExtension::SkinStore(), type);
    }
    static IUpgradeable& Agent() { return *SkinOf(UpgradableType::Agent).GetUpgradeable(); }

    // Matches by prefix, so a number at its end is open: "Id:1" would also count "Id:10".
    long CountEvents(std::string_view prefix) const {
        return std::ranges::count_if(_events, [&](const std::string& event) { return event.starts_with(prefix); });
    }
};

} // namespace quietus
