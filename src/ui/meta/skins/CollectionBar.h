#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Slider;
class Text;

// Shows how many cards or pieces are held out of those needed, as "12/20" over a bar that eases toward that share.
class CollectionBar final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(int current, int required);
    // These move the bar at once: to its share, or to nothing, from where it fills again.
    void Settle();
    void Empty();
    // For its screen to call each frame while it is drawn.
    void Tick();

private:
    Ref<Slider> _slider;
    Ref<Text> _amountText;

    float _targetFill = 0.f;
};

} // namespace quietus
