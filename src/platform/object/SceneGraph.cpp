/*
 * Keeps one tree of nodes under a hidden world node and turns changes of its flags into component
 * hooks. A change is first spread through the tree, which collects the affected components, and
 * only then are their hooks run in execution order. A component that begins to run waits in the
 * pending starts, and joins the tick lists once it has started. Destruction marks, runs the last
 * hooks, expires and detaches, while the memory waits for `FreeDestroyed`. Hooks may re-enter
 * nearly all of this, so lists are swapped out before they are walked and flags are set before the
 * hook they guard.
 */
#include "platform/object/SceneGraph.h"

#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/object/Halt.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/object/TypeName.h"
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <set>

namespace quietus {
namespace {

// Lists are sorted after some of their targets may have gone, so a dead reference counts as order
// 0 instead of throwing.
int OrderOf(const Ref<Component>& component) {
    return component ? component->ExecutionOrder() : 0;
}

// The composition root declares the lowest order of all game code, which is what makes it the last to go.
int LowestGameOrder(const Node* node) {
    // Starting from 0 means that positive orders do not count: components at 20 and 5 give 0, the
    // same as a node with none.
    int lowest = 0;
    for (int i = 0; i < node->ComponentCount(); ++i) {
        if (const int order = node->ComponentAt(i).ExecutionOrder(); order > Component::kPlatformOrder / 2) {
            lowest = std::min(lowest, order);
        }
    }
    return lowest;
}

} // namespace

// What the two passes of a copy share: the map from each original to its twin, and the component
// pairs whose fields are still to be copied.
struct SceneGraph::Copies {
    CopyMap map;
    std::vector<std::pair<Component*, Component*>> components;
};

SceneGraph& SceneGraph::Instance() {
    return Statics::Get<SceneGraph>();
}

SceneGraph::SceneGraph() : _world(new Node("")) {
    // The world has no parent, and `PropagateActive` would call such a node inactive, so its flag
    // is set by hand. Everything below derives its own from it.
    _world->_isWorld = true;
    _world->_activeInHierarchy = true;
}

SceneGraph::~SceneGraph() = default;

// An exception derived from `std::exception` stops here, so one failing hook does not keep the
// others in a batch from running. Inside a whole set-up it is stored as the failure, and elsewhere
// it is reported.
void SceneGraph::RunHook(Component& component, void (Component::*hook)(), std::string_view hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        const std::string where =
            fmt::format("{}::{} of {}", TypeName(typeid(component)), hookName, component.GetNode().Path());
        if (!FailWholeSetUp(error, where)) {
            Halt::Report(error, where);
        }
    }
}

// By the content that is at fault, or else by where it went wrong. Called while the error is being handled.
bool SceneGraph::FailWholeSetUp(const std::exception& error, std::string_view where) {
    if (_wholeSetUps.empty()) {
        return false;
    }
    // Only the first failure is kept. A `ContentError` is stored unchanged, so it can still be
    // caught by its type; anything else becomes a `runtime_error` with the place added to its
    // text.
    if (std::exception_ptr& failure = _wholeSetUps.back().failure; !failure) {
        failure = dynamic_cast<const ContentError*>(&error)
                      ? std::current_exception()
                      : std::make_exception_ptr(std::runtime_error(fmt::format("{} (in {})", error.what(), where)));
    }
    return true;
}

// The flags of the whole subtree are settled before the first hook runs, so no hook sees it half
// switched, and none can alter the child lists while they are being walked.
void SceneGraph::Reconcile(Node& node) {
    std::vector<Component*> changed;
    PropagateActive(node, changed);
    Notify(std::move(changed));
}

