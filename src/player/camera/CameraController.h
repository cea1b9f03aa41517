#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Camera;

// The rig that follows the player through a level.
class CameraController final : public Component {
public:
    // What billboards face along.
    Vec3 GetCameraForward() const;
    Camera& GetCamera() const;
};

} // namespace quietus
