#pragma once

#include "platform/render/Renderer.h"

namespace quietus {

// A renderer of unlit, see-through triangles: sprites, lines and particles. Its material only tints it.
class FlatRenderer : public Renderer {
public:
    void Describe(FieldVisitor& fields) override;

protected:
    Color FullTint() const { return PropertiesFor(0).GetColor(ShaderProperty::BaseColor); }
    float Additive() const { return _additive; }
    // Closes what has been added to the queue's flat triangles; it is sorted by the depth of the centre.
    void EndLayer(DrawQueue& queue, const Vec3& centre) const;

private:
    float _additive = 0.f; // 0 paints over what is behind, 1 adds light to it
    bool _onTop = false;
    int _queue = MaterialStyle::kTransparentQueue;
};

} // namespace quietus
