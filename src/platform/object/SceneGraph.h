#pragma once

#include "platform/object/Component.h"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace quietus {

enum class Tick { PhysicsStep, Frame, LateFrame };
enum class ApplicationEvent { Pause, Resume, Quit };

constexpr std::uint8_t TickBit(Tick tick) {
    return 1U << static_cast<unsigned>(tick);
}

// Owns every live node and runs the components' hooks in their order. The platform drives it; game code works with
// `Node`, `Component` and `Scenes`.
class SceneGraph {
public:
    static SceneGraph& Instance();

    SceneGraph();
    ~SceneGraph();

    // The unseen parent of all roots.
    Node& World() { return *_world; }

    // Runs the hooks that a change of an active flag, a parent or an enabled flag calls for.
    void Reconcile(Node& node);
    void Reconcile(Component& component);

    // A dormant copy of a subtree, with references inside it pointing at the copy.
    static std::unique_ptr<Node> Copy(const Node& original);
    // Puts a dormant tree under a parent, or at the root, and wakes it.
    Ref<Node> Insert(std::unique_ptr<Node> tree, const Ref<Node>& parent, const Vec3* position, const Quat* rotation);
    // Makes the children of a dormant node the scene's roots, and wakes them together.
    void InsertScene(std::unique_ptr<Node> scene);
    // Runs a set-up that must succeed whole, and then the starts of all that it made. Should it throw, or a hook
    // that it leads to, every tree that it inserted is destroyed at once, before any of it ticks, and the first of the
    // exceptions goes on.
    void InsertWhole(const std::function<void()>& setUp);
    // A node made in place rather than inserted belongs to the set-up under way as well.
    void NoteMade(Node& node);
    // Within a whole set-up, the first error of a hook or routine step that it leads to fails it, and this is true;
    // otherwise the caller logs the error as it would.
    bool FailWholeSetUp(const std::exception& error, std::string_view where);
    void KeepAcrossLoads(Node& node);
    static bool IsKeptAcrossLoads(const Node& node);

    void RunPendingStarts();
    void RunTick(Tick tick);
    void Broadcast(ApplicationEvent event);

    void DestroyLater(Object& nodeOrComponent);
    void DestroyNow(const std::vector<Node*>& nodes);
    void DestroyNow(Component& component);
    // Carries out the frame's `Destroy` calls and frees what has been destroyed.
    void FinishFrame();

    void DestroyScene();
    void DestroyEverything();

private:
    struct TickList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };

    struct Copies;

    static std::unique_ptr<Node> CopyStructure(const Node& original, Copies& copies);
    static void PropagateActive(Node& node, std::vector<Component*>& changed);
    static void MarkDying(Node& node, std::vector<Component*>& components);
    static void ExpireTree(Node& node);

    void RunHook(Component& component, void (Component::*hook)(), std::string_view hookName);
    void Notify(std::vector<Component*> changed);
    void RunStartsWithin(const std::vector<Ref<Node>>& trees);
    void RunStarts(std::vector<Ref<Component>> batch);
    void Schedule(Component& component);
    void RunLastHooks(std::vector<Component*> components);
    std::vector<Node*> Roots(bool includeKept) const;
    void FreeDestroyed();

    std::unique_ptr<Node> _world;
    std::array<TickList, 3> _tickLists;
    std::vector<Ref<Component>> _pendingStarts;
    struct WholeSetUp {
        std::vector<Ref<Node>> inserted;
        std::exception_ptr failure; // of the first hook that threw
    };

    // Each whole set-up under way, innermost last.
    std::vector<WholeSetUp> _wholeSetUps;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

} // namespace quietus
