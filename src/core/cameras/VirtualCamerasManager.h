/*
 * Declares the views' owner, whose short overrides are inline and reduce to a few shared
 * operations. Lookups by tag go through FindCameraView, and the result goes to the same code that
 * serves the current view. The list has to be filled before Inject runs, since that is where the
 * initial current view is taken from it.
 */
#pragma once

#include "core/cameras/IVirtualCamerasManager.h"
#include "core/container/IDependency.h"
#include "platform/object/Component.h"

namespace quietus {

// A scene's camera views. The first authored one is current from injection on, without being switched on.
class VirtualCamerasManager final : public Component, public IVirtualCamerasManager, public IDependency {
public:
    static bool SetFollow(const Ref<Node>& target, const std::optional<CameraView>& view);
    static bool SetLookAt(const Ref<Node>& target, const std::optional<CameraView>& view);

    void Describe(FieldVisitor& fields) override;
    void Inject() override;

    Ref<Camera> MainCamera() const override { return _mainCamera; }
    void SetMainCamera(Ref<Camera> camera) override { _mainCamera = std::move(camera); }

    // Leaves the current view alone, even when the list was empty before.
    void AddCameraView(const CameraView& view) override { m_CamerasViews.push_back(view); }
    void AddCameraView(std::span<const CameraView> views) override;
    void AddCameraViewAndSwitch(const CameraView& view) override;

    std::optional<CameraView> FindCameraView(std::string_view tag) const override;
    std::optional<CameraView> GetCurrentCameraView() const override { return m_CurrentView; }
    Ref<VirtualCamera> GetVirtualCamera() const override;

    bool SwitchTo(std::optional<CameraView> view) override;
    // An unknown tag becomes an empty view, so the current one is still switched off and the
    // answer is false.
    bool SwitchTo(std::string_view tag) override { return SwitchTo(FindCameraView(tag)); }

    bool SetFollow(const Ref<Node>& target) override { return SetFollow(target, m_CurrentView); }
    bool SetLookAt(const Ref<Node>& target) override { return SetLookAt(target, m_CurrentView); }
    bool SetFollow(const Ref<Node>& target, std::string_view tag) override {
        return SetFollow(target, FindCameraView(tag));
    }
    bool SetLookAt(const Ref<Node>& target, std::string_view tag) override {
        return SetLookAt(target, FindCameraView(tag));
    }

private:
    std::vector<CameraView> m_CamerasViews;
    Ref<Camera> _mainCamera;
    // A copy rather than a pointer into the list, so it survives the list's reallocation and may
    // be a view that was never added.
    std::optional<CameraView> m_CurrentView;
};

} // namespace quietus
