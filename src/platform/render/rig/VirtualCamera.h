#pragma once

#include "platform/object/Component.h"

namespace quietus {

// A point of view that the screen's camera can take. Of the enabled ones, the one enabled last steers it.
class VirtualCamera final : public Component {
public:
    Ref<Node> follow; // kept at `followOffset` from; with none it stays where it is
    Ref<Node> lookAt;
    Vec3 followOffset;

    void Describe(FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
};

} // namespace quietus
