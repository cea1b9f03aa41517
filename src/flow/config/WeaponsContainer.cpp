/*
 * Passes a weapon's template, animation layer, sound and doubling to the field visitor.
 */
#include "flow/config/WeaponsContainer.h"

#include "platform/content/Describe.h"

namespace quietus {

void WeaponsContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, WeaponPrefab, WeaponLayerName, AudioName, IsDoubled);
}

} // namespace quietus
