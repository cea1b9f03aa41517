// The enabled components of one kind, oldest first. They join in `OnEnable` and leave in `OnDisable`.
#pragma once

#include "platform/object/Statics.h"

#include <vector>

namespace quietus {

template <class T>
class ActiveSet {
public:
    static const std::vector<T*>& All() { return Statics::Get<ActiveSet>()._members; }
    static void Add(T& member) { Statics::Get<ActiveSet>()._members.push_back(&member); }
    static void Remove(T& member) { std::erase(Statics::Get<ActiveSet>()._members, &member); }

private:
    std::vector<T*> _members;
};

} // namespace quietus
