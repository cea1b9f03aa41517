/*
 * Searches a store's products, sets up their stored fields and picks the look of a skin. The
 * filtered searches go through `GetProductsWhere`, which keeps the store's order. Both ways to set
 * up the stored fields share `MakeStoredFields` and differ only in the state given to products
 * after the first. The skin functions read the stages of an upgradeable, which have to be
 * `SkinData`.
 */
#include "economy/store/StoreExtension.h"

#include "core/container/DIContainer.h"
#include "economy/store/StoreInfo.h"
#include "flow/config/SkinData.h"

#include <fmt/core.h>
#include <stdexcept>

namespace quietus {
namespace {

void MakeStoredFields(StoreInfo& info, const std::string& fileName, ProductState stateOfOthers) {
    // Both lists start empty and grow in step with `ProductInfos`, since a product uses one index
    // for all three.
    info.ProductState.clear();
    info.PiecesCollected.clear();
    for (const Ref<ProductConfig>& config : info.ProductInfos) {
        // The list is empty only for the first config. Three products get 1, -1, -1 when the
        // others are locked and 1, 0, 0 when they are unlocked.
        const ProductState state = info.ProductState.empty() ? ProductState::Selected : stateOfOthers;
        // The keys are built from the name, so a product "Fox" has "Fox_States" and
        // "Fox_Collected", and renaming it leads to other keys.
        info.ProductState.emplace_back(config->Name + "_States", fileName, static_cast<int>(state));
        info.PiecesCollected.emplace_back(config->Name + "_Collected", fileName, 0);
    }
}

} // namespace

IStore& StoreExtension::SkinStore() {
    return *DIContainer::WhereIdLast<IStore>(StoreType::Skin);
}

void StoreExtension::RequireProduct(const IStore& store, const Asset& holder, std::string_view field,
                                    const std::string& name) {
    if (!store[name]) {
        // `IStore` is not an asset itself, so this casts across to another base of the same
        // object. A store that is no asset gets a general name in the message.
        const auto* asset = dynamic_cast<const Asset*>(&store);
        holder.Refuse(field, fmt::format("\"{}\" names no product of \"{}\"", name,
                                         asset ? asset->AssetName() : std::string("the store")));
    }
}

Ref<Product> StoreExtension::GetProductOfType(const IStore& store, UpgradableType type) {
    const auto found =
        GetProductsWhere(store, [type](const Product& product) { return product.UpgradeableType() == type; });
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> StoreExtension::GetProductNames(const IStore& store) {
    std::vector<std::string> names;
    for (const Ref<Product>& product : store.Products()) {
        names.push_back(product->Name());
    }
    return names;
}

std::vector<Ref<Product>> StoreExtension::GetProductsWithState(const IStore& store, ProductState state) {
    return GetProductsWhere(store, [state](const Product& product) { return product.State() == state; });
}

std::vector<Ref<Product>> StoreExtension::GetProductsWithCategory(const IStore& store, std::string_view category) {
    return GetProductsWhere(store, [category](const Product& product) { return product.Category() == category; });
}

std::vector<Ref<Product>> StoreExtension::GetProductsWhere(const IStore& store,
                                                           const std::function<bool(const Product&)>& predicate) {
    std::vector<Ref<Product>> products = store.Products();
    std::erase_if(products, [&](const Ref<Product>& product) { return !predicate(*product); });
    return products;
}

void StoreExtension::ResetStoreData(StoreInfo& storeInfo, const std::string& fileName) {
    MakeStoredFields(storeInfo, fileName, ProductState::Locked);
}

void StoreExtension::UnlockStoreData(StoreInfo& storeInfo, const std::string& fileName) {
    MakeStoredFields(storeInfo, fileName, ProductState::Unlocked);
}

const SkinData& SkinExtension::GetSkinData(const IUpgradeable& upgradable) {
    return *upgradable.GetCurrentUpgradeInfo().As<SkinData>();
}

const SkinData& SkinExtension::GetLastSkinData(const IUpgradeable& upgradable) {
    // The span does not check its index, so a skin with fewer than two stages has to stop here.
    // With three stages the answer is still the second.
    if (upgradable.CountSettings() < 2) {
        throw std::out_of_range("The skin has no second stage");
    }
    return *upgradable.GetUpgradeInfos()[1].As<SkinData>();
}

Template<Skin> SkinExtension::GetSkinOfType(const IUpgradeable& upgradable) {
    return GetSkinData(upgradable).SkinPrefab;
}

Template<Skin> SkinExtension::GetLastSkinOfType(const IUpgradeable& upgradable) {
    return GetLastSkinData(upgradable).SkinPrefab;
}

} // namespace quietus
