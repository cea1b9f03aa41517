/*
 * Runs the two start-up steps as separate passes over one list, in insertion order.
 */
#include "core/container/InjectorDependencies.h"

#include "core/container/DIExtension.h"

namespace quietus {

InjectorDependencies::InjectorDependencies(std::span<const Ref<IDependency>> dependencies)
    : m_Dependencies(dependencies.begin(), dependencies.end()) {}

void InjectorDependencies::InjectAll() const {
    // The filter is lazy, so a service destroyed by an earlier Inject is still skipped when its
    // turn comes.
    for (const Ref<IDependency>& dependency : DIExtension::NonNull(m_Dependencies)) {
        dependency->Inject();
    }
}

void InjectorDependencies::AwakeAll() const {
    for (const Ref<IDependency>& dependency : m_Dependencies) {
        if (const Ref<IAwake> sleeper = dependency.As<IAwake>()) {
            sleeper->Awake();
        }
    }
}

} // namespace quietus
