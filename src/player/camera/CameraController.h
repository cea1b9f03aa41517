#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "player/camera/CameraShakingType.h"

namespace quietus {

class Camera;
class Configs;

// The rig that follows the player through a level, from above and behind. It stands further back as the campaign goes
// on.
class CameraController final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // A fog colour with any alpha becomes the background.
    void Init(const Configs& configs, const Color& fogColor);

    // Follows the target, jumping to it or gliding back to it over a second.
    void SetLookupTarget(const Ref<Node>& target, bool isSmoothlyReturn);
    // A point of interest to glide after, in place of the target; null ends that.
    void SetCameraLookSmooth(const Ref<Node>& pointOfInterest) { _smoothTarget = pointOfInterest; }
    // A factor on the distance: below 1 is nearer.
    void ZoomIn(float zoom, float zoomSpeed);
    void ReturnDefaultZoom() { _zoomTarget = 1.f; }
    void Shake(CameraShakingType type);

    // The lean that play asks for. The rig keeps note of it, but stays level.
    float VerticalLeanTarget() const { return _verticalLeanTarget; }
    void SetVerticalLeanTarget(float lean) { _verticalLeanTarget = lean; }

    // What billboards face along.
    Vec3 GetCameraForward() const;
    Camera& GetCamera() const;

private:
    void OnLateFrame() override;

    void Follow(const Vec3& target);
    void GlideTo(const Vec3& point, float rate);

    Ref<Camera> _camera;
    Ref<Node> _audioListener;

    Ref<Node> _currentTarget;
    Ref<Node> _smoothTarget;
    Vec3 _defaultOffset; // from the rig to its target
    Vec3 _lookupOffset;  // from the target to the point looked at
    float _verticalLeanTarget = 0.f;
    float _zoomTarget = 1.f;
    float _currentZooming = 1.f;
    float _currentZoomSpeed = 1.f;
    float _smoothReturnSpeedIncrease = 0.f;
    bool _isSmoothlyReturn = false;
};

} // namespace quietus
