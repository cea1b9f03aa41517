/*
 * Describes a stage's one field, the level where it starts.
 */
#include "economy/upgrades/UpgradableSettings.h"

#include "platform/content/Describe.h"

namespace quietus {

void UpgradableSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, StartLevel);
}

} // namespace quietus
