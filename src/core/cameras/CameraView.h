#pragma once

#include "platform/object/Node.h"

#include <string>

namespace quietus {

class FieldVisitor;
class VirtualCamera;

// A virtual camera under a tag. It is a handle: copies stand for the same camera.
class CameraView {
public:
    CameraView() = default;
    // Switches the camera off; throws without one.
    CameraView(std::string tag, Ref<VirtualCamera> virtualCamera);

    void Describe(FieldVisitor& fields);

    const std::string& Tag() const { return m_Tag; }
    const Ref<VirtualCamera>& GetVirtualCamera() const { return m_VirtualCamera; }
    // Whether it has a camera, which the operations below need.
    bool IsEnable() const { return static_cast<bool>(m_VirtualCamera); }

    void On() const;
    void Off() const;
    void SetFollow(const Ref<Node>& target) const;
    void SetLookAt(const Ref<Node>& target) const;

private:
    std::string m_Tag;
    Ref<VirtualCamera> m_VirtualCamera;
};

} // namespace quietus
