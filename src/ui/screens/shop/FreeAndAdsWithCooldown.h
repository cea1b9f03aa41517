#pragma once

#include "core/data/FieldKey.h"
#include "economy/EconomyEnums.h"
#include "platform/object/Callback.h"
#include "platform/object/Component.h"
#include "platform/time/DateTime.h"

#include <vector>

namespace quietus {

class Button;
class Text;

// A box that is free once a day, and after that costs a video every four hours. Its owner does the granting.
class FreeAndAdsWithCooldown final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(Callback<> onProductsReceived) { _onProductsReceived = std::move(onProductsReceived); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    TimeSpan TimeLeft() const;
    void Refresh();
    void Click();
    void Claim();

    Ref<Text> _reversedCounter;
    BoxType _boxType = BoxType::None;
    Ref<Button> _button;
    Ref<Node> _freeIcon;
    Ref<Node> _reward;
    Callback<> _onProductsReceived;

    FieldKey<bool> _isGetedFreeToday;
    FieldKey<int> _dateOfPrevVisit;              // a day of the year
    FieldKey<std::vector<int>> _availableAtData; // hours, minutes, seconds
    TimeSpan _availableAt;                       // a time of day
};

} // namespace quietus
