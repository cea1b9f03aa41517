#pragma once

#include "economy/store/Product.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quietus {

// A collection of products, one of them selected, registered under its `StoreType`.
class IStore : public IIdentificator {
public:
    // Raised when the selection changes: for the old product, then for the new.
    virtual Event<IProductUpdated>& OnProductUpdated() = 0;
    // The product of that name, or null.
    virtual Ref<Product> operator[](std::string_view name) const = 0;
    // Only an unlocked product can be selected, and only a locked one rewarded.
    virtual bool SelectProduct(std::string_view productName) = 0;
    virtual bool RewardProduct(std::string_view productName, bool autoSelect) = 0;
    virtual int GetTotalProducts() const = 0;
    virtual const StoreInfo& GetStoreInfo() const = 0;
    virtual std::optional<ReadOnlyProduct> GetSelectedProduct() const = 0;
    // In display order.
    virtual std::vector<Ref<Product>> Products() const = 0;
};

} // namespace quietus
