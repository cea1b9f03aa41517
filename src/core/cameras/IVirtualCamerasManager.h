#pragma once

#include "core/cameras/CameraView.h"

#include <optional>
#include <span>

namespace quietus {

class Camera;

// A tagged list of virtual cameras, of which one is active. What answers a bool answers whether the view in question
// exists and has a camera.
class IVirtualCamerasManager {
public:
    virtual ~IVirtualCamerasManager() = default;

    virtual Ref<Camera> MainCamera() const = 0;
    virtual void SetMainCamera(Ref<Camera> camera) = 0;

    virtual void AddCameraView(const CameraView& view) = 0;
    virtual void AddCameraView(std::span<const CameraView> views) = 0;
    virtual void AddCameraViewAndSwitch(const CameraView& view) = 0;

    // The first with that tag.
    virtual std::optional<CameraView> FindCameraView(std::string_view tag) const = 0;
    virtual std::optional<CameraView> GetCurrentCameraView() const = 0;
    virtual Ref<VirtualCamera> GetVirtualCamera() const = 0;

    // The current view goes off even when there is no other to take its place.
    virtual bool SwitchTo(std::optional<CameraView> view) = 0;
    virtual bool SwitchTo(std::string_view tag) = 0;

    virtual bool SetFollow(const Ref<Node>& target) = 0;
    virtual bool SetLookAt(const Ref<Node>& target) = 0;
    virtual bool SetFollow(const Ref<Node>& target, std::string_view tag) = 0;
    virtual bool SetLookAt(const Ref<Node>& target, std::string_view tag) = 0;
};

} // namespace quietus
