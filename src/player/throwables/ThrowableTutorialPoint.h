#pragma once

#include "platform/object/Component.h"

namespace quietus {

// The marker at which the throwing tutorial has the player aim. It is unseen until then.
class ThrowableTutorialPoint final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Show() const;
    void Destroy() const { GetNode().Destroy(); }

private:
    Ref<Node> _throwableObject;
};

} // namespace quietus
