/*
 * Answers ray and overlap queries from one Bullet bounding-box tree per layer. Adding or changing
 * a collider only queues its entry; the next query, or a call of Changed, first recomputes the
 * queued shapes and reinserts their leaves. The trees give candidates by padded boxes, and a test
 * of the exact shapes then decides. The entries live in an unordered map, whose elements keep
 * their addresses, so the trees and both queues point straight at them, and Remove has to clear
 * all of those pointers.
 */
#include "platform/physics/ColliderIndex.h"

#include "platform/object/Log.h"
#include "platform/physics/Collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>

namespace quietus {
namespace {

constexpr float kBoundsPadding = 1e-3f; // so that rounding never hides a shape that is only grazed
constexpr int kInsertsBeforeRebalance = 32;
constexpr int kBottomUpLeaves = 8; // subtrees this small are built by the slow, best method

btDbvtVolume VolumeAround(const Shape& shape) {
    const Vec3 extents = shape.Extents() + kBoundsPadding;
    return btDbvtVolume::FromCE({shape.center.x, shape.center.y, shape.center.z}, {extents.x, extents.y, extents.z});
}

// Calls `visit` for the leaves of every branch whose bounds pass `enter`.
template <class Enter, class Visit>
void WalkTree(const btDbvtNode* node, const Enter& enter, const Visit& visit) {
    if (!enter(node->volume)) {
        return;
    }
    if (node->isleaf()) {
        visit(*static_cast<const IndexedCollider*>(node->data));
    } else {
        WalkTree(node->childs[0], enter, visit);
        WalkTree(node->childs[1], enter, visit);
    }
}

RaycastHit ToRaycastHit(const RayQuery& ray, const IndexedCollider& entry, const ShapeHit& hit) {
    return {entry.collider, ray.origin + ray.direction * hit.distance, hit.normal, hit.distance};
}

} // namespace

struct ColliderIndex::Trees {
    void Insert(IndexedCollider& entry) {
        entry.leaf = byLayer.at(entry.layer.index).insert(VolumeAround(entry.shape), &entry);
        // Bits are not taken back when a layer empties; Walk then meets a null root there and goes
        // on.
        used.bits |= LayerMask::Of(entry.layer).bits;
    }

    void Erase(IndexedCollider& entry) {
        if (entry.leaf) {
            byLayer.at(entry.layer.index).remove(std::exchange(entry.leaf, nullptr));
        }
    }

    template <class Enter, class Visit>
    void Walk(LayerMask mask, const Enter& enter, const Visit& visit) const {
        // Each turn clears the lowest set bit: 0b1010 visits layer 1, becomes 0b1000, visits layer
        // 3 and ends at 0.
        for (std::uint32_t bits = (mask & used).bits; bits != 0; bits &= bits - 1) {
            if (const btDbvtNode* root = byLayer[std::countr_zero(bits)].m_root) {
                WalkTree(root, enter, visit);
            }
        }
    }

    // `onHit` answers how far the ray still has to look.
    template <class OnHit>
    void Cast(const RayQuery& ray, const OnHit& onHit) const {
        if (ray.direction == Vec3{0.f}) {
            return;
        }
        constexpr float kSteepest = 1e20f; // stands in for infinity, which would turn into NaN
        const Vec3 inverse = glm::clamp(1.f / ray.direction, -kSteepest, kSteepest);
        float reach = ray.maxDistance;
        // The ray crosses a box if the stretches it spends between the three pairs of faces
        // overlap. From x = 0 along +x, a box from 2 to 4 gives a = 2 and b = 4, so it is entered
        // while the reach is at least 2.
        const auto crosses = [&](const btDbvtVolume& volume) {
            float enter = 0.f;
            float leave = reach;
            for (int axis = 0; axis < 3; ++axis) {
                const float a = (volume.Mins()[axis] - ray.origin[axis]) * inverse[axis];
                const float b = (volume.Maxs()[axis] - ray.origin[axis]) * inverse[axis];
                enter = std::max(enter, std::min(a, b));
                leave = std::min(leave, std::max(a, b));
            }
            return enter <= leave;
        };
        Walk(ray.mask, crosses, [&](const IndexedCollider& entry) {
            if (entry.isTrigger && ray.triggers == Triggers::Ignore) {
                return;
            }
            if (const auto hit = Intersect(entry.shape, ray.origin, ray.direction, reach)) {
                // The box test reads the same variable, so a shorter reach prunes the branches
                // still to be walked.
                reach = onHit(entry, *hit);
            }
        });
    }

