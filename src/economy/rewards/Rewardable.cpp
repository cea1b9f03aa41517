/*
 * Registers each reward in the container, and pays a currency reward into the wallet found under
 * its currency type.
 */
#include "economy/rewards/Rewardable.h"

#include "core/container/DIContainer.h"
#include "economy/wallets/IMoneyManager.h"
#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {

void Rewardable::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Name, _rewardableType, _icon, _isSaveAfterClaim, _isDublicatable);
    fields.MustName(_rewardableType);
}

void Rewardable::Inject() {
    DIContainer::Register<IRewardable>(this);
}

void CurrencyReward::Describe(FieldVisitor& fields) {
    Rewardable::Describe(fields);
    DESCRIBE(fields, _currencyType);
    fields.MustName(_currencyType);
}

void CurrencyReward::Awake() {
    _currency = DIContainer::WhereIdLast<IMoneyManager>(_currencyType);
}

void CurrencyReward::Claim(int count) {
    // Awake must have run first, since it sets _currency. The amount is added before the save, so
    // that the save covers this claim.
    _currency->AddCurrency(count);
    if (IsSaveAfterClaim()) {
        _currency->SaveCurrency();
    }
}

} // namespace quietus
