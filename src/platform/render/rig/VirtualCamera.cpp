/*
 * Moves its node after its target each late frame and, if it is the last one enabled, copies its
 * pose to the main camera.
 */
#include "platform/render/rig/VirtualCamera.h"

#include "platform/content/Describe.h"
#include "platform/render/Camera.h"
#include "platform/render/frame/Enabled.h"

namespace quietus {

void VirtualCamera::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, follow, lookAt, followOffset);
    fields.MayBeEmpty(follow);
    fields.MayBeEmpty(lookAt);
}

void VirtualCamera::OnEnable() {
    Enabled<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnLateFrame() {
    if (follow) {
        GetNode().SetPosition(follow->Position() + followOffset);
    }
    // Comes after the move, since the direction depends on where the node now stands.
    if (lookAt) {
        GetNode().LookAt(lookAt->Position());
    }
    // Those not in charge have moved too, so one that takes over is already in place.
    if (const Ref<Camera> camera = Camera::Main(); camera && Enabled<VirtualCamera>::All().back() == this) {
        camera->GetNode().SetPosition(Position());
        camera->GetNode().SetRotation(GetNode().Rotation());
    }
}

void VirtualCamera::OnDisable() {
    Enabled<VirtualCamera>::Remove(*this);
}

} // namespace quietus
