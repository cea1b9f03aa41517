#pragma once

#include "core/container/IDependency.h"
#include "core/events/Event.h"
#include "platform/object/Ref.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace quietus {

class BalanceInfo;
class UpgradableSettings;

using BalancesByName = std::map<std::string, Ref<BalanceInfo>, std::less<>>;

class IUpgraded {
public:
    virtual ~IUpgraded() = default;

    virtual void OnUpgrade(int level) = 0;
};

class IReadOnlyUpgradeable {
public:
    virtual ~IReadOnlyUpgradeable() = default;

    virtual Event<IUpgraded>& OnUpgraded() = 0;
    virtual int Level() const = 0;
    virtual int CountSettings() const = 0;
    virtual int Count_balances() const = 0;
    // The curve of that name, or null.
    virtual Ref<BalanceInfo> operator[](std::string_view name) const = 0;
    // The stage that the level has reached; throws when it has reached none.
    virtual Ref<UpgradableSettings> GetCurrentUpgradeInfo() const = 0;
    virtual std::span<const Ref<UpgradableSettings>> GetUpgradeInfos() const = 0;
    // True once no further stage lies ahead.
    virtual bool IsOverLastUpgradableConfigLevel() const = 0;
};

class IMakeUpgrade {
public:
    virtual ~IMakeUpgrade() = default;

    // A negative amount counts as 1. There is no top level and no price here: the caller sees to both.
    virtual void MakeUpgrade(int amount) = 0;
};

// An item with a stored level, named curves that turn the level into stats and prices, and stages that change its look.
// Each skin has one, registered under its `UpgradableType`.
class IUpgradeable : public IReadOnlyUpgradeable, public IMakeUpgrade, public IIdentificator {
public:
    virtual const BalancesByName& Balances() const = 0;
};

// An item that collects its own cards and spends them on each upgrade.
class IUpgradeableCard {
public:
    virtual ~IUpgradeableCard() = default;

    virtual bool IsAbleUpgrade() const = 0;
    virtual int CardsAvailable() const = 0;
    virtual int CardsRequired() const = 0;
    virtual void AddCard(int count) = 0;
};

} // namespace quietus
