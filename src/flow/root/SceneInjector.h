#pragma once

#include "platform/object/Component.h"

#include <vector>

namespace quietus {

// Starts a scene's own services as one batch, after the composition root and before the scene's manager.
class SceneInjector final : public Component {
public:
    static constexpr int kOrder = -5'000;

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kOrder; }

private:
    void OnCreate() override;

    std::vector<Ref<Node>> m_Dependencies; // every component on these that is an `IDependency` takes part
};

} // namespace quietus
