/*
 * Draws a fill fraction as both the filled part of an image and its opacity, which a curve derives
 * from the same fraction.
 */
#include "level/exits/DropableTimer.h"

#include "platform/content/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace quietus {

void DropableTimer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _fillImage, _alphaCurve, _canvasGroup);
}

void DropableTimer::SetFill(float percentage) {
    _targetPercentage = percentage;
    _fillImage->SetFillAmount(percentage);
    _canvasGroup->SetAlpha(_alphaCurve.Evaluate(percentage));
}

} // namespace quietus
