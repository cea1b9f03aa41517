/*
 * Passes a skin stage to the field visitor, the upgrade fields of the base class first.
 */
#include "flow/config/SkinData.h"

#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {

void SkinData::Describe(FieldVisitor& fields) {
    UpgradableSettings::Describe(fields);
    DESCRIBE(fields, Type, SkinPanelIcon, SkinSwitcherIcon, PuzzleIcon, SkinPrefab);
}

} // namespace quietus
