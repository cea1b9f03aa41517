/*
 * Keeps one currency's balance in a stored field and tells subscribers of each change. The field
 * belongs to the wallet's info and is created when that loads, so it must exist before the wallet
 * wakes. Adding, removing and resetting all meet in one private step that writes and then
 * notifies; only saving and resetting put the balance on disk.
 */
#include "economy/wallets/MoneyManager.h"

#include "core/container/DIContainer.h"
#include "core/data/FilesManager.h"
#include "economy/Saturation.h"
#include "economy/StoredCount.h"
#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {
namespace {

constexpr const char* kTotalKey = "total";
constexpr int kDeveloperBalance = 1'000'000'000;

} // namespace

void MoneyInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _fileName, initCoins, _icon);
    fields.MustName(_fileName, FilesManager::CheckFileName);
}

void MoneyInfo::OnLoaded() {
    MoneyExtension::ResetMoneyData(*this, _fileName);
}

void MoneyExtension::ResetMoneyData(MoneyInfo& moneyInfo, const std::string& fileName) {
    // With automatic saving off, changes wait for `SaveCurrency`, so several can share one save.
    moneyInfo.totalCoins.emplace(kTotalKey, fileName, moneyInfo.initCoins, /*autoSave=*/false);
}

void MoneyExtension::UnlockMoneyData(MoneyInfo& moneyInfo, const std::string& fileName) {
    moneyInfo.totalCoins.emplace(kTotalKey, fileName, kDeveloperBalance, /*autoSave=*/false);
}

void MoneyManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, m_MoneyInfo);
    fields.MustName(Type);
}

void MoneyManager::Inject() {
    DIContainer::Register<IMoneyManager>(this);
}

void MoneyManager::Awake() {
    RepairStoredCount(TotalCoins());
}

int MoneyManager::Total() const {
    return TotalCoins().Value();
}

bool MoneyManager::AddCurrency(int amount) {
    if (amount <= 0) {
        return false;
    }
    // Subscribers are told the amount asked for, not the difference between the two totals.
    Change(SaturatingAdd(Total(), amount), amount, OperationType::Add);
    return true;
}

bool MoneyManager::RemoveCurrency(int amount) {
    // Keeps the balance from going below 0: with 50 in the wallet, removing 60 is refused and
    // removing 50 leaves 0.
    if (amount <= 0 || !HasMoneyAmount(amount)) {
        return false;
    }
    Change(Total() - amount, amount, OperationType::Minus);
    return true;
}

void MoneyManager::SaveCurrency() {
    TotalCoins().Save();
}

void MoneyManager::ResetCurrency() {
    // `Total()` is read before the call begins, so a wallet of 70 reports a total of 0 and an
    // amount of 70.
    Change(0, Total(), OperationType::Minus);
    SaveCurrency();
}

void MoneyManager::Change(int total, int amount, OperationType operation) {
    // Written before anyone is notified, so a subscriber that asks for `Total()` gets the same
    // number as in its update.
    TotalCoins().SetValue(total);
    const ParametersUpdate update{total, amount, Type, operation};
    _onMoneyUpdated.CleanNulls(); // screens come and go with their scenes, and most never unsubscribe
    _onMoneyUpdated.Invoke([&](ICurrencyUpdated& subscriber) { subscriber.OnCurrencyUpdated(update); });
}

} // namespace quietus
