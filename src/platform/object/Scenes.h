#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/object/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

// How far an asynchronous load has come. One that a later request overtakes reports done.
class SceneLoad {
public:
    float Progress() const { return *_progress; }
    bool IsDone() const { return *_progress >= 1.f; }

private:
    friend class Scenes;

    std::shared_ptr<float> _progress = std::make_shared<float>(0.f);
};

// What a scene cannot work without, such as a component of its own. A scene that holds none, even switched off, is
// refused by its name.
struct SceneNeed {
    std::string what; // as the refusal names it: "the scene holds no {what}"
    bool (*isIn)(const Node& scene) = nullptr;

    template <class T>
    static SceneNeed Of() {
        return {TypeName<T>(),
                [](const Node& scene) { return bool(scene.GetComponentInChildren<T>(Search::IncludeInactive)); }};
    }
};

// Loads scenes, and searches the loaded one. The scene "Menu" is the template "scenes/Menu", whose children become the
// roots. Every load happens at a frame boundary: the old scene is destroyed, then the new one is created. Of several
// requests, the last wins.
class Scenes {
public:
    // At the end of this frame.
    static void Load(std::string name);
    // Reads the scene at the end of this frame and switches to it at the end of the next.
    static SceneLoad LoadAsync(std::string name);

    static const std::string& ActiveName();
    // From the request of a load until the new scene is in, the old one's destruction included.
    static bool IsChanging();
    // Raised with the scene's name once its objects are created, before they start.
    static Signal<const std::string&>& OnLoaded();

    // Runs a set-up that must succeed whole, and then the starts of what it put into the scene. Should it throw, or a
    // hook or a routine's first step that it leads to, all that it put into the scene is destroyed at once, before any
    // of it ticks, and the first of the exceptions goes on.
    static void SetUpWhole(const std::function<void()>& setUp);

    // Makes the node a root that outlives scene loads.
    static void KeepAcrossLoads(Node& node);
    // Whether the node lies in a tree that outlives scene loads.
    static bool IsKeptAcrossLoads(const Node& node);

    static std::vector<Ref<Node>> Roots();
    // The shallowest node of that name, active or not.
    static Ref<Node> FindNode(std::string_view name);

    // These walk the whole tree: use them while setting up, not every frame.
    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly) {
        return World().GetComponentInChildren<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return World().GetComponentsInChildren<T>(search);
    }

    // What each scene, by name, cannot work without.
    static void SetNeeds(std::map<std::string, std::vector<SceneNeed>, std::less<>> needs);

    // For `Application`, at the frame boundary. A scene that cannot be read throws, and the old one stays.
    static void AdvanceLoad();
    // The scene whose load is asked for, if any.
    static std::string RequestedName();

private:
    static Node& World();
};

} // namespace quietus
