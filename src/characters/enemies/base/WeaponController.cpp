/*
 * Hands the weapon's list of shoot points to the field visitor.
 */
#include "characters/enemies/base/WeaponController.h"

#include "platform/content/Describe.h"

namespace quietus {

void WeaponController::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _shootPoints);
}

} // namespace quietus
