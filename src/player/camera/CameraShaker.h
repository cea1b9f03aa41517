#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"
#include "player/camera/CameraShakingType.h"

#include <vector>

namespace quietus {

class CameraShakingPresetsContainer;

// Shakes the view by tilting the node that the lens hangs from. Of overlapping shakes, the newest shows.
class CameraShaker final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Shake(CameraShakingType type);

private:
    Routine ShakeRoutine(float power, float duration);

    std::vector<Curve> _curves; // one is picked for each axis
    Curve _stillnessCurve;      // the envelope; it has to end at 0
    Ref<Node> _cameraShakeContainer;
    Ref<CameraShakingPresetsContainer> _shakingPresetsContainer;
};

} // namespace quietus
