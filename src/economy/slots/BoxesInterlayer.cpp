/*
 * Adds boxes, opens them and changes their timers, working across the wallets, the slots and an
 * optional panel. Opening is a chain that can be entered at any step: OpenBox checks that a box is
 * there, OpenBoxWithoutCheck takes it from the wallet, and OpenBoxWithoutTimerUpdate generates,
 * shows and claims the rewards.
 */
#include "economy/slots/BoxesInterlayer.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/IRewardsPresenter.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/slots/BoxSlotView.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Log.h"

namespace quietus {
namespace {

BoxSlotGroup& SlotOf(BoxType type) {
    // GroupOf throws for a type without a slot, and that exception passes on to the caller.
    return DIContainer::AsSingle<IBoxSlot>()->GroupOf(type);
}

} // namespace

void BoxesInterlayer::Inject() {
    DIContainer::RegisterAsSingle<BoxesInterlayer>(this);
}

void BoxesInterlayer::AddBox(BoxType type) {
    DIContainer::AsSingle<CurrencyInterlayer>()->AddCurrency(GetBoxCurrency(type), 1, /*withSave=*/true);
    RefreshAmount(type);
}

CurrencyType BoxesInterlayer::GetBoxCurrency(BoxType type) const {
    return RewardsExtentions::BoxToCurrency(type);
}

std::optional<std::vector<PairCountRewardable>> BoxesInterlayer::OpenBox(BoxType type, bool isShowIcons) {
    // Only the count is checked, not the timer, so a box that is still waiting opens too.
    if (SlotOf(type).BoxesCollected() < 1) {
        Log::Warning("YOU TRYING OPEN BOX, BUT THERE IS NO BOS OF TYPE {}", EnumName(type));
        return std::nullopt;
    }
    return OpenBoxWithoutCheck(type, isShowIcons);
}

std::vector<PairCountRewardable> BoxesInterlayer::OpenBoxWithoutCheck(BoxType type, bool isShowIcons) {
    // While BoxSlotView is enabled, this removal reaches the slot as a Minus update and restarts
    // its timer. OpenBoxWithoutTimerUpdate skips the removal and so leaves the timer alone.
    DIContainer::AsSingle<CurrencyInterlayer>()->RemoveCurrency(GetBoxCurrency(type), 1, /*withSave=*/true);
    RefreshAmount(type);
    return OpenBoxWithoutTimerUpdate(type, isShowIcons);
}

std::vector<PairCountRewardable> BoxesInterlayer::OpenBoxWithoutTimerUpdate(BoxType type, bool isShowIcons) {
    const RewardsData rewards(SlotOf(type).GetBox().GenerateRewards(), RewardsExtentions::IsBoxSpecial(type));
    if (isShowIcons) {
        StartGameRewardsFlying::Add(rewards);
    }
    if (const auto presenter = DIContainer::AsSingle<IRewardsPresenter>()) {
        // Must come before ClaimAll, since claiming skin pieces draws another product and the
        // icons would then show the wrong one.
        presenter->ShowOpenedBox(type, rewards.Pairs(), RewardsExtentions::GeneratePureRewardsData(rewards.Pairs()));
    }
    rewards.ClaimAll();
    // These pairs have already been claimed; they are returned for display, and claiming them
    // again would pay twice.
    return rewards.Pairs();
}

void BoxesInterlayer::ReduceTimer(BoxType type, int skipMinutes) {
    SlotOf(type).DecreaseTime(skipMinutes);
    RefreshTimer(type);
}

void BoxesInterlayer::ResetTimer(BoxType type) {
    SlotOf(type).ResetTimer();
    RefreshTimer(type);
}

void BoxesInterlayer::RefreshAmount(BoxType type) const {
    if (_boxesPanel) {
        _boxesPanel->UpdateBoxSlotAmount(type);
    }
}

void BoxesInterlayer::RefreshTimer(BoxType type) const {
    if (_boxesPanel) {
        _boxesPanel->UpdateBoxSlotTimer(type);
    }
}

} // namespace quietus
