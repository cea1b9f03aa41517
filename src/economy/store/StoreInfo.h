#pragma once

#include "core/data/FieldKey.h"
#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"

#include <string>
#include <vector>

namespace quietus {

// One skin as the store lists it.
class ProductConfig final : public Asset {
public:
    std::string Name; // also the start of its stored keys
    std::string Category;
    int PiecesRequired = 5;
    int MaxUpgrades = 10; // the level at which the screens stop offering upgrades
    UpgradableType UpgradeableType = UpgradableType::None;

    void Describe(FieldVisitor& fields) override;
};

// The products of a store in display order, and beside each its two stored values.
class StoreInfo final : public Asset {
public:
    std::vector<Ref<ProductConfig>> ProductInfos;
    std::vector<FieldKey<int>> ProductState; // made on loading, in the file that content names
    std::vector<FieldKey<int>> PiecesCollected;

    // The neighbours of a skin, wrapping round; `None` for one that is not listed.
    UpgradableType GetNextProduct(UpgradableType type) const { return Neighbour(type, 1); }
    UpgradableType GetPreviousProduct(UpgradableType type) const { return Neighbour(type, -1); }

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;
    UpgradableType Neighbour(UpgradableType type, int step) const;

    std::string _fileName;
};

} // namespace quietus
