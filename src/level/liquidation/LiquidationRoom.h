#pragma once

#include "level/liquidation/LiquidationObject.h"
#include "platform/math/Curve.h"

#include <vector>

namespace quietus {

class AbstractCharacter;
class AllCharactersTriggerCatcher;
class Material;

// A lift room. When someone walks out and leaves one body alone inside, its floor opens and drops the body.
class LiquidationRoom final : public LiquidationObject {
public:
    LiquidationRoom() : LiquidationObject(LiquidationType::Lift) {}

    void Describe(FieldVisitor& fields) override;

    // Matches the room to the level. It keeps its own material in place of a null one.
    void Init(const Ref<Material>& wallsMaterial, const Ref<Material>& floorMaterial);

private:
    void OnFrame() override;

    void OnCharacterEntered(AbstractCharacter& character);
    void OnCharacterExit(AbstractCharacter& character);
    Ref<AbstractCharacter> LoneBody() const;
    Routine Drop(Ref<AbstractCharacter> body);
    void SetFlaps(float progress) const;

    Ref<Node> _wallsContainer;
    Ref<Node> _floors;
    Ref<Node> _leftLiftDoor;
    Ref<Node> _rightLiftDoor;
    Ref<Node> _carve; // keeps everyone off the open shaft
    Ref<AllCharactersTriggerCatcher> _allCharactersTriggerCatcher;
    Curve _openCloseCurve;
    float _totalLiquidationSpeed = 1.f; // openings, or closings, a second

    std::vector<Ref<AbstractCharacter>> _charactersInTrigger;
    RoutineHandle _openCloseRoutine;
    bool _isDropDue = false; // as soon as the body is let go of and the floor is shut
};

} // namespace quietus
