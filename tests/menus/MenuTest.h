/*
 * Drives the running game by touch and reads back what its screens and wallet show. A test
 * launches, taps nodes by name with a pause for the screen to settle, then compares visible nodes,
 * texts or balances. The menu launch goes through a second start, so the menu opens on a game that
 * already has its level.
 */
#pragma once

#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/progress/GameStates.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "support/game/GameplayTest.h"

#include <algorithm>

namespace quietus {

// The real game, played by touch through its menus.
class MenuTest : public GameplayTest {
protected:
    static constexpr int kOrdinaryLevel = 13; // past the menu's tutorials, with no abilities roll and no boss

    void LaunchMenu(PlaytestOptions options = {.level = kOrdinaryLevel}) {
        Launch(std::move(options));
        RelaunchIntoMenu();
    }

    // Skips the start-up offers.
    void RelaunchIntoMenu() {
        Game().Relaunch();
        // Set after the relaunch and before the menu scene arrives, or the start-up offers would
        // open over the buttons.
        GameStates::Get().IsStartupPopupsShowed = true;
        Game().Run("until scene Menu\nwait 2");
    }

    // Taps, and lets the screen settle.
    void Tap(std::string_view name) {
        Game().Tap(name);
        RunSeconds(0.5f);
    }

    void WatchVideo() { Game().Run("wait 6\ntap AdContinue\nwait 1"); }

    static bool IsShown(std::string_view path) {
        // Matches by suffix, so a short name such as Close is met by any visible path that ends in
        // it.
        return std::ranges::any_of(Interface::VisibleNodes(),
                                   [&](const VisibleNode& shown) { return shown.node->Path().ends_with(path); });
    }

    // In hierarchy order.
    static std::vector<std::string> TextsUnder(const Component& root) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : root.GetComponentsInChildren<Text>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }

    static int Money() { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); }
    static int Diamonds() { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Diamonds); }
    static void SetBalance(CurrencyType currency, int amount) {
        // Empties the wallet first, so the result is the amount itself: 7 becomes 0, then 500.
        Service<CurrencyInterlayer>().RemoveCurrency(currency,
                                                     Service<CurrencyInterlayer>().GetCurrencyAmount(currency), true);
        Service<CurrencyInterlayer>().AddCurrency(currency, amount, true);
    }
};

} // namespace quietus
