#pragma once

#include "economy/EconomyEnums.h"
#include "platform/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace quietus {

class CurrencyInterlayer;
class FreePacksConfig;
class IMoneyManager;
class Product;
class Sprite;

// One reward of a free pack.
class IFreePackReward {
public:
    virtual ~IFreePackReward() = default;
    virtual Ref<Sprite> Icon() const = 0;
    virtual std::string Text() const = 0;
    virtual void Claim() = 0;
};

class FreePackResourceReward final : public IFreePackReward {
public:
    FreePackResourceReward(CurrencyType currencyType, int amount);

    Ref<Sprite> Icon() const override;
    std::string Text() const override { return std::to_string(_amount); }
    void Claim() override;

private:
    CurrencyType _currencyType;
    int _amount;
    Ref<CurrencyInterlayer> _currencyInterlayer;
    Ref<IMoneyManager> _moneyManager;
};

class FreePackHeroUpgradeReward final : public IFreePackReward {
public:
    FreePackHeroUpgradeReward(Ref<Product> product, int levels) : _product(std::move(product)), _levels(levels) {}

    Ref<Sprite> Icon() const override;
    // The pack follows the tutorial's upgrade, so the level that it leads to is always the same.
    std::string Text() const override { return "LEVEL 6"; }
    void Claim() override;

private:
    Ref<Product> _product;
    int _levels;
};

// What a free pack holds.
struct FreePackInfo {
    std::vector<std::unique_ptr<IFreePackReward>> Rewards;

    // The pack offered after an upgrade, and the larger one that ends the upgrade tutorial.
    static FreePackInfo FreePack(const FreePacksConfig& config);
    static FreePackInfo MegaPack(const FreePacksConfig& config);
};

} // namespace quietus
