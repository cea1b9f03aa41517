#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"

// The root of the studio in which a skin poses.
namespace quietus {

class AnimatorController;
class Skin;

class SkinScene final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    Ref<Skin> ShowSkin(const Ref<Node>& parent, const Template<Skin>& skin) const;

private:
    Ref<AnimatorController> _skinAnimator;
    float _startLocalRotationOffset = -47.187f; // degrees of yaw
};

} // namespace quietus
