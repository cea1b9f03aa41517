/*
 * Brings up the tutorial's marker by activating its object and growing it.
 */
#include "player/throwables/ThrowableTutorialPoint.h"

#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kMarkerGrowTime = 0.5f; // seconds

} // namespace

void ThrowableTutorialPoint::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _throwableObject);
}

void ThrowableTutorialPoint::Show() const {
    _throwableObject->SetActive(true);
    // The scale is zeroed first, so that the marker grows from nothing.
    GetNode().SetLocalScale(0.f);
    Tweens::Scale(GetNode(), 1.f, kMarkerGrowTime);
}

} // namespace quietus
