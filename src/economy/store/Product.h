#pragma once

#include "core/data/FieldKey.h"
#include "economy/EconomyEnums.h"
#include "economy/upgrades/IUpgradeable.h"

#include <string>

namespace quietus {

class IReadOnlyProduct;
class ProductConfig;
class ReadOnlyProduct;
class StoreInfo;

enum class ProductState { Locked = -1, Unlocked = 0, Selected = 1 };

// Subscribers are handed a snapshot that lasts for the call; `IStore` has the live product.
class IProductUpdated {
public:
    virtual ~IProductUpdated() = default;

    virtual void OnProductUpdated(const IReadOnlyProduct& product, UpgradableType type) = 0;
};

class IProductSkinSwitch {
public:
    virtual ~IProductSkinSwitch() = default;

    virtual void OnProductSwitchSkin(const IReadOnlyProduct& product) = 0;
};

class IReadOnlyProduct {
public:
    virtual ~IReadOnlyProduct() = default;

    virtual Event<IProductUpdated>& OnProductUpdated() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Category() const = 0;
    virtual StoreType GetStoreType() const = 0;
    virtual ProductState State() const = 0;
    virtual int PiecesRequired() const = 0;
    virtual int PiecesCollected() const = 0;
    virtual Ref<IUpgradeable> GetUpgradeable() const = 0;

    // Negative when more were collected than it needs.
    int PiecesRemaining() const { return PiecesRequired() - PiecesCollected(); }
    UpgradableType UpgradeableType() const { return static_cast<UpgradableType>(GetUpgradeable()->Id()); }
};

// The changes of state that are the store's to make. Those with a result answer whether the state changed.
class IProduct {
public:
    virtual ~IProduct() = default;

    virtual void Deselect() = 0;
    virtual bool Reward() = 0;
    virtual bool Select() = 0;
};

// One skin of the store: locked, unlocked or selected, with the pieces collected toward it. Every change is saved at
// once.
class Product final : public Object, public IProduct, public IReadOnlyProduct {
public:
    // The product at that place in the store's list.
    Product(StoreType storeType, StoreInfo& info, std::size_t index, Ref<IUpgradeable> upgradeable);

    Event<IProductUpdated>& OnProductUpdated() const override { return _onProductUpdated; }
    Event<IProductSkinSwitch>& OnProductSkinSwitch() { return _onProductSkinSwitch; }
    const std::string& Name() const override;
    const std::string& Category() const override;
    StoreType GetStoreType() const override { return _storeType; }
    ProductState State() const override;
    int PiecesRequired() const override;
    int PiecesCollected() const override;
    Ref<IUpgradeable> GetUpgradeable() const override { return _upgradeable; }
    int MaxUpgrades() const;

    void Deselect() override { ChangeState(ProductState::Unlocked); }
    bool Reward() override { return ChangeState(ProductState::Unlocked); }
    bool Select() override { return ChangeState(ProductState::Selected); }
    // Changes only a locked product.
    void Unlock();

    void AddPuzzles(int amount);
    // False, with nothing taken, when there are fewer.
    bool RemovePuzzles(int amount);

    // Tells the subscribers that it changed, as after an upgrade, or that its look did.
    void InvokeProduct();
    void InvokeSwitchSkin();

private:
    const ProductConfig& Config() const;
    FieldKey<int>& StateField() const;
    FieldKey<int>& CollectedField() const;
    bool ChangeState(ProductState state);

    StoreType _storeType;
    Ref<StoreInfo> _info;
    std::size_t _index;
    Ref<IUpgradeable> _upgradeable;
    mutable Event<IProductUpdated> _onProductUpdated;
    Event<IProductSkinSwitch> _onProductSkinSwitch;
};

// A product as it was at one moment.
class ReadOnlyProduct final : public IReadOnlyProduct {
public:
    explicit ReadOnlyProduct(const Product& product)
        : _product(product), _state(product.State()), _piecesCollected(product.PiecesCollected()) {}

    Event<IProductUpdated>& OnProductUpdated() const override { return _product->OnProductUpdated(); }
    const std::string& Name() const override { return _product->Name(); }
    const std::string& Category() const override { return _product->Category(); }
    StoreType GetStoreType() const override { return _product->GetStoreType(); }
    ProductState State() const override { return _state; }
    int PiecesRequired() const override { return _product->PiecesRequired(); }
    int PiecesCollected() const override { return _piecesCollected; }
    Ref<IUpgradeable> GetUpgradeable() const override { return _product->GetUpgradeable(); }

private:
    Ref<const Product> _product;
    ProductState _state;
    int _piecesCollected;
};

} // namespace quietus
