/*
 * Keeps one product's state and piece count in the saved fields of its `StoreInfo` and tells
 * subscribers of each change. The product holds only its place in the lists and looks the fields
 * up anew on each call, so the lists may be refilled but must keep their order. Once it is built,
 * changes of state go through `ChangeState`, which saves before it notifies. Which changes are
 * allowed is for the store to check.
 */
#include "economy/store/Product.h"

#include "economy/Saturation.h"
#include "economy/StoredCount.h"
#include "economy/store/StoreInfo.h"
#include "platform/object/EnumNames.h"

namespace quietus {

Product::Product(StoreType storeType, StoreInfo& info, std::size_t index, Ref<IUpgradeable> upgradeable)
    : _storeType(storeType), _info(info), _index(index), _upgradeable(std::move(upgradeable)) {
    RepairStoredCount(CollectedField());
    if (const int stored = StateField().Value(); !EnumFromNumber<ProductState>(stored)) {
        // A stored -7 becomes locked at place 2 but unlocked at place 0, and a stored 5 becomes
        // unlocked. Selected is never the answer here, so `Store::RestoreSelection` makes that
        // choice.
        const ProductState nearest = stored < 0 && index > 0 ? ProductState::Locked : ProductState::Unlocked;
        Log::Warning("The stored state of {} is {}; using {}", Name(), stored, EnumName(nearest));
        StateField().File().KeepAsDamaged(StateField().Key());
        StateField().SetValue(static_cast<int>(nearest));
    }
}

const std::string& Product::Name() const {
    return Config().Name;
}

const std::string& Product::Category() const {
    return Config().Category;
}

ProductState Product::State() const {
    return static_cast<ProductState>(StateField().Value());
}

int Product::PiecesRequired() const {
    return Config().PiecesRequired;
}

int Product::PiecesCollected() const {
    return CollectedField().Value();
}

int Product::MaxUpgrades() const {
    return Config().MaxUpgrades;
}

void Product::Unlock() {
    if (State() == ProductState::Locked) {
        ChangeState(ProductState::Unlocked);
    }
}

void Product::AddPuzzles(int amount) {
    // A negative amount takes pieces away, and the count stops at 0: 3 pieces with -5 leave 0.
    CollectedField().SetValue(std::max(SaturatingAdd(PiecesCollected(), amount), 0));
    InvokeProduct();
}

bool Product::RemovePuzzles(int amount) {
    if (PiecesCollected() < amount) {
        return false;
    }
    AddPuzzles(-amount);
    return true;
}

void Product::InvokeProduct() {
    // The snapshot fixes state and pieces, so each subscriber sees the same figures even if an
    // earlier one changes the product.
    const ReadOnlyProduct snapshot(*this);
    _onProductUpdated.CleanNulls();
    _onProductUpdated.Invoke(
        [&](IProductUpdated& subscriber) { subscriber.OnProductUpdated(snapshot, UpgradeableType()); });
}

void Product::InvokeSwitchSkin() {
    const ReadOnlyProduct snapshot(*this);
    _onProductSkinSwitch.CleanNulls();
    _onProductSkinSwitch.Invoke([&](IProductSkinSwitch& subscriber) { subscriber.OnProductSwitchSkin(snapshot); });
}

const ProductConfig& Product::Config() const {
    return *_info->ProductInfos.at(_index);
}

FieldKey<int>& Product::StateField() const {
    return _info->ProductState.at(_index);
}

FieldKey<int>& Product::CollectedField() const {
    return _info->PiecesCollected.at(_index);
}

bool Product::ChangeState(ProductState state) {
    // An unchanged state is neither saved nor announced.
    if (State() == state) {
        return false;
    }
    StateField().SetValue(static_cast<int>(state));
    InvokeProduct();
    return true;
}

} // namespace quietus
