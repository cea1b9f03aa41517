#pragma once

#include "platform/physics/ColliderIndex.h"

#include <map>

namespace quietus {

class PhysicsSettings;

// Remembers which triggers overlap what, so as to tell enter, stay and exit apart. Only colliders that have changed
// are tested again.
class TriggerTracker {
public:
    void Update(ColliderIndex& colliders, const PhysicsSettings& settings);
    // Exits first, then enters and stays, oldest colliders first.
    void Report(const ColliderIndex& colliders);

private:
    using Ids = std::pair<std::uint64_t, std::uint64_t>; // the lower first

    struct Overlap {
        Collider* first = nullptr; // to be trusted only while the index has it under its id
        Collider* second = nullptr;
        bool isNew = true;
        bool hasEnded = false;
    };

    static bool BothEnabled(const Ids& ids, const Overlap& overlap, const ColliderIndex& colliders);
    void Confirm(const IndexedCollider& a, const IndexedCollider& b);

    std::map<Ids, Overlap> _overlaps;
};

} // namespace quietus
