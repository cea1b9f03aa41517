#include "economy/upgrades/UpgradableInfo.h"

#include "economy/balance/BalanceInfo.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "platform/content/Describe.h"

namespace quietus {

void UpgradableInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, _fileName, InitLevel, UpgradeInfos);
    fields("BalanceInfos", BalanceInfos, kAnyAmount); // a health, a speed, a price, a count: none is below 0
}

void UpgradableInfo::OnLoaded() {
    UpgradableExtension::ResetUpgradeData(*this, _fileName);
}

void UpgradableCardInfo::Describe(FieldVisitor& fields) {
    UpgradableInfo::Describe(fields);
    fields("BalanceCardsRequired", BalanceCardsRequired, kAnyAmount);
    DESCRIBE(fields, InitCards);
}

void UpgradableCardInfo::OnLoaded() {
    UpgradableInfo::OnLoaded();
    UpgradableExtension::ResetUpgradeCardData(*this, _fileName);
}

} // namespace quietus
