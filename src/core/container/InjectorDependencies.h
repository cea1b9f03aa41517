#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"

#include <span>
#include <vector>

namespace quietus {

// A batch of services that start together: all are injected, then all are woken.
class InjectorDependencies {
public:
    InjectorDependencies() = default;
    explicit InjectorDependencies(std::span<const Ref<IDependency>> dependencies);

    // Keeps those of the objects that are an `IDependency`.
    template <class T>
    explicit InjectorDependencies(const std::vector<Ref<T>>& objects) {
        for (const Ref<T>& object : objects) {
            if (const auto dependency = object.template As<IDependency>()) {
                AddDependency(dependency);
            }
        }
    }

    void AddDependency(Ref<IDependency> dependency) { m_Dependencies.push_back(std::move(dependency)); }

    // Takes a list of services, or of pointers to them.
    template <class List>
    void AddDependencies(List& dependencies) {
        for (auto& dependency : dependencies) {
            AddDependency(dependency);
        }
    }

    // Both skip what has been destroyed; an exception stops the batch.
    void InjectAll() const;
    void AwakeAll() const;

    std::size_t Count() const { return m_Dependencies.size(); }
    const Ref<IDependency>& operator[](std::size_t index) const { return m_Dependencies.at(index); }
    auto begin() const { return m_Dependencies.begin(); }
    auto end() const { return m_Dependencies.end(); }

private:
    std::vector<Ref<IDependency>> m_Dependencies;
};

} // namespace quietus
