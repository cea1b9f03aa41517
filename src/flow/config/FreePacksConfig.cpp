/*
 * Lists for content the hero, added levels and resources of the packs, each resource being a
 * currency with a count.
 */
#include "flow/config/FreePacksConfig.h"

#include "platform/content/Describe.h"

namespace quietus {

void FreePacksConfig::FreePackResource::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Count);
}

void FreePacksConfig::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, MegaPackHeroName, MegaPackUpLevelHero, MegaPackResources, FreePackResources);
}

} // namespace quietus
