/*
 * Combines a lens, the node's pose and a pixel size into a View, then fills a sorted DrawQueue
 * from the enabled renderers for that view. A picture size above zero on both axes makes a camera
 * a studio, and that one test decides its pixel size, its texture, its air and whether Main may
 * return it. Main searches the Enabled list, which OnEnable and OnDisable keep up to date.
 */
#include "platform/render/Camera.h"

#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/object/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/frame/DrawQueue.h"
#include "platform/render/frame/Enabled.h"
#include "platform/time/Time.h"

namespace quietus {

Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::Main() {
    for (Camera* camera : std::views::reverse(Enabled<Camera>::All())) {
        if (!camera->IsStudio()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::Describe(FieldVisitor& fields) {
    auto& [fieldOfView, orthographicSize, nearPlane, farPlane] = _lens;
    DESCRIBE(fields, fieldOfView, orthographicSize, nearPlane, farPlane, _cullingMask, _clearColor, _clearColorTop);
    // A picture takes memory for every pixel of it.
    fields("pictureSize", _pictureSize, Within{0, 4096}); // canvas units
}

void Camera::SetClearColor(const Color& color) {
    _clearColor = color;
    // A plain colour ends the gradient, or the old top would stay in the background.
    _clearColorTop.reset();
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const View view = GetView();
    // Projection gives -1 to 1 on each axis, so 0 lands at pixel 540 of 1080. The depth goes into
    // z, which is what ScreenToWorldPoint needs to get back.
    return {(view.Project(world) + 1.f) / 2.f * Vec2(PixelSize()), view.DepthOf(world)};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return GetView().Unproject(Vec2(screen) / Vec2(PixelSize()) * 2.f - 1.f, screen.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    // The ray starts on the near plane, not at the node. Joining two points of the same pixel
    // gives its direction, so the planes must differ.
    const Vec3 origin = ScreenToWorldPoint({screen, _lens.nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({screen, _lens.farPlane}) - origin)};
}

IntVec2 Camera::PixelSize() const {
    constexpr float kCanvasWidth = 1080.f;
    // The surface's width scales both axes, which keeps the picture's shape: 270 units on a
    // surface 2160 wide make 540 pixels.
    return IsStudio() ? glm::ceil(_pictureSize * Surface::Size().x / kCanvasWidth) : Surface::Size();
}

View Camera::GetView() const {
    // As floats, since 1080 / 1920 in integers would be an aspect of 0.
    const Vec2 size = PixelSize();
    return {_lens, Position(), GetNode().Rotation(), size.x / size.y};
}

const Texture* Camera::TargetTexture() const {
    if (!_target && IsStudio()) {
        _target = std::make_unique<Texture>(Texture::Target(PixelSize()));
    }
    return _target.get();
}

DrawQueue Camera::Collect() const {
    constexpr float kUsualFogHeight = -4.f;
    constexpr double kPatternPeriod = 3600.0; // seconds; keeps the shaders' time precise

    const View view = GetView();
    Atmosphere air = Atmosphere::Studio(view);
    air.background = _clearColor;
    air.backgroundTop = _clearColorTop;
    // The remainder is taken in double, before precision is lost: 7300 seconds become 100.
    air.time = static_cast<float>(std::fmod(Time::Now(), kPatternPeriod));
    if (!IsStudio()) {
        air.hasGround = true;
        air.fogHeight = kUsualFogHeight;
        if (const auto& lights = Enabled<Light>::All(); !lights.empty()) {
            const Color light = lights.front()->Tint() * lights.front()->Intensity();
            // Forward is the way the light travels, and shading wants the way back to it.
            air.toLight = -lights.front()->Forward();
            air.lightColor = {light.r, light.g, light.b};
        }
    }

    DrawQueue queue(view, air);
    for (const Renderer* renderer : Enabled<Renderer>::All()) {
        const Node& node = renderer->GetNode();
        // Further out, or scaled further, its numbers would turn into infinities on their way to the screen.
        if (_cullingMask.Contains(node.GetLayer()) && IsWithinReach(node.Position()) &&
            IsWithinReach(node.WorldScale())) {
            Guarded("drawing", [&] { renderer->Submit(queue); });
        }
    }
    queue.Sort();
    return queue;
}

void Camera::OnEnable() {
    Enabled<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Enabled<Camera>::Remove(*this);
}

} // namespace quietus
