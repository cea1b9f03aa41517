#pragma once

#include "platform/content/Template.h"
#include "platform/object/Scenes.h"

namespace quietus {

// A copy of the template that outlives scene loads.
template <class T>
T& CreatePersistent(const Template<T>& original) {
    T& created = *original.Instantiate();
    Scenes::KeepAcrossLoads(created.GetNode());
    return created;
}

// The active `T`, or else a lasting copy of the template.
template <class T>
T& FindOrCreatePersistent(const Template<T>& original) {
    const Ref<T> existing = Scenes::FindFirst<T>();
    return existing ? *existing : CreatePersistent(original);
}

} // namespace quietus
