#pragma once

#include "platform/object/Statics.h"

#include <vector>

namespace quietus {

// The components of one kind that are enabled now, oldest first. Each adds itself in `OnEnable` and removes itself in
// `OnDisable`.
template <class T>
class Enabled {
public:
    static void Add(T& component) { Statics::Get<Enabled>()._components.push_back(&component); }
    static void Remove(T& component) { std::erase(Statics::Get<Enabled>()._components, &component); }
    static const std::vector<T*>& All() { return Statics::Get<Enabled>()._components; }

private:
    std::vector<T*> _components;
};

} // namespace quietus
