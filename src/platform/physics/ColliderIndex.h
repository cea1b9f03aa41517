#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/Shape.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct btDbvtNode;

namespace quietus {

// An enabled collider as it stood when the index last looked.
struct IndexedCollider {
    Collider* collider = nullptr;
    std::uint64_t id = 0; // rises with each enabling
    Shape shape;
    Layer layer;
    bool isTrigger = false;
    bool isStale = false;
    bool hasChanged = false;
    bool isOutOfReach = false; // then its shape is empty
    btDbvtNode* leaf = nullptr;
};

struct RayQuery {
    Vec3 origin;
    Vec3 direction; // unit or zero
    float maxDistance = 0.f;
    LayerMask mask;
    Triggers triggers = Triggers::Hit;
};

// Finds colliders by place, with a tree of bounding boxes for each layer. Colliders say when they change, and the next
// query catches up with those alone.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void MarkChanged(const Collider& collider);
    // Null for a collider that is not enabled.
    const IndexedCollider* Find(const Collider* collider) const;

    std::optional<RaycastHit> NearestHit(const RayQuery& ray);
    std::vector<RaycastHit> AllHits(const RayQuery& ray);
    // By rising id.
    std::vector<const IndexedCollider*> Overlapping(const Shape& shape, LayerMask mask);

    // Those added or changed since `ForgetChanges`.
    const std::vector<IndexedCollider*>& Changed();
    void ForgetChanges();

private:
    struct Trees;

    void CatchUp();
    void Refresh(IndexedCollider& entry);

    std::unordered_map<const Collider*, IndexedCollider> _entries;
    std::vector<IndexedCollider*> _stale;
    std::vector<IndexedCollider*> _changed;
    std::unique_ptr<Trees> _trees;
    std::uint64_t _lastId = 0;
};

} // namespace quietus
