#pragma once

#include "level/liquidation/LiquidationObject.h"

namespace quietus {

class AbstractCharacter;

// A balloon station. The first body that the player drags up to it is tied on and floats away.
class BallonsController final : public LiquidationObject {
public:
    BallonsController() : LiquidationObject(LiquidationType::Balloons) {}

    void Describe(FieldVisitor& fields) override;

private:
    void OnFrame() override;

    Ref<AbstractCharacter> FindDraggedBody() const;
    void CarryOff(AbstractCharacter& body);

    float _checkEnemyDistance = 1.f;
    Ref<Node> _balloons;
    Ref<Node> _readyMark; // shown until the station is used

    bool _isActivated = false;
};

} // namespace quietus
