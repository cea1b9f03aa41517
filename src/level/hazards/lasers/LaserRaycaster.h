#pragma once

#include "platform/object/Component.h"

#include <optional>

namespace quietus {

class LineRenderer;

// One beam, drawn along its node's forward to the nearest wall, or to the player who stands in it.
class LaserRaycaster final : public Component {
public:
    // Of a beam that meets no wall.
    static constexpr float kFreeLength = 20.f;

    void Describe(FieldVisitor& fields) override;

    void Init();
    // Looks for the wall again, since it may be a door.
    void RedrawLine();
    // Each answers where the beam would end.
    Vec3 DrawLineToWall() const;
    std::optional<Vec3> DrawLineToPlayer() const;
    void SetIsFindPlayer(bool value) { _isFindPlayer = value; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void EndAt(const std::optional<Vec3>& playerHit) const;

    LayerMask _playerLayers;
    LayerMask _wallsLayer;
    Ref<LineRenderer> _lineRendererUp;
    Ref<LineRenderer> _lineRendererDown;
    Ref<Node> _hitParticle;
    bool _isIntersectLine = true; // false leaves the lines as they were authored

    Vec3 _defaultEndPoint{0.f};
    bool _isFindPlayer = false;
};

} // namespace quietus
