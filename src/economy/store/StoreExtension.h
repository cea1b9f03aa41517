#pragma once

#include "economy/store/IStore.h"
#include "platform/content/Template.h"

#include <functional>

namespace quietus {

class Asset;
class Skin;
class SkinData;

namespace StoreExtension {

// The registered store of skins; throws when there is none.
IStore& SkinStore();

// Refuses the asset by the field that names a product, when the store sells none of that name.
void RequireProduct(const IStore& store, const Asset& holder, std::string_view field, const std::string& name);

// The first product of that skin, or null.
Ref<Product> GetProductOfType(const IStore& store, UpgradableType type);
std::vector<std::string> GetProductNames(const IStore& store);
std::vector<Ref<Product>> GetProductsWithState(const IStore& store, ProductState state);
std::vector<Ref<Product>> GetProductsWithCategory(const IStore& store, std::string_view category);
std::vector<Ref<Product>> GetProductsWhere(const IStore& store, const std::function<bool(const Product&)>& predicate);

// Gives the products new stored values in that file: the first selected and the others locked,
void ResetStoreData(StoreInfo& storeInfo, const std::string& fileName);
// or, for a developer, unlocked.
void UnlockStoreData(StoreInfo& storeInfo, const std::string& fileName);

} // namespace StoreExtension

namespace SkinExtension {

// The stage that the skin has reached, and its second one, which the screens show as its next look.
const SkinData& GetSkinData(const IUpgradeable& upgradable);
const SkinData& GetLastSkinData(const IUpgradeable& upgradable);

// The models of those two stages.
Template<Skin> GetSkinOfType(const IUpgradeable& upgradable);
Template<Skin> GetLastSkinOfType(const IUpgradeable& upgradable);

} // namespace SkinExtension

} // namespace quietus
