#include "economy/upgrades/UpgradableInfo.h"

#include "economy/balance/BalanceInfo.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "platform/content/Describe.h"

#include <set>
#include <string_view>

namespace quietus {

void UpgradableInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, _fileName, InitLevel, UpgradeInfos, BalanceInfos);
}

// The code finds a curve by its name.
void UpgradableInfo::OnLoaded() {
    std::set<std::string_view> names;
    for (const Ref<BalanceInfo>& balance : BalanceInfos) {
        if (balance && !names.insert(balance->Name()).second) {
            Refuse("BalanceInfos", fmt::format("two balance curves are named \"{}\"", balance->Name()));
        }
    }
    UpgradableExtension::ResetUpgradeData(*this, _fileName);
}

void UpgradableCardInfo::Describe(FieldVisitor& fields) {
    UpgradableInfo::Describe(fields);
    DESCRIBE(fields, BalanceCardsRequired, InitCards);
}

void UpgradableCardInfo::OnLoaded() {
    UpgradableInfo::OnLoaded();
    UpgradableExtension::ResetUpgradeCardData(*this, _fileName);
}

} // namespace quietus
