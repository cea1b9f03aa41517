/*
 * Passes the given share straight to the fill image, without clamping it or keeping it.
 */
#include "characters/enemies/explosive/ExplodeTimer.h"

#include "platform/content/Describe.h"
#include "platform/ui/Image.h"

namespace quietus {

void ExplodeTimer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _fillImage);
}

void ExplodeTimer::SetFill(float timerPercentage) {
    _fillImage->SetFillAmount(timerPercentage);
}

} // namespace quietus
