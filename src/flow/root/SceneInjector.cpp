/*
 * Gathers the IDependency components of the listed nodes, in list order, then injects the batch
 * before awaking it, so that awaking services can look each other up.
 */
#include "flow/root/SceneInjector.h"

#include "core/container/InjectorDependencies.h"
#include "platform/content/Describe.h"

namespace quietus {

void SceneInjector::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, m_Dependencies);
}

void SceneInjector::OnCreate() {
    InjectorDependencies batch;
    for (const Ref<Node>& node : m_Dependencies) {
        const auto dependencies = node->GetComponents<IDependency>();
        batch.AddDependencies(dependencies);
    }
    batch.InjectAll();
    batch.AwakeAll();
}

} // namespace quietus
