#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class Image;

// The circle above an enemy that fills while it watches the disguised player.
class AttentionToDisguiseCounter final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    bool IsActive() const { return GetNode().IsActive(); }
    void SetActive(bool value) { GetNode().SetActive(value); }
    // 0..1; ignored while hidden.
    void SetAttentionPercentage(float percentage);
    void UpdatePosition(const Vec3& position, const Vec3& forward);

private:
    Color ColorAt(float percentage) const;

    Ref<Node> _view;
    Ref<Image> _emptyCircle;
    Ref<Image> _fillCircle;
    std::vector<Color> _colorGrad; // evenly spread from empty to full
};

} // namespace quietus
