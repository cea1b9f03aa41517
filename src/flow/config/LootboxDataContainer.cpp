/*
 * Finds the world prefab for a type of loot box, and lists the table that holds them for content.
 */
#include "flow/config/LootboxDataContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"

namespace quietus {

const Template<WorldBoxController>& LootboxDataContainer::GetLootboxOfType(BoxType type) const {
    // A missing type refuses this asset by its map field instead of giving null.
    return NeededOfType(_map, &LootboxMap::Type, type, {*this, "map", "Type"}).Prefab;
}

void LootboxDataContainer::LootboxMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Prefab);
}

void LootboxDataContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _map);
}

} // namespace quietus
