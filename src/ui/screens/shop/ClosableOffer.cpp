/*
 * Closes an offer in two steps, a shrink and then `Withdraw`. A subclass can call `Withdraw`
 * directly to skip the shrink.
 */
#include "ui/screens/shop/ClosableOffer.h"

#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

constexpr float kOfferCloseSeconds = 0.3f;

} // namespace

void ClosableOffer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _closeButton);
}

void ClosableOffer::OnCreate() {
    _closeButton->AddListener({this, &ClosableOffer::Close});
}

void ClosableOffer::ShowClosableInfo() {
    _closeButton->GetNode().SetActive(true);
}

void ClosableOffer::Close() {
    // Disabled first, so that a second tap during the shrink cannot start another and raise
    // `OnClosed` twice.
    _closeButton->SetInteractable(false);
    Tweens::Scale(GetNode(), 0.f, kOfferCloseSeconds)
        .SetEase(Ease::InBack)
        .OnComplete({this, &ClosableOffer::Withdraw});
}

void ClosableOffer::Withdraw() {
    GetNode().SetActive(false);
    OnClosed.Raise();
}

} // namespace quietus
