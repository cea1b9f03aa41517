#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/render/frame/View.h"

#include <memory>
#include <optional>

namespace quietus {

class DrawQueue;
class Texture;

// Looks along its node's forward. It draws the screen, or, given a picture size, a texture for the interface to show.
// The second kind is a studio: it has a light of its own, and no floor or fog.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // The screen's camera that was enabled last; null when there is none.
    static Ref<Camera> Main();

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    float FieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float OrthographicSize() const { return _lens.orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _lens.orthographicSize = halfHeight; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    // Also the colour of the fog, for whatever does not set its own.
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(const Color& color);

    // Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    IntVec2 PixelSize() const;
    View GetView() const;
    // Null for a camera that draws the screen.
    const Texture* TargetTexture() const;
    // Everything that it sees now.
    DrawQueue Collect() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsStudio() const { return _pictureSize.x > 0 && _pictureSize.y > 0; }

    Lens _lens;
    LayerMask _cullingMask = LayerMask::All();
    Color _clearColor = Color::Clear();
    std::optional<Color> _clearColorTop; // makes the background a gradient
    Vec2 _pictureSize{0.f};              // canvas units, of which the surface is 1080 across

    mutable std::unique_ptr<Texture> _target;
};

} // namespace quietus
