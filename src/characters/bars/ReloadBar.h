#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Slider;

// The bar above an enemy that fires on a timer: it fills while the enemy reloads.
class ReloadBar final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // 0..1.
    void SetFill(float percentage);
    void UpdatePosition(const Vec3& position, const Vec3& forward);

private:
    Ref<Slider> _fillSlider;
};

} // namespace quietus
