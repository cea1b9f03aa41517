/*
 * Holds at most one request for a scene and carries it out when `AdvanceLoad` is called, not where
 * the load was asked for. The prototype is read and checked before the old scene is touched, so a
 * failure there leaves the running scene in place. The swap then destroys the old roots, inserts a
 * copy of the prototype and raises the loaded signal. Requests, needs and the active name share
 * one static state.
 */
#include "platform/object/Scenes.h"

#include "platform/content/Content.h"
#include "platform/content/Template.h"
#include "platform/object/SceneGraph.h"
#include "platform/object/Statics.h"

#include <optional>

namespace quietus {
namespace {

constexpr float kProgressOnceRead = 0.9f;

struct SceneRequest {
    std::string name;
    // Set by `LoadAsync` and cleared on the first pass, so such a request takes two calls of
    // `AdvanceLoad`.
    bool waitsAFrame = false;
    std::shared_ptr<float> progress;
};

struct SceneState {
    std::string activeName;
    std::map<std::string, std::vector<SceneNeed>, std::less<>> needs;
    std::optional<SceneRequest> request;
    bool isSwapping = false;
    Signal<const std::string&> onLoaded;
};

// Marks the swap of one scene for the next for as long as it lasts, however it ends.
class SwapUnderWay {
public:
    explicit SwapUnderWay(bool& isSwapping) : _isSwapping(isSwapping) { _isSwapping = true; }
    ~SwapUnderWay() { _isSwapping = false; }
    SwapUnderWay(const SwapUnderWay&) = delete;
    SwapUnderWay& operator=(const SwapUnderWay&) = delete;

private:
    bool& _isSwapping;
};

void RequestScene(SceneRequest request) {
    SceneState& state = Statics::Get<SceneState>();
    // The newest request wins. The one it replaces is reported as complete, so that nobody waits
    // forever for a scene that will not come.
    if (state.request) {
        *state.request->progress = 1.f;
    }
    state.request = std::move(request);
}

void CheckNeeds(const std::string& name, const Node& scene) {
    const auto needs = Statics::Get<SceneState>().needs.find(name);
    // A scene with no declared needs passes unchecked.
    if (needs == Statics::Get<SceneState>().needs.end()) {
        return;
    }
    for (const SceneNeed& need : needs->second) {
        if (!need.isIn(scene)) {
            throw ContentError(
                fmt::format("scenes/{}.json: the scene holds no {}, which it cannot work without", name, need.what));
        }
    }
}

} // namespace

void Scenes::Load(std::string name) {
    RequestScene({std::move(name), false, SceneLoad()._progress});
}

SceneLoad Scenes::LoadAsync(std::string name) {
    SceneLoad load;
    RequestScene({std::move(name), true, load._progress});
    return load;
}

const std::string& Scenes::ActiveName() {
    return Statics::Get<SceneState>().activeName;
}

bool Scenes::IsChanging() {
    const SceneState& state = Statics::Get<SceneState>();
    // Both are needed: the request is already taken out while the swap runs, and a hook may place
    // a new one meanwhile.
    return state.request || state.isSwapping;
}

Signal<const std::string&>& Scenes::OnLoaded() {
    return Statics::Get<SceneState>().onLoaded;
}

void Scenes::SetUpWhole(const std::function<void()>& setUp) {
    SceneGraph::Instance().InsertWhole(setUp);
}

void Scenes::KeepAcrossLoads(Node& node) {
    SceneGraph::Instance().KeepAcrossLoads(node);
}

bool Scenes::IsKeptAcrossLoads(const Node& node) {
    return SceneGraph::IsKeptAcrossLoads(node);
}

std::vector<Ref<Node>> Scenes::Roots() {
    return World().Children();
}

Ref<Node> Scenes::FindNode(std::string_view name) {
    return name.empty() ? nullptr : World().FindDescendant(name);
}

void Scenes::AdvanceLoad() {
    SceneState& state = Statics::Get<SceneState>();
    if (!state.request) {
        return;
    }
    // Taken out before reading, so a scene that fails to load is not tried again on each call.
    SceneRequest request = *std::exchange(state.request, std::nullopt);
    *request.progress = 1.f; // whoever waits is released even if reading fails
    const Node& prototype = Templates::Whole("scenes/" + request.name);
    CheckNeeds(request.name, prototype);
    // The first pass of an asynchronous load ends here with progress at 0.9 and the request put
    // back. The second finds the flag cleared, sets progress to 1 and swaps.
    if (std::exchange(request.waitsAFrame, false)) {
        *request.progress = kProgressOnceRead;
        state.request = std::move(request);
        return;
    }

    {
        const SwapUnderWay swap(state.isSwapping);
        SceneGraph& graph = SceneGraph::Instance();
        graph.DestroyScene();
        // Changed between the two steps, so the old scene's last hooks still see the old name and
        // the new scene's first hooks see the new one.
        state.activeName = request.name;
        graph.InsertScene(SceneGraph::Copy(prototype));
    }
    // Raised after the swap mark is cleared, so listeners see a change under way only if another
    // scene has been requested.
    state.onLoaded.Raise(request.name);
}

void Scenes::SetNeeds(std::map<std::string, std::vector<SceneNeed>, std::less<>> needs) {
    Statics::Get<SceneState>().needs = std::move(needs);
}

std::string Scenes::RequestedName() {
    const SceneState& state = Statics::Get<SceneState>();
    return state.request ? state.request->name : "";
}

Node& Scenes::World() {
    return SceneGraph::Instance().World();
}

} // namespace quietus
