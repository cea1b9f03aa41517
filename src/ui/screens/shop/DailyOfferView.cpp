/*
 * Rewrites its label from its own copy of the counter on every physics step.
 */
#include "ui/screens/shop/DailyOfferView.h"

#include "platform/content/Describe.h"
#include "platform/ui/Text.h"

namespace quietus {

void DailyOfferView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _text);
}

void DailyOfferView::OnPhysicsStep() {
    _text->SetText(_timeCounter.TimeLeft());
}

} // namespace quietus
