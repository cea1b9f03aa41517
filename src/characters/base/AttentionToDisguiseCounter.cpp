/*
 * Shows a share of attention as a circle that grows and changes colour. The node must be active
 * first, since updates to a hidden circle are dropped.
 */
#include "characters/base/AttentionToDisguiseCounter.h"

#include "platform/content/Describe.h"
#include "platform/ui/Image.h"

namespace quietus {

void AttentionToDisguiseCounter::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _view, _emptyCircle, _fillCircle, _colorGrad);
    fields.MayBeEmpty(_view);
}

void AttentionToDisguiseCounter::SetAttentionPercentage(float percentage) {
    if (!IsActive()) {
        return;
    }
    const float fill = Clamp01(percentage);
    const Color color = ColorAt(fill);
    _emptyCircle->SetTint(color);
    _fillCircle->SetTint(color);
    _fillCircle->GetNode().SetLocalScale(fill);
}

void AttentionToDisguiseCounter::UpdatePosition(const Vec3& position, const Vec3& forward) {
    GetNode().SetPosition(position);
    if (_view) {
        _view->SetForward(forward);
    }
}

Color AttentionToDisguiseCounter::ColorAt(float percentage) const {
    if (_colorGrad.empty()) {
        return Color::White();
    }
    const std::size_t last = _colorGrad.size() - 1;
    const float place = percentage * static_cast<float>(last);
    const auto below = static_cast<std::size_t>(place);
    return Lerp(_colorGrad[below], _colorGrad[std::min(below + 1, last)], place - static_cast<float>(below));
}

} // namespace quietus
