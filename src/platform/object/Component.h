#pragma once

#include "platform/math/Math.h"
#include "platform/object/Callback.h"
#include "platform/object/Node.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quietus {

class FieldVisitor;

// A piece of behaviour or data on a node. Override the hooks you need; a tick hook that is not overridden costs
// nothing. An exception ends the hook that raised it, is logged, and the frame goes on.
//
// Constructors and destructors also run for the dormant copy inside a template, so they must not touch the world.
class Component : public Object {
public:
    // Colliders, renderers and the like use this order, so that they are ready before any game code is created.
    static constexpr int kPlatformOrder = -1'000'000;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Lists the authored fields; see platform/content/Describe.h. A derived class calls its base's first.
    virtual void Describe(FieldVisitor&) {}

    // Lower orders are created, started and ticked first, and destroyed last.
    virtual int ExecutionOrder() const { return 0; }

    Node& GetNode() const { return *_node; }
    Vec3 Position() const { return _node->Position(); }
    Vec3 Forward() const { return _node->Forward(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between `OnEnable` and `OnDisable`: enabled, on a node that is active in its hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _node->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _node->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _node->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return _node->GetComponentsInChildren<T>(search);
    }

    // Runs the routine's first step now. It ends when the node is deactivated or destroyed, and does not start on an
    // inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls the function once after that much game time, active or not, unless this component is destroyed first.
    // `Tweens::Delay` is the form that can be cancelled.
    void After(float seconds, std::function<void()> function);

    // Removes this component alone, at the end of the frame or at once. `GetNode().Destroy()` removes the whole node.
    void DestroyComponent();
    void DestroyComponentNow();

protected:
    // When it is added, and whenever its node or one above is put into the scene or given a new parent: parents first,
    // active or not, before any `OnCreate`. `Keep::World` says that the node's world position was chosen.
    virtual void OnAttached(Keep) {}
    // Once, inside instantiation or when the node first becomes active; also when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, after the whole set-up that created the component and before its first tick.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if `OnCreate` ran. Whatever is destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

    // After `Node::ReportChanges`: the node has changed layer, or has moved since its world transform was last read. It
    // comes in the middle of the change, so only take note.
    virtual void OnNodeChanged() {}

    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class SceneGraph;

    // These three take the component off their list, which is why an override cannot call them.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    Node* _node = nullptr;
    ComponentFactory _factory = nullptr;
    std::uint8_t _idleTicks = 0;   // a bit for each tick hook found not to be overridden
    std::uint8_t _listedTicks = 0; // a bit for each tick list that holds this component
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _ranRoutines = false;
};

} // namespace quietus
