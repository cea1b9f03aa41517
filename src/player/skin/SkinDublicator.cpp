/*
 * Builds a Skin on a bare model from an existing one. Dublicate copies the plain values, has
 * CounterpartOf find or clone the nodes that the original refers to, then adds the outline and the
 * event catcher and sets name and layer. The component is destroyed at the end, so it serves for
 * one call.
 */
#include "player/skin/SkinDublicator.h"

#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/effects/TrailRenderer.h"
#include "player/skin/CharacterAnimatorEventsCatcher.h"
#include "player/skin/Skin.h"

namespace quietus {

void SkinDublicator::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _original);
}

Ref<Skin> SkinDublicator::Dublicate() {
    const Skin& original = _original.Prototype();
    Node& view = GetNode();
    const Ref<Skin> skin = view.AddComponent<Skin>();
    skin->AboveHeadPanelOffset = original.AboveHeadPanelOffset;
    skin->SkinType = original.SkinType;
    skin->Weapon = original.Weapon;
    // Taken before any node is cloned, so the search sees only the model's own meshes.
    skin->MainMesh = view.GetComponentInChildren<MeshRenderer>();
    skin->CarryingOnBackPoint = CounterpartOf(*original.CarryingOnBackPoint);
    skin->ThrowPoint = CounterpartOf(*original.ThrowPoint);
    for (const Ref<Node>& point : original.WeaponPoints) {
        // A point whose bone is missing is left out, so the list holds no nulls but may be shorter
        // than the original's.
        if (Ref<Node> counterpart = CounterpartOf(*point)) {
            skin->WeaponPoints.push_back(std::move(counterpart));
        }
    }
    for (const Ref<TrailRenderer>& trail : original.SpeedupTrails) {
        if (const Ref<Node> counterpart = CounterpartOf(trail->GetNode())) {
            skin->SpeedupTrails.push_back(counterpart->GetComponent<TrailRenderer>());
        }
    }
    for (const Ref<Collider>& collider : original.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        // Called for its effect alone: a collider's node that the model lacks is cloned onto it.
        CounterpartOf(collider->GetNode());
    }

    view.AddComponent<Outline>();
    view.AddComponent<CharacterAnimatorEventsCatcher>();
    view.SetName("View");
    // Follows the cloning, so that the clones get the layer as well.
    view.SetLayerWithChildren(Layer::Named("Player"));
    DestroyComponent();
    return skin;
}

// The model's node of the same name; where it has none, a copy on the bone of the same name.
Ref<Node> SkinDublicator::CounterpartOf(const Node& original) const {
    // The original's root, which has no parent, stands for this node whatever their names. A clone
    // made below is found here by name the next time, so a node asked for twice is cloned once.
    if (Ref<Node> existing = original.Parent() ? GetNode().FindDescendant(original.Name()) : Ref<Node>(GetNode())) {
        return existing;
    }
    const Node& bone = *original.Parent();
    const Ref<Node> parent = bone.Parent() ? GetNode().FindDescendant(bone.Name()) : Ref<Node>(GetNode());
    if (!parent) {
        Log::Warning("Can't find object {} in {}", bone.Name(), GetNode().Name());
        return nullptr;
    }
    return Templates::Clone(original, parent);
}

} // namespace quietus
