#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"
#include "platform/content/Template.h"

#include <vector>

namespace quietus {

class WorldBoxController;

// The 3D model of each kind of box.
class LootboxDataContainer final : public Asset {
public:
    struct LootboxMap {
        BoxType Type = BoxType::BoxSlotSmall;
        Template<WorldBoxController> Prefab;

        void Describe(FieldVisitor& fields);
    };

    // Refuses this file for a kind that it has no model of.
    const Template<WorldBoxController>& GetLootboxOfType(BoxType type) const;

    void Describe(FieldVisitor& fields) override;

private:
    std::vector<LootboxMap> _map;
};

} // namespace quietus