// Any hook may change the flags again, so each step looks at them afresh.
void SceneGraph::Reconcile(Component& component) {
    const auto isAwake = [&] { return component._node->_activeInHierarchy && !component._dying; };
    // `OnCreate` depends on the node alone, so a disabled component on an active node gets it too.
    // The flag is set first, which keeps it to one call even if the hook leads back here.
    if (isAwake() && !std::exchange(component._created, true)) {
        RunHook(component, &Component::OnCreate, "OnCreate");
    }
    if (!isAwake()) {
        component.StopAllRoutines();
    }
    const bool shouldRun = isAwake() && component._enabled;
    // The new state is stored before its hook runs. If `OnEnable` disables its own component, the
    // nested call sees it running and sends `OnDisable`; a call that finds no change ends here.
    if (std::exchange(component._running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Schedule(component);
        RunHook(component, &Component::OnEnable, "OnEnable");
    } else {
        RunHook(component, &Component::OnDisable, "OnDisable");
    }
}

void SceneGraph::PropagateActive(Node& node, std::vector<Component*>& changed) {
    // The parent's flag must already be up to date, which is why the walk goes from the top down.
    const bool active = node._active && !node._dying && node._parent && node._parent->_activeInHierarchy;
    // Nothing below can have changed through this node if its own result is the same, so the walk
    // stops here. Switching a node under an inactive parent therefore wakes nothing.
    if (std::exchange(node._activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : node._components) {
        changed.push_back(component.get());
    }
    for (const auto& child : node._children) {
        PropagateActive(*child, changed);
    }
}

void SceneGraph::Notify(std::vector<Component*> changed) {
    // The sort is stable, so components of equal order keep the order of the walk: a node's own
    // before those of its children.
    std::ranges::stable_sort(changed, {}, &Component::ExecutionOrder);
    for (Component* component : changed) {
        Reconcile(*component);
    }
}

void SceneGraph::Schedule(Component& component) {
    // No tick list is touched before the start. `RunStarts` sets the flag and calls this again,
    // and that second call does the listing.
    if (!component._started) {
        _pendingStarts.emplace_back(component);
        return;
    }
    for (const Tick tick : {Tick::PhysicsStep, Tick::Frame, Tick::LateFrame}) {
        // Ticks that are idle or already listed are left out, so a component is not entered twice.
        // With bits 1, 2 and 4 for the three ticks and only 2 idle, it joins the first and third
        // lists and its listed bits become 5.
        if (((component._idleTicks | component._listedTicks) & TickBit(tick)) == 0) {
            component._listedTicks |= TickBit(tick);
            TickList& list = _tickLists[static_cast<int>(tick)];
            list.components.emplace_back(component);
            list.sorted = false;
        }
    }
}

std::unique_ptr<Node> SceneGraph::Copy(const Node& original) {
    Copies copies;
    std::unique_ptr<Node> copy = CopyStructure(original, copies);
    // Fields are copied in a second pass because one may refer to a node or component further on
    // in the tree, whose twin is in the map only once the whole structure exists.
    for (const auto& [from, to] : copies.components) {
        CopyField(*from, *to, copies.map);
    }
    return copy;
}

std::unique_ptr<Node> SceneGraph::CopyStructure(const Node& original, Copies& copies) {
    std::unique_ptr<Node> copy(new Node(original._name));
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_active = original._active;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    copies.map.Add(original, *copy);

    for (const auto& component : original._components) {
        Component& twin = copy->Attach(component->_factory);
        twin._enabled = component->_enabled;
        copies.map.Add(*component, twin);
        copies.components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original._children) {
        copy->Adopt(CopyStructure(*child, copies));
    }
    return copy;
}

Ref<Node> SceneGraph::Insert(std::unique_ptr<Node> tree, const Ref<Node>& parent, const Vec3* position,
                             const Quat* rotation) {
    // A parent that is null or already destroyed means the world, so the tree becomes a root.
    Node& node = (parent ? *parent : *_world).Adopt(std::move(tree));
    if (position) {
        node.SetPosition(*position);
    }
    if (rotation) {
        node.SetRotation(*rotation);
    }
    node.NotifyAttached(position ? Keep::World : Keep::Local);
    // Position and rotation are set by now, so the first hooks find the node in place. It is noted
    // before it wakes, so that the set-up under way can undo it if one of those hooks fails.
    NoteMade(node);
    Reconcile(node);
    // If a hook has destroyed the node meanwhile, this reference reads as null.
    return node;
}

void SceneGraph::NoteMade(Node& node) {
    if (!_wholeSetUps.empty()) {
        _wholeSetUps.back().inserted.emplace_back(node);
    }
}

// What the set-up made starts at the end of the outermost one, since what an inner set-up made belongs to the outer one
// as well; anything else that was waiting to start, or that the set-up woke elsewhere, starts with the frame.
void SceneGraph::InsertWhole(const std::function<void()>& setUp) {
    _wholeSetUps.emplace_back();
    try {
        setUp();
        // Only the outermost set-up runs starts; an inner one leaves its trees to be started
        // later.
        if (_wholeSetUps.size() == 1) {
            RunStartsWithin(_wholeSetUps.back().inserted);
        }
        // `RunHook` swallows what a hook throws and only records it, so the failure has to be
        // raised here to reach the undoing below.
        if (_wholeSetUps.back().failure) {
            std::rethrow_exception(_wholeSetUps.back().failure);
        }
    } catch (...) {
        // A recorded hook failure came before whatever the set-up itself threw afterwards, so it
        // takes precedence.
        const std::exception_ptr first =
            _wholeSetUps.back().failure ? _wholeSetUps.back().failure : std::current_exception();
        std::vector<Node*> inserted;
        for (const Ref<Node>& node : _wholeSetUps.back().inserted) {
            if (node) {
                inserted.push_back(node.Get());
            }
        }
        _wholeSetUps.pop_back();
        // What the undoing throws is not the failure of a set-up that may go on without this part.
        std::vector<WholeSetUp> outer = std::exchange(_wholeSetUps, {});
        // With the stack of set-ups emptied, errors from these last hooks are reported rather than
        // stored as a failure of an outer set-up. The stack is put back afterwards.
        DestroyNow(inserted);
        _wholeSetUps = std::move(outer);
        std::rethrow_exception(first);
    }
    std::vector<Ref<Node>> inserted = std::move(_wholeSetUps.back().inserted);
    _wholeSetUps.pop_back();
    // The outer set-up takes over the trees, so if it fails later they are destroyed with its own.
    if (!_wholeSetUps.empty()) {
        std::ranges::move(inserted, std::back_inserter(_wholeSetUps.back().inserted));
    }
}

// Every root is adopted and its flags are settled before any hook runs, so the first `OnCreate`
// can already find the whole scene, and the execution order holds across roots. Taking child 0
// each time keeps the roots in their order.
void SceneGraph::InsertScene(std::unique_ptr<Node> scene) {
    std::vector<Component*> woken;
    while (scene->ChildCount() > 0) {
        Node& root = _world->Adopt(scene->Child(0).Detach());
        root.NotifyAttached(Keep::Local);
        PropagateActive(root, woken);
    }
    Notify(std::move(woken));
}

void SceneGraph::KeepAcrossLoads(Node& node) {
    // The mark counts only on a root, because `Roots` and `IsKeptAcrossLoads` read it nowhere
    // else. A nested node is therefore moved out of its parent first.
    if (node.Parent()) {
        node.SetParent(nullptr);
    }
    node._keptAcrossLoads = true;
}

bool SceneGraph::IsKeptAcrossLoads(const Node& node) {
    const Node* root = &node;
    // Stops at the ancestor directly below the world, or at the top of a tree that is not
    // attached. For world > A > B the answer for B is that of A.
    while (root->_parent && !root->_parent->_isWorld) {
        root = root->_parent;
    }
    return root->_keptAcrossLoads;
}

void SceneGraph::RunPendingStarts() {
    // Starts queued by an `OnStart` go into the fresh list and run in the next round, so the queue
    // is empty on return.
    while (!_pendingStarts.empty()) {
        RunStarts(std::exchange(_pendingStarts, {}));
    }
}

// Starts may make or wake more, hence the loop, which ends at the first failure.
void SceneGraph::RunStartsWithin(const std::vector<Ref<Node>>& trees) {
    while (!_wholeSetUps.back().failure) {
        std::set<const Node*> roots;
        for (const Ref<Node>& tree : trees) {
            if (tree) {
                roots.insert(tree.Get());
            }
        }
        const auto isWithin = [&](const Ref<Component>& component) {
            for (const Node* node = component ? &component->GetNode() : nullptr; node; node = node->_parent) {
                if (roots.contains(node)) {
                    return true;
                }
            }
            return false;
        };
        std::vector<Ref<Component>> batch;
        // Starts that belong to the given trees move into the batch, and the others stay queued in
        // their order.
        std::erase_if(_pendingStarts, [&](const Ref<Component>& component) {
            return isWithin(component) && (batch.push_back(component), true);
        });
        if (batch.empty()) {
            return;
        }
        RunStarts(std::move(batch));
    }
}

void SceneGraph::RunStarts(std::vector<Ref<Component>> batch) {
    std::ranges::stable_sort(batch, {}, OrderOf);
    for (const Ref<Component>& component : batch) {
        // An entry that is no longer running is dropped unstarted, and `Schedule` queues it again
        // when it next runs. Setting the flag here also makes a second entry for the same
        // component harmless.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            Schedule(*component);
            RunHook(*component, &Component::OnStart, "OnStart");
        }
    }
}

void SceneGraph::RunTick(Tick tick) {
    // Indexed by the value of `Tick`, so the rows must stay in the order of that enum.
    static constexpr std::array<std::pair<void (Component::*)(), std::string_view>, 3> kHooks{{
        {&Component::OnPhysicsStep, "OnPhysicsStep"},
        {&Component::OnFrame, "OnFrame"},
        {&Component::OnLateFrame, "OnLateFrame"},
    }};
    const auto [hook, hookName] = kHooks[static_cast<int>(tick)];

    // Whatever is waiting starts before the tick, so a component's `OnStart` comes ahead of its
    // first tick hook.
    RunPendingStarts();
    TickList& list = _tickLists[static_cast<int>(tick)];
    // Marked as sorted before the hooks run, so that an addition made during this tick can clear
    // the mark for the next one.
    if (!std::exchange(list.sorted, true)) {
        std::ranges::stable_sort(list.components, {}, OrderOf);
    }
    // By index: hooks append to the list, and what they append waits for the next tick.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        if (Component* component = list.components[i].Get(); component && component->_running) {
            RunHook(*component, hook, hookName);
        }
    }
    // Entries are removed only after the loop, since its indexes must hold while hooks run.
    // Clearing the listed bit lets `Schedule` add the component again later; a dead entry has no
    // bit left to clear.
    std::erase_if(list.components, [bit = TickBit(tick)](const Ref<Component>& listed) {
        Component* component = listed.Get();
        if (component && (!component->_running || (component->_idleTicks & bit) != 0)) {
            component->_listedTicks &= ~bit;
            return true;
        }
        return component == nullptr;
    });
}

