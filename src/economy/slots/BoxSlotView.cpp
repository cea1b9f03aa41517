/*
 * Builds a slot for each authored definition and connects it to the wallet that counts its boxes.
 * Inject fills _groups and _currencies side by side, so one index stands for a slot and its
 * wallet, and OnEnable and OnDisable rely on that.
 */
#include "economy/slots/BoxSlotView.h"

#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"

#include <fmt/core.h>
#include <stdexcept>

namespace quietus {

BoxSlotGroup& IBoxSlot::GroupOf(BoxType type) const {
    // Searches from the end, so that the last of several slots with the same box type wins.
    for (int index = GroupsCount() - 1; index >= 0; --index) {
        if (BoxSlotGroup& group = (*this)[index]; group.GetBoxType() == type) {
            return group;
        }
    }
    throw std::out_of_range(fmt::format("There is no slot for boxes of type {}", EnumName(type)));
}

void BoxSlotView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _groupInfos);
    // The boxes that the game keeps in a slot: each that a reward gives, and the spin's.
    fields.NeedsEachKind(_groupInfos, [](const Ref<BoxSlotGroupInfo>& info) { return info->BoxType; },
                         {BoxType::BoxSlotSmall, BoxType::BoxSlotBig, BoxType::BoxGreen, BoxType::BoxNinja,
                          BoxType::BoxKing, BoxType::StealthBox, BoxType::SpinSmall});
}

void BoxSlotView::Inject() {
    DIContainer::Register<IBoxSlot>(this);
    for (const Ref<BoxSlotGroupInfo>& info : _groupInfos) {
        const auto wallet = DIContainer::WhereIdLast<IMoneyManager>(info->CurrencyType);
        // The slot starts from the wallet's present total, because updates tell it only of later
        // changes.
        _groups.push_back(std::make_unique<BoxSlotGroup>(info, wallet->Total()));
        _currencies.push_back(wallet);
    }
    // If the component was enabled before this point, OnEnable found no groups and subscribed
    // nothing, so it is run again now that they exist.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void BoxSlotView::OnEnable() {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _currencies[i]->OnMoneyUpdated().Subscribe(_groups[i]);
    }
}

void BoxSlotView::OnDisable() {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _currencies[i]->OnMoneyUpdated().Unsubscribe(_groups[i]);
    }
}

} // namespace quietus
