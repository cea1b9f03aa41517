#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Template.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"

namespace quietus {

// Small assets that the many copies of a prop or card share, so that they all move alike.

class ContractElement;

// The waving of grass that someone walks through.
class GrassBoxData final : public Asset {
public:
    float WavingPower = 1.f;
    float WavingDuration = 1.f; // seconds
    float MaxWavingAngle = 3.f; // degrees
    Curve WavingStillnessCurve;

    void Describe(FieldVisitor& fields) override;
};

// Pushable props.
class PhysicalObjectSettings final : public Asset {
public:
    bool IsGhostlyObject = true;
    float ForcePower = 10.f;

    void Describe(FieldVisitor& fields) override;
};

// The stack of cards on the contracts screen.
class ContractsPanelSettings final : public Asset {
public:
    Template<ContractElement> ContractElementPrefab;
    Curve PingCurve;              // the front card's scale as it is crossed out
    IntVec2 Offset{-1, -1};       // the direction from one card to the next
    float AbsoluteOffset = 0.01f; // the length of that step, in screen widths

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
