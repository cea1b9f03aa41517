/*
 * Passes impacts and trigger events to the listeners of both colliders, the first side before the
 * second. On each side the collider's own node hears first, then the node of its attached body if
 * that is another one.
 */
#include "platform/physics/ContactReports.h"

#include "platform/object/Halt.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace quietus {
namespace {

template <class Tell>
void TellNode(const Node& node, const Tell& tell) {
    // The count is read anew on each turn, since a listener may change the node's components.
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) {
            GuardedHalting(node.Name(), [&] { tell(*listener); });
        }
    }
}

// The first side's listeners may have destroyed either collider by the time the second is told.
template <class Tell>
void TellListeners(const Collider& own, const Collider& other, const Tell& tell) {
    if (!own.IsAlive() || !other.IsAlive()) {
        return;
    }
    // Looked up before any listener runs, so that a reparenting by one of them does not change
    // which body hears of it.
    const Ref<RigidBody> body = own.AttachedBody();
    TellNode(own.GetNode(), tell);
    if (body && &body->GetNode() != &own.GetNode()) {
        TellNode(body->GetNode(), tell);
    }
}

} // namespace

void ReportImpact(const Impact& impact) {
    if (!impact.first || !impact.second) {
        return;
    }
    Collider& first = *impact.first;
    Collider& second = *impact.second;
    TellListeners(first, second, [&](ContactListener& listener) {
        listener.OnCollisionEnter({second, impact.point, impact.normal});
    });
    TellListeners(second, first, [&](ContactListener& listener) {
        // Each side gets a normal that points away from the other, so it is reversed here.
        listener.OnCollisionEnter({first, impact.point, -impact.normal});
    });
}

void ReportTrigger(TriggerHook hook, Collider& first, Collider& second) {
    TellListeners(first, second, [&](ContactListener& listener) { (listener.*hook)(second); });
    TellListeners(second, first, [&](ContactListener& listener) { (listener.*hook)(first); });
}

} // namespace quietus
