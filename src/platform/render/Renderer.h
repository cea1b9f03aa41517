#pragma once

#include "platform/object/Component.h"
#include "platform/render/material/Material.h"

#include <memory>
#include <vector>

namespace quietus {

class DrawQueue;

// Anything that a camera draws. It has a material for each slot; a slot without one uses the slot before it.
class Renderer : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    virtual int MaterialCount() const;
    // The material that the slot is drawn with, which other renderers may be using too.
    Material& SharedMaterial(int slot = 0) const;
    // The same, but first replaced by a copy that is this renderer's alone. It lasts until the slot is given another.
    Material& OwnMaterial(int slot = 0);
    void SetMaterial(const Ref<Material>& material, int slot = 0);
    void SetMaterials(const std::vector<Ref<Material>>& materials);

    // Properties that win over those of every material of this renderer.
    const PropertyBlock& GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }

    // Multiplies everything that it draws.
    Color Tint() const { return _color; }
    void SetTint(const Color& tint) { _color = tint; }

    // Adds what the queue's view sees of it.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The slot's material, block and tint together.
    PropertyBlock PropertiesFor(int slot) const;

private:
    void DropUnusedCopies();

    Ref<Material> _material; // the short way to author a single one
    std::vector<Ref<Material>> _materials;
    Color _color;

    std::vector<std::unique_ptr<Material>> _copies;
    PropertyBlock _block;
};

} // namespace quietus
