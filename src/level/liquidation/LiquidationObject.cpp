/*
 * Keeps what the places of disposal share: the kind of disposal, and the enemies' registry that
 * Init supplies.
 */
#include "level/liquidation/LiquidationObject.h"

#include "characters/registry/EnemiesController.h"
#include "platform/content/Describe.h"

namespace quietus {

void LiquidationObject::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _type);
}

void LiquidationObject::Init(EnemiesController& enemiesController) {
    _enemiesController = enemiesController;
}

} // namespace quietus
