#pragma once

#include "platform/object/Component.h"
#include "platform/object/Scenes.h"

#include <algorithm>
#include <vector>

namespace quietus {

// Starts a scene's own services as one batch, after the composition root and before the scene's manager.
class SceneInjector final : public Component {
public:
    static constexpr int kOrder = -5'000;

    // A scene's manager, canvas or level loader, a `T`, which starts only once the scene's injector injects it: that
    // it lists the `T` is a need of the scene.
    template <class T>
    static SceneNeed Listing() {
        return {TypeName<T>() + " that its SceneInjector lists", [](const Node& scene) {
                    const Ref<SceneInjector> injector =
                        scene.GetComponentInChildren<SceneInjector>(Search::IncludeInactive);
                    return injector && std::ranges::any_of(injector->m_Dependencies, [](const Ref<Node>& node) {
                               return node && node->GetComponent<T>();
                           });
                }};
    }

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kOrder; }

private:
    void OnCreate() override;

    std::vector<Ref<Node>> m_Dependencies; // every component on these that is an `IDependency` takes part
};

} // namespace quietus
