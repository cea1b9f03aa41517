/*
 * Passes a component's requests on to the scene graph, the routine scheduler and the tweens, and
 * notes which tick methods do nothing.
 */
#include "platform/object/Component.h"

#include "platform/object/SceneGraph.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Tweens.h"

namespace quietus {

void Component::SetEnabled(bool enabled) {
    if (_enabled != enabled) {
        _enabled = enabled;
        SceneGraph::Instance().Reconcile(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A dying component, or one on an inactive node, gets an empty handle and the routine is not
    // started.
    if (_dying || !_node->IsActiveInHierarchy()) {
        return {};
    }
    _ranRoutines = true;
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a call for components that started no routine since the last
    // stop.
    if (std::exchange(_ranRoutines, false)) {
        RoutineScheduler::Instance().StopAll(*this);
    }
}

void Component::After(float seconds, std::function<void()> function) {
    Tweens::Delay(this, seconds, std::move(function));
}

void Component::DestroyComponent() {
    SceneGraph::Instance().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
    SceneGraph::Instance().DestroyNow(*this);
}

// Runs only where a subclass has not overridden it or calls it, so the bit marks this tick as
// idle.
void Component::OnPhysicsStep() {
    _idleTicks |= TickBit(Tick::PhysicsStep);
}

void Component::OnFrame() {
    _idleTicks |= TickBit(Tick::Frame);
}

void Component::OnLateFrame() {
    _idleTicks |= TickBit(Tick::LateFrame);
}

} // namespace quietus
