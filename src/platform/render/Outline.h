#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

namespace quietus {

class Material;
struct OutlineLook;

// Draws a line around the solid models on and below its node.
class Outline final : public Component {
public:
    enum class Mode { Visible, OnlyWhereHidden };

    void Describe(FieldVisitor& fields) override;

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    Color Tint() const { return _color; }
    void SetTint(const Color& tint) { _color = tint; }
    // 1 is a thin line from the game's camera.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    // Its tint fills the hidden part. Without one, a dark wash of the line's colour does.
    void SetSilhouette(const Ref<Material>& material) { _silhouette = material; }

    OutlineLook Look() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Mode _mode = Mode::OnlyWhereHidden;
    Color _color;
    float _width = 1.2f;
    Ref<Material> _silhouette;
};

} // namespace quietus
