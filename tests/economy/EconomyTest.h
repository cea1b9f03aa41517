/*
 * Gives economy tests a world with the game's services and tables but no opening scene, and short
 * accessors to reach them. The services start first and the project context is instantiated after
 * them; the accessors then look things up in the container on each call, so they keep working
 * after a relaunch. RecordingPresenter takes the place of the reward screens and keeps what it was
 * last shown.
 */
#pragma once

#include "app/Game.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/Box.h"
#include "economy/rewards/IRewardsPresenter.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/slots/BoxSlotView.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/root/ProjectContext.h"
#include "support/PlatformTest.h"

#include <string>
#include <vector>

namespace quietus {

// The game's real services over its real tables, in an otherwise empty world.
class EconomyTest : public PlatformTest {
protected:
    GameDefinition Game() const override {
        GameDefinition game = QuietusGame();
        game.firstScene.clear();
        // The capture copies the old callback before the assignment replaces it; reading
        // game.afterFirstScene inside the lambda would not reach the original.
        game.afterFirstScene = [startServices = game.afterFirstScene] {
            startServices();
            Template<>("flow/ProjectContext").Instantiate();
        };
        return game;
    }

    template <class T>
    static T& Service() {
        // The result is dereferenced unchecked, so T must already be registered.
        return *DIContainer::AsSingle<T>();
    }

    static const Configs& Tuning() { return ProjectContext::Current().GetConfigs(); }
    static CurrencyInterlayer& Wallets() { return Service<CurrencyInterlayer>(); }
    static int Balance(CurrencyType currency) { return Wallets().GetCurrencyAmount(currency); }
    static BoxSlotGroup& Slot(BoxType type) { return Service<IBoxSlot>().GroupOf(type); }
    static SkinStatsInterlayer& Stats() { return Service<SkinStatsInterlayer>(); }
    static IStore& Skins() { return StoreExtension::SkinStore(); }
    static Product& SkinOf(UpgradableType type) { return *StoreExtension::GetProductOfType(Skins(), type); }
    static Rewardable& Reward(RewardableType type) { return *RewardsExtentions::FindRewardable(type); }

    static void SetBalance(CurrencyType currency, int amount) {
        // Without the reset the amount would be added to the old balance instead of replacing it.
        Wallets().ResetCurrencyAmount(currency);
        Wallets().AddCurrency(currency, amount, true);
    }

    // Writes behind the game's back; it shows after a relaunch.
    template <class T>
    static void Tamper(const std::string& fileName, const std::string& key, T value) {
        FieldKey<T>(key, fileName).File().Save(key, value);
    }
};

// Stands where the screens would, and notes what it is shown.
struct RecordingPresenter final : Object, IRewardsPresenter {
    // Registers on construction, so a test has to create it before it opens a box.
    RecordingPresenter() { DIContainer::RegisterAsSingle<IRewardsPresenter>(this); }

    void ShowOpenedBox(BoxType /*type*/, const std::vector<PairCountRewardable>& /*rewards*/,
                       const std::vector<PureRewardInfo>& records) override {
        // Replaces the previous records, so after several openings just the last one can be read.
        shown = records;
    }
    void SpawnQueuedRewards() override { ++flights; }

    std::vector<PureRewardInfo> shown;
    int flights = 0;
};

} // namespace quietus
