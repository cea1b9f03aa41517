/*
 * Passes three small shared assets to the field visitor, two as plain lists and the grass with a
 * range on its angle.
 */
#include "flow/config/PresentationSettings.h"

#include "platform/content/Describe.h"

namespace quietus {

void GrassBoxData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, WavingPower, WavingDuration, WavingStillnessCurve);
    // The limit is a size without a sign, so 0 to 360 covers both directions.
    fields("MaxWavingAngle", MaxWavingAngle, Within{0, 360}); // either way
}

void PhysicalObjectSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsGhostlyObject, ForcePower);
}

void ContractsPanelSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, ContractElementPrefab, PingCurve, Offset, AbsoluteOffset);
}

} // namespace quietus
