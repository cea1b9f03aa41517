/*
 * Finds the material for a slot and merges its properties with the renderer's block and tint.
 * Slots refer to materials that may be shared, while _copies owns those that OwnMaterial made.
 * SetMaterial and SetMaterials both end by dropping copies that no slot uses.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/Enabled.h"

namespace quietus {

void Renderer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _material, _materials, _color);
    fields.MayBeEmpty(_material);
}

int Renderer::MaterialCount() const {
    return std::max(static_cast<int>(_materials.size()), 1);
}

Material& Renderer::SharedMaterial(int slot) const {
    // Any list at all hides the single material. Slots past the end use the last entry: slot 5 of
    // 3 reads index 2.
    const Ref<Material>& material =
        _materials.empty() ? _material : _materials[std::min<size_t>(slot, _materials.size() - 1)];
    return material ? *material : Material::Default();
}

Material& Renderer::OwnMaterial(int slot) {
    Material& shared = SharedMaterial(slot);
    const bool isOwn = std::ranges::count(_copies, &shared, &std::unique_ptr<Material>::get) > 0;
    // A slot past the end only borrows the last slot's copy, so it still needs one of its own.
    if (isOwn && slot < std::ssize(_materials)) {
        return shared;
    }
    Material& copy = *_copies.emplace_back(std::make_unique<Material>(shared));
    SetMaterial(copy, slot);
    return copy;
}

void Renderer::SetMaterial(const Ref<Material>& material, int slot) {
    // Read before the resize, so new slots keep the look they had: with only A, setting slot 2 to
    // B gives A, A, B.
    const Ref<Material> last = SharedMaterial(MaterialCount() - 1);
    _materials.resize(std::max(MaterialCount(), slot + 1), last);
    _materials.at(slot) = material;
    DropUnusedCopies();
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    _materials = materials;
    DropUnusedCopies();
}

void Renderer::OnEnable() {
    Enabled<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    Enabled<Renderer>::Remove(*this);
}

PropertyBlock Renderer::PropertiesFor(int slot) const {
    PropertyBlock properties = SharedMaterial(slot).Properties();
    // The block goes first, so that the tint also multiplies a base colour set there.
    properties.Override(_block);
    properties.SetColor(ShaderProperty::BaseColor, properties.GetColor(ShaderProperty::BaseColor) * _color);
    return properties;
}

void Renderer::DropUnusedCopies() {
    std::erase_if(_copies, [this](const std::unique_ptr<Material>& copy) {
        return std::ranges::count(_materials, copy.get(), &Ref<Material>::Get) == 0;
    });
}

} // namespace quietus