    std::array<btDbvt, Layer::kMaxCount> byLayer;
    LayerMask used;
    int insertsSinceRebalance = 0;
};

ColliderIndex::ColliderIndex() : _trees(std::make_unique<Trees>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    IndexedCollider& entry = _entries[&collider];
    entry.collider = &collider;
    entry.id = ++_lastId;
    // Additions alone count towards a rebalance; a collider that merely moves does not.
    ++_trees->insertsSinceRebalance;
    MarkChanged(collider);
}

void ColliderIndex::Remove(const Collider& collider) {
    // The extracted node keeps the entry alive until the tree and both queues have dropped their
    // pointers to it.
    if (auto removed = _entries.extract(&collider)) {
        IndexedCollider& entry = removed.mapped();
        _trees->Erase(entry);
        std::erase(_stale, &entry);
        std::erase(_changed, &entry);
    }
}

void ColliderIndex::MarkChanged(const Collider& collider) {
    const auto found = _entries.find(&collider);
    // The exchange queues an entry once, however often it changes before the next query.
    if (found != _entries.end() && !std::exchange(found->second.isStale, true)) {
        _stale.push_back(&found->second);
    }
}

const IndexedCollider* ColliderIndex::Find(const Collider* collider) const {
    const auto found = _entries.find(collider);
    return found == _entries.end() ? nullptr : &found->second;
}

void ColliderIndex::CatchUp() {
    if (_stale.empty()) {
        return;
    }
    for (IndexedCollider* entry : _stale) {
        Refresh(*entry);
    }
    _stale.clear();

    // A level's pieces arrive in order, which makes for lopsided trees.
    if (_trees->insertsSinceRebalance >= kInsertsBeforeRebalance) {
        _trees->insertsSinceRebalance = 0;
        for (btDbvt& tree : _trees->byLayer) {
            tree.optimizeTopDown(kBottomUpLeaves);
        }
    }
}

void ColliderIndex::Refresh(IndexedCollider& entry) {
    // The old leaf goes first, because Erase finds its tree by the entry's layer, which is
    // overwritten below.
    _trees->Erase(entry);
    entry.shape = entry.collider->WorldShape();
    // The previous flag limits the warning to the moment of crossing the limit, instead of one for
    // each refresh beyond it.
    const bool wasOutOfReach = std::exchange(entry.isOutOfReach, !IsWithinReach(entry.shape));
    if (entry.isOutOfReach) {
        if (!wasOutOfReach) {
            Log::Warning("{} reaches beyond {} units of the origin, where nothing collides with it",
                         entry.collider->GetNode().Path(), kWorldReach);
        }
        entry.shape = {}; // which touches nothing
    }
    entry.layer = entry.collider->GetNode().GetLayer();
    entry.isTrigger = entry.collider->IsTrigger();
    entry.isStale = false;
    // An empty entry gets no leaf but stays in the map and is still listed as changed, so a reader
    // of that list learns that it no longer touches anything.
    if (!entry.shape.IsEmpty()) {
        _trees->Insert(entry);
    }
    if (!std::exchange(entry.hasChanged, true)) {
        _changed.push_back(&entry);
    }
}

std::optional<RaycastHit> ColliderIndex::NearestHit(const RayQuery& ray) {
    CatchUp();
    const IndexedCollider* nearest = nullptr;
    ShapeHit nearestHit;
    _trees->Cast(ray, [&](const IndexedCollider& entry, const ShapeHit& hit) {
        nearest = &entry;
        nearestHit = hit;
        // Shortens the reach to this hit, so the search goes on only for nearer ones and the last
        // hit recorded is the result.
        return hit.distance;
    });
    return nearest ? std::optional{ToRaycastHit(ray, *nearest, nearestHit)} : std::nullopt;
}

std::vector<RaycastHit> ColliderIndex::AllHits(const RayQuery& ray) {
    CatchUp();
    std::vector<RaycastHit> hits;
    _trees->Cast(ray, [&](const IndexedCollider& entry, const ShapeHit& hit) {
        hits.push_back(ToRaycastHit(ray, entry, hit));
        // The reach stays at its full length, so farther hits are gathered too; the sort below
        // puts them in order.
        return ray.maxDistance;
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<const IndexedCollider*> ColliderIndex::Overlapping(const Shape& shape, LayerMask mask) {
    CatchUp();
    std::vector<const IndexedCollider*> found;
    const btDbvtVolume bounds = VolumeAround(shape);
    // The global Intersect is Bullet's test of two boxes, not the ray test of the same name used
    // in Cast.
    _trees->Walk(
        mask, [&](const btDbvtVolume& volume) { return ::Intersect(bounds, volume); },
        [&](const IndexedCollider& entry) {
            if (Overlaps(shape, entry.shape)) {
                found.push_back(&entry);
            }
        });
    // The order of a walk depends on how the trees were built, while ids depend only on the order
    // of enabling.
    std::ranges::sort(found, {}, &IndexedCollider::id);
    return found;
}

// Hands out the live list: a query that catches up, a Remove or ForgetChanges alters it, so a loop
// over it must do none of these.
const std::vector<IndexedCollider*>& ColliderIndex::Changed() {
    CatchUp();
    return _changed;
}

void ColliderIndex::ForgetChanges() {
    for (IndexedCollider* entry : _changed) {
        // With the flag left up, Refresh would not list the entry again.
        entry->hasChanged = false;
    }
    _changed.clear();
}

} // namespace quietus