void SceneGraph::Broadcast(ApplicationEvent event) {
    std::vector<Ref<Component>> components = _world->GetComponentsInChildren<Component>();
    std::ranges::stable_sort(components, {}, OrderOf);
    for (const Ref<Component>& component : components) {
        // A hook earlier in the round may have destroyed this one. Components without an
        // `OnCreate` so far are passed over, while disabled ones that had it are still told.
        if (!component || !component->_created) {
            continue;
        }
        switch (event) {
        case ApplicationEvent::Pause: RunHook(*component, &Component::OnApplicationPause, "OnApplicationPause"); break;
        case ApplicationEvent::Resume:
            RunHook(*component, &Component::OnApplicationResume, "OnApplicationResume");
            break;
        case ApplicationEvent::Quit: RunHook(*component, &Component::OnApplicationQuit, "OnApplicationQuit"); break;
        }
    }
}

void SceneGraph::DestroyLater(Object& nodeOrComponent) {
    // The object stays fully alive until `FinishFrame`. Asking twice does no harm, as the second
    // reference reads as null once the first has been carried out.
    _doomed.emplace_back(nodeOrComponent);
}

void SceneGraph::DestroyNow(const std::vector<Node*>& nodes) {
    std::vector<Node*> roots;
    std::vector<Component*> components;
    for (Node* node : nodes) {
        // Passes over nodes that are already going, including one marked a moment ago through an
        // ancestor in the same list, and nodes without a parent, such as the world.
        if (!node->_dying && node->_parent) {
            roots.push_back(node);
            MarkDying(*node, components);
        }
    }
    // The hooks of all the trees run as one batch before anything expires, so references among
    // them still resolve in `OnDisable` and `OnDestroy`.
    RunLastHooks(std::move(components));
    for (Node* root : roots) {
        ExpireTree(*root);
        _destroyed.push_back(root->Detach());
    }
}

