#pragma once

#include "core/data/FieldKey.h"
#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace quietus {

class BalanceInfo;
class UpgradableSettings;

// The definition of one upgradeable item.
class UpgradableInfo : public Asset {
public:
    UpgradableType Type = UpgradableType::None;
    std::optional<FieldKey<int>> Level; // made on loading, in the file that content names
    int InitLevel = 0;
    std::vector<Ref<UpgradableSettings>> UpgradeInfos; // in ascending `StartLevel`
    std::vector<Ref<BalanceInfo>> BalanceInfos;        // each with a name of its own

    void Describe(FieldVisitor& fields) override;

protected:
    void OnLoaded() override;

    std::string _fileName;
};

class UpgradableCardInfo final : public UpgradableInfo {
public:
    std::optional<FieldKey<int>> CardsAvailable;
    Ref<BalanceInfo> BalanceCardsRequired;
    int InitCards = 0;

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;
};

} // namespace quietus
