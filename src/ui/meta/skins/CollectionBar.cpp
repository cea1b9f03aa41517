/*
 * Keeps a target share that Show() sets and Tick() eases the slider toward, while Settle() and
 * Empty() set the slider directly.
 */
#include "ui/meta/skins/CollectionBar.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Slider.h"

namespace quietus {
namespace {

constexpr float kFillSpeed = 5.f; // per second

} // namespace

void CollectionBar::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _slider, _amountText);
}

void CollectionBar::Show(int current, int required) {
    _amountText->SetText(fmt::format("{}/{}", current, required));
    // 12 of 20 gives 0.6. A surplus stays at 1, and a requirement of zero counts as full without a
    // division.
    _targetFill = current >= required ? 1.f : static_cast<float>(current) / static_cast<float>(required);
}

void CollectionBar::Settle() {
    _slider->SetValue(_targetFill);
}

void CollectionBar::Empty() {
    _slider->SetValue(0.f);
}

void CollectionBar::Tick() {
    if (!Approximately(_slider->Value(), _targetFill)) {
        _slider->SetValue(Lerp(_slider->Value(), _targetFill, kFillSpeed * Time::DeltaTime()));
    }
}

} // namespace quietus
