/*
 * Turns a virtual camera on and off through the active state of its node, and aims it by writing
 * its two targets.
 */
#include "core/cameras/CameraView.h"

#include "platform/content/Describe.h"
#include "platform/render/rig/VirtualCamera.h"

namespace quietus {

CameraView::CameraView(std::string tag, Ref<VirtualCamera> virtualCamera)
    : m_Tag(std::move(tag)), m_VirtualCamera(std::move(virtualCamera)) {
    // Off dereferences the camera, so this check has to come first.
    if (!m_VirtualCamera) {
        throw NullReferenceError("The VirtualCamera parameter is null");
    }
    Off();
}

void CameraView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_Tag, m_VirtualCamera);
}

void CameraView::On() const {
    m_VirtualCamera->GetNode().SetActive(true);
}

void CameraView::Off() const {
    m_VirtualCamera->GetNode().SetActive(false);
}

// Const, because it changes the camera that the copies share, not the handle.
void CameraView::SetFollow(const Ref<Node>& target) const {
    m_VirtualCamera->follow = target;
}

void CameraView::SetLookAt(const Ref<Node>& target) const {
    m_VirtualCamera->lookAt = target;
}

} // namespace quietus
