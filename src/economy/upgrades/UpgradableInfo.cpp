/*
 * Validates the content of an upgradeable item and then creates its stored level. Describing names
 * the fields and their limits; loading checks the curves as a group, which no single field can do.
 * Items with card costs run the same steps first and then add a stored card count.
 */
#include "economy/upgrades/UpgradableInfo.h"

#include "core/data/FilesManager.h"
#include "economy/balance/BalanceInfo.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "flow/config/ByLevelsProgression.h"
#include "platform/content/Describe.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>
#include <string_view>

namespace quietus {

void UpgradableInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, _fileName, InitLevel, UpgradeInfos);
    fields.MustName(_fileName, FilesManager::CheckFileName);
    fields("BalanceInfos", BalanceInfos, kAnyAmount); // a health, a speed, a price, a count: none is below 0
}

// The code finds a curve by its name, and a skin's stats read each of its curves: one that is missing gives -1, a most
// health below 0.
void UpgradableInfo::OnLoaded() {
    std::set<std::string_view> names;
    for (const Ref<BalanceInfo>& balance : BalanceInfos) {
        // `insert` reports false for a name already met. Empty entries are passed over here.
        if (balance && !names.insert(balance->Name()).second) {
            Refuse("BalanceInfos", fmt::format("two balance curves are named \"{}\"", balance->Name()));
        }
    }
    // The skin curves are demanded only of items with a type; one left at `None` needs just
    // distinct names.
    if (Type != UpgradableType::None) {
        for (const std::string_view curve : SkinCurves::kEach) {
            if (std::ranges::find(BalanceInfos, curve, &BalanceInfo::Name) == BalanceInfos.end()) {
                Refuse("BalanceInfos", fmt::format("a skin needs a curve named \"{}\"", curve));
            }
        }
        // Must follow the loop above, since the search result is used here without a test for
        // `end()`.
        const auto armor = std::ranges::find(BalanceInfos, SkinCurves::kStartArmor, &BalanceInfo::Name);
        if (!armor->As<ByLevelsProgression>()) {
            Refuse("BalanceInfos", fmt::format("a skin's curve \"{}\" must be a ByLevelsProgression, for its bands",
                                               SkinCurves::kStartArmor));
        }
    }
    // Comes last, so the stored level is created after the checks, under the file name that
    // `Describe` requires.
    UpgradableExtension::ResetUpgradeData(*this, _fileName);
}

void UpgradableCardInfo::Describe(FieldVisitor& fields) {
    UpgradableInfo::Describe(fields);
    fields("BalanceCardsRequired", BalanceCardsRequired, kAnyAmount);
    DESCRIBE(fields, InitCards);
}

void UpgradableCardInfo::OnLoaded() {
    // The base checks the curves and creates the level before the card count joins it in the same
    // file.
    UpgradableInfo::OnLoaded();
    UpgradableExtension::ResetUpgradeCardData(*this, _fileName);
}

} // namespace quietus
