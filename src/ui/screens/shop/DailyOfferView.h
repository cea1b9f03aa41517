#pragma once

#include "economy/offers/DateAndTimeCounter.h"
#include "platform/object/Component.h"

namespace quietus {

class Text;

// Shows how much of today is left.
class DailyOfferView final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void SetTimeCounter(const DateAndTimeCounter& timeCounter) { _timeCounter = timeCounter; }

private:
    void OnPhysicsStep() override;

    Ref<Text> _text;
    DateAndTimeCounter _timeCounter;
};

} // namespace quietus
