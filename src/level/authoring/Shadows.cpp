/*
 * Applies authored shadow settings as a node starts. One component enlarges the mesh's world
 * bounds, another writes a plane height into the renderer's material, and the third only describes
 * its field.
 */
#include "level/authoring/Shadows.h"

#include "platform/content/Describe.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/material/Material.h"

namespace quietus {
namespace {

constexpr float kShadowBoundsGrowth = 1.3f;

} // namespace

void ShadowSetUp::Describe(FieldVisitor& fields) {
    fields.Needs<MeshRenderer>();
}

void ShadowSetUp::OnStart() {
    MeshRenderer& mesh = *GetComponent<MeshRenderer>();
    // A size of 2 along an axis becomes 2.6. The new bounds are centred on the node's position,
    // not on the centre of the old ones.
    mesh.SetWorldBounds(Bounds::FromCenter(Position(), mesh.WorldBounds().Size() * kShadowBoundsGrowth));
}

void PlanarShadow::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, planeHeight);
}

void PlanarShadow::OnStart() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        renderer->OwnMaterial().SetFloat("planeHeight", planeHeight);
    }
}

void ShadowGenerator::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _shadowMaterial);
}

} // namespace quietus
