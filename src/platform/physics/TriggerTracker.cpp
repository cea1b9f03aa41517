/*
 * Follows overlapping pairs with at least one trigger from step to step, and turns them into
 * enter, stay and exit calls. `Update` marks pairs with a changed collider as ended, then confirms
 * those that still overlap. `Report` must follow it, and an ended pair is kept until the next
 * `Update` so that its exit can be told.
 */
#include "platform/physics/TriggerTracker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ContactReports.h"
#include "platform/physics/PhysicsSettings.h"

namespace quietus {

void TriggerTracker::Update(ColliderIndex& colliders, const PhysicsSettings& settings) {
    const std::vector<IndexedCollider*>& changed = colliders.Changed();
    std::erase_if(_overlaps, [&](const auto& pair) {
        return pair.second.hasEnded || !BothEnabled(pair.first, pair.second, colliders);
    });
    for (auto& [ids, overlap] : _overlaps) {
        // `Find` can't return null here, since pairs with a missing collider have just been
        // erased.
        overlap.hasEnded = colliders.Find(overlap.first)->hasChanged || colliders.Find(overlap.second)->hasChanged;
    }
    for (const IndexedCollider* entry : changed) {
        if (entry->shape.IsEmpty()) {
            continue;
        }
        for (const IndexedCollider* other : colliders.Overlapping(entry->shape, settings.TouchedBy(entry->layer))) {
            // Comparing nodes also keeps a collider from pairing with itself.
            if ((entry->isTrigger || other->isTrigger) && &entry->collider->GetNode() != &other->collider->GetNode()) {
                Confirm(*entry, *other);
            }
        }
    }
}

void TriggerTracker::Confirm(const IndexedCollider& a, const IndexedCollider& b) {
    // Ordering by id gives a pair one entry, whichever side finds it: 7 with 4 and 4 with 7 both
    // become {4, 7}.
    const IndexedCollider& first = a.id < b.id ? a : b;
    const IndexedCollider& second = a.id < b.id ? b : a;
    // A known pair keeps its `isNew` of false, so it gets no second enter.
    _overlaps.try_emplace({first.id, second.id}, Overlap{first.collider, second.collider}).first->second.hasEnded =
        false;
}

void TriggerTracker::Report(const ColliderIndex& colliders) {
    const auto report = [&](TriggerHook hook, const Ids& ids, const Overlap& overlap) {
        // Checked before each call, as an earlier listener may have disabled or removed either
        // collider.
        if (BothEnabled(ids, overlap, colliders)) {
            ReportTrigger(hook, *overlap.first, *overlap.second);
        }
    };
    for (const auto& [ids, overlap] : _overlaps) {
        if (overlap.hasEnded) {
            report(&ContactListener::OnTriggerExit, ids, overlap);
        }
    }
    for (auto& [ids, overlap] : _overlaps) {
        if (std::exchange(overlap.isNew, false)) {
            report(&ContactListener::OnTriggerEnter, ids, overlap);
        }
        if (!overlap.hasEnded) {
            report(&ContactListener::OnTriggerStay, ids, overlap);
        }
    }
}

// The stored pointers serve only as lookup keys here. One that is now indexed under another id is
// not the collider of this pair.
bool TriggerTracker::BothEnabled(const Ids& ids, const Overlap& overlap, const ColliderIndex& colliders) {
    const IndexedCollider* first = colliders.Find(overlap.first);
    const IndexedCollider* second = colliders.Find(overlap.second);
    return first && second && Ids{first->id, second->id} == ids;
}

} // namespace quietus
