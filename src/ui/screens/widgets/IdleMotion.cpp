/*
 * Drives spin, pulse and bob each frame, the last two from one sine wave of unscaled time, so they
 * swing in step.
 */
#include "ui/screens/widgets/IdleMotion.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {

void IdleMotion::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _spin, _pulse, _bob, _period);
}

void IdleMotion::OnFrame() {
    Node& node = GetNode();
    const float before = std::exchange(_swing, static_cast<float>(std::sin(2.0 * kPi * Time::UnscaledNow() / _period)));
    // Adds only the change in swing, so the node bobs about wherever it was placed. With a bob of
    // 10, going from 0.5 to 0.8 moves it by 3.
    node.SetLocalPosition(node.LocalPosition() + Vec3(_bob * (_swing - before), 0.f));
    if (_pulse != 0.f) {
        node.SetLocalScale(1.f + _pulse * _swing);
    }
    if (_spin != 0.f) {
        node.Rotate({0.f, 0.f, -_spin * Time::UnscaledDeltaTime()});
    }
}

} // namespace quietus
