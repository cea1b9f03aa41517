#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Material;

// Widens the bounds of its node's mesh, so that a shadow does not vanish as its owner leaves the view.
class ShadowSetUp final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnStart() override;
};

// Has its node's renderer cast its shadow on a plane other than the floor, such as the top of a stage.
class PlanarShadow final : public Component {
public:
    float planeHeight = 0.f; // in world space

    void Describe(FieldVisitor& fields) override;

private:
    void OnStart() override;
};

// Marks a model as wanting a shadow. The renderer projects shadows as it draws, so there is never any to generate.
class ShadowGenerator final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    void GenerateShadow() const {}

private:
    Ref<Material> _shadowMaterial;
};

} // namespace quietus