void SceneGraph::DestroyNow(Component& component) {
    // Set before the hooks, so a hook that destroys its own component again returns at once.
    if (std::exchange(component._dying, true)) {
        return;
    }
    RunLastHooks({&component});
    component.Expire();
    auto& owned = component._node->_components;
    // Looked up only after the hooks, which may have changed the node's list of components.
    const auto slot = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*slot));
    owned.erase(slot);
}

void SceneGraph::MarkDying(Node& node, std::vector<Component*>& components) {
    node._dying = true;
    node._activeInHierarchy = false;
    for (const auto& component : node._components) {
        // A component whose own destruction is already under way is not collected again, so its
        // last hooks do not run twice.
        if (!std::exchange(component->_dying, true)) {
            components.push_back(component.get());
        }
    }
    for (const auto& child : node._children) {
        MarkDying(*child, components);
    }
}

// Runs in the reverse of the waking order, in two rounds: with orders 10 and 0, both are disabled,
// 10 first, and only then are both destroyed, 10 first again. A component that never had
// `OnCreate` gets no `OnDestroy`.
void SceneGraph::RunLastHooks(std::vector<Component*> components) {
    std::ranges::stable_sort(components, std::greater{}, &Component::ExecutionOrder);
    for (Component* component : components) {
        Reconcile(*component);
    }
    for (Component* component : components) {
        if (component->_created) {
            RunHook(*component, &Component::OnDestroy, "OnDestroy");
        }
    }
}

