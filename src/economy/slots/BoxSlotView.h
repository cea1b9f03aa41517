#pragma once

#include "economy/slots/BoxSlotGroup.h"
#include "platform/object/Component.h"

#include <memory>
#include <vector>

namespace quietus {

// All the timed slots, in their authored order.
class IBoxSlot {
public:
    virtual ~IBoxSlot() = default;

    virtual int GroupsCount() const = 0;
    virtual BoxSlotGroup& operator[](int index) const = 0;

    // The last slot of that box type; throws when there is none.
    BoxSlotGroup& GroupOf(BoxType type) const;
};

// Owns the slots, and keeps each in step with its wallet while it is enabled. It lives with the composition root.
class BoxSlotView final : public Component, public IBoxSlot, public IDependency {
public:
    void Inject() override;

    int GroupsCount() const override { return static_cast<int>(_groups.size()); }
    BoxSlotGroup& operator[](int index) const override { return *_groups.at(static_cast<std::size_t>(index)); }

    void Describe(FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<BoxSlotGroupInfo>> _groupInfos;
    std::vector<std::unique_ptr<BoxSlotGroup>> _groups;
    std::vector<Ref<IMoneyManager>> _currencies;
};

} // namespace quietus
