#pragma once

#include "core/container/IDependency.h"
#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"

#include <limits>
#include <string>

namespace quietus {

class IMoneyManager;
class Sprite;

class IClaimable {
public:
    virtual ~IClaimable() = default;

    virtual void Claim(int count) = 0;
};

// A kind of reward, registered under its `RewardableType`.
class IRewardable : public IClaimable, public IIdentificator {
public:
    // How many more units it can give now.
    virtual int Capacity() const = 0;
    // Whether doubling the rewards grants it a second time.
    virtual bool IsDublicatable() const = 0;
};

// The base of every kind of reward. Two of the same kind are equal.
class Rewardable : public Asset, public IRewardable, public IDependency {
public:
    std::string Name; // as the player reads it

    RewardableType Type() const { return _rewardableType; }
    int Id() const override { return static_cast<int>(_rewardableType); }
    void Inject() override;

    int Capacity() const override { return std::numeric_limits<int>::max(); }
    bool IsDublicatable() const override { return _isDublicatable; }
    virtual Ref<Sprite> Icon() const { return _icon; }
    // The icon of the kind as a whole; only pieces have a more particular one.
    virtual Ref<Sprite> GeneralIcon() const { return _icon; }

    bool operator==(const Rewardable& other) const { return Type() == other.Type(); }

    void Describe(FieldVisitor& fields) override;

protected:
    explicit Rewardable(RewardableType type) : _rewardableType(type) {}

    bool IsSaveAfterClaim() const { return _isSaveAfterClaim; }

private:
    RewardableType _rewardableType;
    Ref<Sprite> _icon;
    bool _isSaveAfterClaim = false;
    bool _isDublicatable = false;
};

// A reward that goes into a wallet: money, diamonds, cards, boxes and throwables alike.
class CurrencyReward final : public Rewardable, public IAwake {
public:
    explicit CurrencyReward(RewardableType type = RewardableType::None, CurrencyType currencyType = CurrencyType::None)
        : Rewardable(type), _currencyType(currencyType) {}

    void Awake() override;
    void Claim(int count) override;

    void Describe(FieldVisitor& fields) override;

private:
    CurrencyType _currencyType;
    Ref<IMoneyManager> _currency;
};

} // namespace quietus
