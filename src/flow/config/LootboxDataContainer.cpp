#include "flow/config/LootboxDataContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"

namespace quietus {

Template<WorldBoxController> LootboxDataContainer::GetLootboxOfType(BoxType type) const {
    const LootboxMap* entry = FirstOfType(_map, &LootboxMap::Type, type);
    return entry ? entry->Prefab : Template<WorldBoxController>();
}

void LootboxDataContainer::LootboxMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Prefab);
}

void LootboxDataContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _map);
}

} // namespace quietus
