/*
 * Lists the fields of each kind of throwable for a visitor. The bomb and the gas add theirs after
 * the shared ones; the other kinds inherit the shared list alone.
 */
#include "player/throwables/ThrowableData.h"

#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {

void AbstractThrowableData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, MaxThrowDistance, Icon, UIBackground, UIHighlightedBackground, WorldModel, Radius);
}

void BombThrowable::Describe(FieldVisitor& fields) {
    AbstractThrowableData::Describe(fields);
    DESCRIBE(fields, ExplosionRaduis, ExplosionDamage);
}

void ContiniousDamageThrowable::Describe(FieldVisitor& fields) {
    AbstractThrowableData::Describe(fields);
    DESCRIBE(fields, Damage);
}

} // namespace quietus