void SceneGraph::ExpireTree(Node& node) {
    node.Expire();
    for (const auto& component : node._components) {
        component->Expire();
    }
    for (const auto& child : node._children) {
        ExpireTree(*child);
    }
}

void SceneGraph::FinishFrame() {
    // Last hooks may ask for more destruction, which lands in the fresh list and is carried out in
    // the same call.
    while (!_doomed.empty()) {
        for (const Ref<Object>& doomed : std::exchange(_doomed, {})) {
            if (const Ref<Node> node = doomed.As<Node>()) {
                DestroyNow({node.Get()});
            } else if (const Ref<Component> component = doomed.As<Component>()) {
                DestroyNow(*component);
            }
        }
    }
    FreeDestroyed();
}

void SceneGraph::FreeDestroyed() {
    // A routine's locals may point into its component, so they go first.
    RoutineScheduler::Instance().DropFinished();
    // A destructor may lead to further objects being put here, so each batch is taken out before
    // it is freed.
    while (!_destroyed.empty()) {
        for (std::unique_ptr<Object>& object : std::exchange(_destroyed, {})) {
            object.reset();
        }
    }
}

std::vector<Node*> SceneGraph::Roots(bool includeKept) const {
    std::vector<Node*> roots;
    for (const auto& root : _world->_children) {
        if (includeKept || !root->_keptAcrossLoads) {
            roots.push_back(root.get());
        }
    }
    // Roots with the highest of these orders come first and the lowest goes last; equal ones keep
    // their order under the world.
    std::ranges::stable_sort(roots, std::greater{}, LowestGameOrder);
    return roots;
}

// Last hooks may spawn more roots, hence the loops.
void SceneGraph::DestroyScene() {
    for (auto roots = Roots(false); !roots.empty(); roots = Roots(false)) {
        DestroyNow(roots);
    }
    FinishFrame();
}

void SceneGraph::DestroyEverything() {
    for (auto roots = Roots(true); !roots.empty(); roots = Roots(true)) {
        const std::vector<Node*> sceneRoots = Roots(false);
        // All scene roots go together, but the kept ones go one at a time. Both lists are read
        // again after each step, so anything that a last hook spawns into the scene goes before
        // the next kept root.
        DestroyNow(sceneRoots.empty() ? std::vector{roots.front()} : sceneRoots);
    }
    FinishFrame();
}

} // namespace quietus
