/*
 * Checks the list of products that content describes, makes their stored fields on loading and
 * finds the neighbours of a skin. The fields can be made only once the names are read, as the keys
 * are built from them.
 */
#include "economy/store/StoreInfo.h"

#include "core/data/FilesManager.h"
#include "economy/store/StoreExtension.h"
#include "platform/content/Describe.h"

#include <algorithm>

namespace quietus {

void ProductConfig::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Name, Category, UpgradeableType);
    fields.MustName(UpgradeableType);
    fields("PiecesRequired", PiecesRequired, kAnyAmount); // taken away when it is unlocked
    fields("MaxUpgrades", MaxUpgrades, kAnyAmount);
}

void StoreInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _fileName, ProductInfos);
    // The game finds a skin's product by its kind: the player's skin, its pieces, an offer of it.
    const auto kindOf = [](const Ref<ProductConfig>& product) { return product->UpgradeableType; };
    fields.NeedsEachKind(ProductInfos, kindOf);
    fields.NoKindTwice(ProductInfos, kindOf);
    fields.MustName(_fileName, FilesManager::CheckFileName);
}

void StoreInfo::OnLoaded() {
    StoreExtension::ResetStoreData(*this, _fileName);
}

UpgradableType StoreInfo::Neighbour(UpgradableType type, int step) const {
    const auto found = std::ranges::find(ProductInfos, type, &ProductConfig::UpgradeableType);
    // An empty list ends here too, so the remainder below never divides by zero.
    if (found == ProductInfos.end()) {
        return UpgradableType::None;
    }
    const auto count = std::ssize(ProductInfos);
    // Adding the count keeps a step of -1 from going below zero. Of 4 products, place 0 steps back
    // to (0 - 1 + 4) % 4 = 3, and place 3 steps on to (3 + 1 + 4) % 4 = 0.
    return ProductInfos[static_cast<std::size_t>((found - ProductInfos.begin() + step + count) % count)]
        ->UpgradeableType;
}

} // namespace quietus
