/*
 * Provides the fixture that the box tests share: it launches the game into the menu, reads wallets
 * and reward tiles, and finds and taps buttons by node name. Tests usually take Wallets() before a
 * step, then compare Wallets() after it with PlusShown() of the earlier amounts. The fixture is
 * also an analytics listener, and the names it receives collect in `_events`.
 */
#pragma once

#include "economy/rewards/Box.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/slots/BoxesInterlayer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/scenes/GameScenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventsLogger.h"
#include "support/game/GameplayTest.h"
#include "ui/meta/rewards/RewardIcon.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace quietus {

// Reads the reward screens as a player would, and records the events that they send.
class BoxScreensTest : public GameplayTest, public apps::IStandardEvent {
protected:
    using Amounts = std::map<CurrencyType, int>;
    // Sums are kept for these three wallets alone, so a reward of another kind changes neither
    // side of a comparison.
    static constexpr std::array kWallets{CurrencyType::Money, CurrencyType::Diamonds, CurrencyType::Cards};

    // On the first visit to the menu, its tutorials passed unless `prepare` says otherwise.
    void OpenMenu(
        const std::function<void()>& prepare = [] {}, GameDefinition game = QuietusGame()) {
        Launch({.level = 6, .game = std::move(game)});
        // Runs once the game is launched but before the menu loads, so saved keys, boxes and
        // tables changed here are what the menu starts from.
        prepare();
        GameScenes::LoadMenuSceneAsync();
        Game().Run("until panel PanelMenu\n wait 2");
        // Listening starts when the menu is already up, so events sent on the way there are not in
        // `_events`.
        apps::EventsLogger::PushEvent(this);
    }

    static Amounts Wallets() {
        Amounts amounts;
        for (const CurrencyType wallet : kWallets) {
            amounts[wallet] = Service<CurrencyInterlayer>().GetCurrencyAmount(wallet);
        }
        return amounts;
    }

    static void GiveDiamonds(int count) {
        Service<CurrencyInterlayer>().AddCurrency(CurrencyType::Diamonds, count, /*withSave=*/true);
    }

    // Adds what the tiles on screen say was won: the whole list, and the spin's ticked ones.
    static Amounts PlusShown(Amounts amounts) {
        for (const Ref<RewardIcon>& tile : Scenes::FindAll<RewardIcon>()) {
            const Node& node = tile->GetNode();
            // A tile under "Tiles" belongs to the list and counts as it is. Other tiles are the
            // spin's and count when their "Won" mark is active. The mark is looked up for those
            // alone.
            if (node.Parent()->Name() == "Tiles" || node.Find("Won")->IsActive()) {
                AddShown(amounts, *node.Find("Icon"), *node.Find("Amount"));
            }
        }
        return amounts;
    }

    static void AddShown(Amounts& amounts, const Node& icon, const Node& count) {
        for (const CurrencyType wallet : kWallets) {
            const auto reward = RewardsExtentions::FindRewardable(RewardsExtentions::CurrencyToRewardable(wallet));
            // The currency is recognised by its sprite, and an icon that matches no wallet adds
            // nothing. The text is parsed after a match and must start with a number: "150" adds
            // 150, while std::stoi throws on "x150".
            if (icon.GetComponent<Image>()->GetSprite() == reward->Icon()) {
                amounts[wallet] += std::stoi(count.GetComponent<Text>()->GetText());
            }
        }
    }

    // Gives the first visible node of that name, or nullopt when none is on screen. Two buttons of
    // one name cannot be told apart here.
    static std::optional<VisibleNode> Visible(std::string_view name) {
        const std::vector<VisibleNode> nodes = Interface::VisibleNodes();
        const auto found = std::ranges::find(nodes, name, [](const VisibleNode& shown) { return shown.node->Name(); });
        return found != nodes.end() ? std::optional(*found) : std::nullopt;
    }

    static bool CanTap(std::string_view name) { return Visible(name).value_or(VisibleNode{}).isTappable; }

    // Waits until the button can really be tapped, unlike a bare Game().Tap, which tests use when
    // the exact moment matters.
    void TapWhenOffered(std::string_view name) {
        Game().Until([&] { return CanTap(name); }, name);
        Game().Tap(name);
    }

    void WatchVideo(std::string_view button) {
        TapWhenOffered(button);
        TapWhenOffered("AdContinue");
    }

    // Writes through the const to the shared SpinSmall entry, so pass it as `prepare`, to take
    // effect before the screen reads the table.
    static void EmptySpinTable() { const_cast<BoxInfo&>(Box::OfType(BoxType::SpinSmall).Info()).RewardsCount = 0; }

    void CustomEvent(const std::string& name) override { _events.push_back(name); }
    // Events that carry values are dropped, so tests can match `_events` against plain names.
    void CustomEvent(const std::string&, const apps::EventValues&) override {}
    void SessionEvent(const std::string& name, apps::SessionStatue status) override {
        // Any status other than Started is recorded as completed.
        _events.push_back(name + (status == apps::SessionStatue::Started ? " started" : " completed"));
    }
    void ErrorEvent(apps::ErrorSeverity, const std::string&) override {}

    std::vector<std::string> _events;
};

} // namespace quietus
