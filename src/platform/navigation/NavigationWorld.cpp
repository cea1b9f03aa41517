/*
 * Keeps one carving for each added obstacle and applies them to the mesh lazily. Adding, removing
 * or moving an obstacle only clears `_isUpToDate`; the next call of `Mesh` then runs `Update` on
 * each carving, which undoes an outdated cut before it makes the new one.
 */
#include "platform/navigation/NavigationWorld.h"

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"

namespace quietus {
namespace {

constexpr float kRecarveDistance = 0.1f; // how far an obstacle's corner may stray from its carving

// The shift of the centre plus that of one corner's offset from it. A box that slid by 0.06 and
// grew by 0.05 in half size along one axis scores 0.11 and is carved again.
float CornerShift(const Shape& a, const Shape& b) {
    return Distance(a.center, b.center) + Distance(a.axes * a.halfSize, b.axes * b.halfSize);
}

} // namespace

NavigationWorld& NavigationWorld::Instance() {
    return Statics::Get<NavigationWorld>();
}

void NavigationWorld::SetMesh(NavMesh& mesh) {
    _mesh = mesh;
    // The ids belong to the previous mesh, so they are dropped, not restored. A refused shape gets
    // another try on the new mesh.
    for (Carving& carving : _carvings) {
        carving.id.reset();
        carving.isRefused = false;
    }
    _isUpToDate = false;
    ++_revision;
}

const NavMesh* NavigationWorld::Mesh() {
    if (_mesh && !std::exchange(_isUpToDate, true)) {
        for (Carving& carving : _carvings) {
            Update(carving);
        }
        std::erase_if(_carvings, [](const Carving& carving) { return !carving.obstacle; });
    }
    return _mesh.Get();
}

void NavigationWorld::Add(const NavMeshObstacle& obstacle) {
    _carvings.emplace_back().obstacle = &obstacle;
    _isUpToDate = false;
}

void NavigationWorld::Remove(const NavMeshObstacle& obstacle) {
    const auto found = std::ranges::find(_carvings, &obstacle, &Carving::obstacle);
    if (found != _carvings.end()) {
        // The entry stays until the next `Mesh`, because its id is needed to undo the cut.
        found->obstacle = nullptr;
        _isUpToDate = false;
    }
}

void NavigationWorld::Update(Carving& carving) {
    // Compares with the shape last tried, not with the last frame's, so slow drift adds up: after
    // three moves of 0.04 the shift is 0.12 and the box is carved again.
    if ((carving.id || carving.isRefused) && carving.obstacle &&
        CornerShift(carving.obstacle->WorldShape(), carving.shape) < kRecarveDistance) {
        return;
    }
    if (carving.id) {
        _mesh->Restore(*std::exchange(carving.id, std::nullopt));
        ++_revision;
    }
    if (carving.obstacle) {
        carving.shape = carving.obstacle->WorldShape();
        try {
            carving.id = _mesh->Carve(carving.shape);
            carving.isRefused = false;
            ++_revision;
        } catch (const std::exception& error) {
            // Warns at the first refusal only. The flag is cleared by a successful carving or a
            // new mesh.
            if (!std::exchange(carving.isRefused, true)) {
                Log::Warning("{} is left out of the navigation mesh: {}", carving.obstacle->GetNode().Path(),
                             error.what());
            }
        }
    }
}

} // namespace quietus
