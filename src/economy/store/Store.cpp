/*
 * Builds one product for each config, restores which is selected and moves that selection on
 * request. `Inject` registers the store, and `Awake` looks up the upgradeables, which have to be
 * registered by then. A change of selection is told twice: by each product's own event as its
 * state is saved, and by the store's event through `Announce`.
 */
#include "economy/store/Store.h"

#include "core/container/DIContainer.h"
#include "economy/store/StoreExtension.h"
#include "economy/store/StoreInfo.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"

#include <algorithm>
#include <utility>

namespace quietus {

Store::Store(const Ref<StoreInfo>& info) : _info(*info) {}

void Store::Describe(FieldVisitor& fields) {
    fields("storeType", _type); // "type" names an asset's class
    DESCRIBE(fields, _info);
    fields.MustName(_type);
}

void Store::Inject() {
    DIContainer::Register<IStore>(this);
}

void Store::Awake() {
    _products.clear();
    for (const Ref<ProductConfig>& config : _info->ProductInfos) {
        const auto upgradeable = DIContainer::WhereIdLast<IUpgradeable>(config->UpgradeableType);
        // The size before the push is the new product's place, which has to match its place in the
        // lists of `StoreInfo`.
        _products.push_back(std::make_unique<Product>(_type, *_info, _products.size(), upgradeable));
    }
    RestoreSelection();
}

// A selection is stored in two steps, so a save may well hold none; a damaged one may hold several, or nothing
// unlocked.
void Store::RestoreSelection() {
    // The list is a copy, so deselecting inside the loop does not disturb it. With A, C and D
    // stored as selected, C replaces A and D replaces C, so the last in display order stays.
    for (const Ref<Product>& product : StoreExtension::GetProductsWithState(*this, ProductState::Selected)) {
        if (const Ref<Product> earlier = std::exchange(_selectedProduct, product)) {
            Log::Warning("{} and {} are both stored as selected; using the second", earlier->Name(), product->Name());
            earlier->Deselect();
        }
    }
    if (!_selectedProduct && !_products.empty()) {
        const auto unlocked = StoreExtension::GetProductsWithState(*this, ProductState::Unlocked);
        // With nothing unlocked the first product goes straight from locked to selected, which
        // `Product::Select` allows. An empty store keeps no selection.
        _selectedProduct = unlocked.empty() ? Products().front() : unlocked.front();
        Log::Warning("No product is stored as selected; using {}", _selectedProduct->Name());
        _selectedProduct->Select();
    }
}

Ref<Product> Store::operator[](std::string_view name) const {
    const auto found = std::ranges::find(_products, name, &Product::Name);
    return found == _products.end() ? nullptr : found->get();
}

bool Store::SelectProduct(std::string_view productName) {
    const Ref<Product> product = (*this)[productName];
    // The product already selected is refused too, as its state is not unlocked.
    if (!product || product->State() != ProductState::Unlocked) {
        return false;
    }
    // While the old product is announced, `GetSelectedProduct` still answers it, though its state
    // is already unlocked.
    _selectedProduct->Deselect();
    Announce(*_selectedProduct);

    _selectedProduct = product;
    product->Select();
    Announce(*product);
    return true;
}

bool Store::RewardProduct(std::string_view productName, bool autoSelect) {
    const Ref<Product> product = (*this)[productName];
    if (!product || product->State() != ProductState::Locked) {
        return false;
    }
    product->Reward();
    // `SelectProduct` takes only an unlocked product, so the reward has to come first.
    return !autoSelect || SelectProduct(productName);
}

std::optional<ReadOnlyProduct> Store::GetSelectedProduct() const {
    return _selectedProduct ? std::optional(ReadOnlyProduct(*_selectedProduct)) : std::nullopt;
}

void Store::Announce(const Product& product) {
    const ReadOnlyProduct snapshot(product);
    _onProductUpdated.CleanNulls();
    _onProductUpdated.Invoke(
        [&](IProductUpdated& subscriber) { subscriber.OnProductUpdated(snapshot, snapshot.UpgradeableType()); });
}

} // namespace quietus
