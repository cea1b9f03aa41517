/*
 * Owns the products of one store, hands out references to them and keeps track of the selected
 * one. `Awake` fills the list and settles the selection, which `SelectProduct` relies on when it
 * deselects the old product.
 */
#pragma once

#include "economy/store/IStore.h"
#include "platform/content/Asset.h"

#include <memory>

namespace quietus {

// The store that content describes. Its products exist from `Awake` on, and from then on exactly one is selected.
class Store final : public Asset, public IStore, public IDependency, public IAwake {
public:
    Store() = default;
    explicit Store(const Ref<StoreInfo>& info);

    // The type serves as the id by which `StoreExtension::SkinStore` finds the store.
    int Id() const override { return static_cast<int>(_type); }
    void Inject() override;
    void Awake() override;

    Event<IProductUpdated>& OnProductUpdated() override { return _onProductUpdated; }
    Ref<Product> operator[](std::string_view name) const override;
    bool SelectProduct(std::string_view productName) override;
    bool RewardProduct(std::string_view productName, bool autoSelect) override;
    int GetTotalProducts() const override { return static_cast<int>(_products.size()); }
    const StoreInfo& GetStoreInfo() const override { return *_info; }
    // Empty before `Awake` and for a store without products.
    std::optional<ReadOnlyProduct> GetSelectedProduct() const override;
    // Builds a new list on each call, so a caller may filter its copy.
    std::vector<Ref<Product>> Products() const override { return {_products.begin(), _products.end()}; }

    void Describe(FieldVisitor& fields) override;

private:
    void RestoreSelection();
    void Announce(const Product& product);

    StoreType _type = StoreType::Skin;
    Ref<StoreInfo> _info;
    std::vector<std::unique_ptr<Product>> _products;
    Ref<Product> _selectedProduct;
    Event<IProductUpdated> _onProductUpdated;
};

} // namespace quietus
