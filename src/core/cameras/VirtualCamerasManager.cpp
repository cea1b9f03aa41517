/*
 * Keeps the tagged views in a list and the current one as a separate copy that shares its camera.
 * Switching and aiming go through IfUsable, so an absent view or one without a camera gives false
 * instead of a null dereference.
 */
#include "core/cameras/VirtualCamerasManager.h"

#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/render/Camera.h"

namespace quietus {
namespace {

// Applies the operation to a view that exists and has a camera, and answers whether it did.
template <class Operation, class... Arguments>
bool IfUsable(const std::optional<CameraView>& view, Operation operation, const Arguments&... arguments) {
    const bool isUsable = view && view->IsEnable();
    if (isUsable) {
        std::invoke(operation, *view, arguments...);
    }
    return isUsable;
}

} // namespace

bool VirtualCamerasManager::SetFollow(const Ref<Node>& target, const std::optional<CameraView>& view) {
    return IfUsable(view, &CameraView::SetFollow, target);
}

bool VirtualCamerasManager::SetLookAt(const Ref<Node>& target, const std::optional<CameraView>& view) {
    return IfUsable(view, &CameraView::SetLookAt, target);
}

void VirtualCamerasManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_CamerasViews, _mainCamera);
    fields.MayBeEmpty(_mainCamera);
}

void VirtualCamerasManager::Inject() {
    DIContainer::RegisterAsSingle<IVirtualCamerasManager>(this);
    // With an empty list the current view stays unset, and aiming without a tag answers false
    // until a switch.
    if (!m_CamerasViews.empty()) {
        m_CurrentView = m_CamerasViews.front();
    }
}

void VirtualCamerasManager::AddCameraView(std::span<const CameraView> views) {
    m_CamerasViews.insert(m_CamerasViews.end(), views.begin(), views.end());
}

void VirtualCamerasManager::AddCameraViewAndSwitch(const CameraView& view) {
    AddCameraView(view);
    SwitchTo(view);
}

std::optional<CameraView> VirtualCamerasManager::FindCameraView(std::string_view tag) const {
    // Views are searched in insertion order, so with tags "a", "b", "a" the third is never found
    // by its tag.
    const auto view = std::ranges::find(m_CamerasViews, tag, &CameraView::Tag);
    return view == m_CamerasViews.end() ? std::nullopt : std::optional(*view);
}

Ref<VirtualCamera> VirtualCamerasManager::GetVirtualCamera() const {
    return m_CurrentView ? m_CurrentView->GetVirtualCamera() : nullptr;
}

bool VirtualCamerasManager::SwitchTo(std::optional<CameraView> view) {
    // Off must come before On: when the old and new view share a camera, the reverse order would
    // leave it inactive.
    IfUsable(m_CurrentView, &CameraView::Off);
    // An empty view is stored as well, so a failed switch leaves nothing current.
    m_CurrentView = std::move(view);
    return IfUsable(m_CurrentView, &CameraView::On);
}

} // namespace quietus
