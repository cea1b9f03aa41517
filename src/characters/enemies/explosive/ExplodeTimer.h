#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Image;

// The dial above a body that is about to blow up.
class ExplodeTimer final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // The share of the time that is left, 0..1.
    void SetFill(float timerPercentage);

private:
    Ref<Image> _fillImage;
};

} // namespace quietus
