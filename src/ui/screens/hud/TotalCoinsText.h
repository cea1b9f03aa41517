#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "platform/object/Component.h"
#include "platform/time/Tween.h"

namespace quietus {

class Image;
class Text;
class TotalCoinsChangeSpawner;

// Shows the balance of one currency.
class TotalCoinsText : public Component, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    virtual void Init();
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

    // A counter that counts is frozen while rewards are on their way to it. These mean nothing to a plain one.
    bool CanCount() const { return _isCanCount; }
    void SetCanCount(bool value) { _isCanCount = value; }
    virtual void SetAmountWithReduction(int /*reduction*/) {}
    virtual void ReturnCount(int /*totalAmount*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    int Balance() const;
    virtual void ShowBalance();

    Ref<Text> _textTotalCoins;
    Ref<TotalCoinsChangeSpawner> _changeSpawner;
    bool _isCanCount = true;

private:
    CurrencyType _currencyType = CurrencyType::Money;
    Ref<Image> _icon;

    Ref<IMoneyManager> _moneyManager;
};

// A counter that counts up to a new balance within about a second, and shows what was added.
class TotalCoinsCountText final : public TotalCoinsText {
public:
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;
    void SetAmountWithReduction(int reduction) override;
    void ReturnCount(int totalAmount) override;

private:
    static constexpr int kSlowestCount = 500; // units a second

    void OnFrame() override;

    void ShowBalance() override;
    void ShowAmount(int amount);
    void Pop();

    Tween _scaleTween;
    int _targetAmount = 0;
    int _currentCounter = 0;
    int _difference = kSlowestCount; // units a second
};

} // namespace quietus
