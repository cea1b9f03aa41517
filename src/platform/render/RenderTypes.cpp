/*
 * Adds the assets and components of rendering to a TypeRegistry. Only concrete types can be made
 * into objects, so Renderer and FlatRenderer, which leave Submit pure virtual, are represented by
 * the classes derived from them.
 */
#include "platform/render/RenderTypes.h"

#include "platform/content/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/render/geometry/Model.h"
#include "platform/render/rig/VirtualCamera.h"

namespace quietus {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Material, Model>();
    types.Add<Camera, Light, MeshRenderer, Outline>();
    types.Add<LineRenderer, ParticleSystem, SpriteRenderer, TrailRenderer>();
    types.Add<VirtualCamera>();
}

} // namespace quietus
