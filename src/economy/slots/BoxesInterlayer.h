#pragma once

#include "economy/rewards/PairCountRewardable.h"

#include <optional>
#include <vector>

namespace quietus {

// The menu's row of slots, as the economy sees it.
class IBoxesPanel {
public:
    virtual ~IBoxesPanel() = default;

    virtual void UpdateBoxSlotAmount(BoxType type) = 0;
    virtual void UpdateBoxSlotTimer(BoxType type) = 0;
};

// Adds boxes to their slots, opens them and moves their timers. Whether a box may be opened yet is for the screens to
// say. Opening and the timers throw for a type that has no slot.
class BoxesInterlayer final : public Object, public IDependency {
public:
    void Inject() override;
    // The row to refresh after each change. Each menu's row hands itself in as it starts.
    void Init(const Ref<IBoxesPanel>& boxesPanel) { _boxesPanel = boxesPanel; }

    void AddBox(BoxType type);
    CurrencyType GetBoxCurrency(BoxType type) const;

    // Each draws, shows and claims a box's rewards and answers them; `isShowIcons` also queues their flight. The first
    // answers nothing when no box waits, the second does not look, and the third spends no box at all.
    std::optional<std::vector<PairCountRewardable>> OpenBox(BoxType type, bool isShowIcons);
    std::vector<PairCountRewardable> OpenBoxWithoutCheck(BoxType type, bool isShowIcons);
    std::vector<PairCountRewardable> OpenBoxWithoutTimerUpdate(BoxType type, bool isShowIcons);

    void ReduceTimer(BoxType type, int skipMinutes);
    void ResetTimer(BoxType type);

private:
    void RefreshAmount(BoxType type) const;
    void RefreshTimer(BoxType type) const;

    Ref<IBoxesPanel> _boxesPanel;
};

} // namespace quietus
