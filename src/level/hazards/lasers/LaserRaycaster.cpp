/*
 * Finds where the wall cuts the beam once, keeps that point, and from then on tests just the
 * stretch up to it for a player. Init goes through RedrawLine, which has to run before the frame
 * check, because the linecast ends at the stored point. Two line renderers share both ends, and
 * EndAt alone moves the far one.
 */
#include "level/hazards/lasers/LaserRaycaster.h"

#include "platform/content/Describe.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/LineRenderer.h"

namespace quietus {

void LaserRaycaster::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _playerLayers, _wallsLayer, _lineRendererUp, _lineRendererDown, _hitParticle, _isIntersectLine);
}

void LaserRaycaster::Init() {
    if (_isIntersectLine) {
        RedrawLine();
    } else {
        DestroyComponentNow();
    }
}

void LaserRaycaster::RedrawLine() {
    _defaultEndPoint = DrawLineToWall();
    _lineRendererUp->SetPoint(0, Position());
    _lineRendererDown->SetPoint(0, Position());
    EndAt(std::nullopt);
}

Vec3 LaserRaycaster::DrawLineToWall() const {
    const auto hit = Physics::Raycast(Position(), Forward(), Physics::kUnlimited, _wallsLayer);
    return hit ? hit->point : Position() + Forward() * kFreeLength;
}

std::optional<Vec3> LaserRaycaster::DrawLineToPlayer() const {
    // A player behind the wall is out of reach, since the cast stops at the resting end.
    const auto hit = Physics::Linecast(Position(), _defaultEndPoint, _playerLayers);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void LaserRaycaster::OnFrame() {
    if (_isFindPlayer) {
        EndAt(DrawLineToPlayer());
    }
}

void LaserRaycaster::OnPhysicsStep() {
    if (!_isFindPlayer) {
        // Undoes the last player hit after the search is switched off, as OnFrame then stops
        // moving the end.
        EndAt(std::nullopt);
    }
}

void LaserRaycaster::EndAt(const std::optional<Vec3>& playerHit) const {
    const Vec3 end = playerHit.value_or(_defaultEndPoint);
    _lineRendererUp->SetPoint(1, end);
    _lineRendererDown->SetPoint(1, end);
    if (playerHit) {
        _hitParticle->SetPosition(end);
    }
    _hitParticle->SetActive(playerHit.has_value());
}

} // namespace quietus
