/*
 * Keeps a text in step with one currency's balance, listening to the wallets only while enabled.
 * The plain text writes a new total at once. The counting one stores it as a target, which OnFrame
 * approaches unless counting is frozen; SetAmountWithReduction freezes it and ReturnCount sets it
 * going again.
 */
#include "ui/screens/hud/TotalCoinsText.h"

#include "core/container/DIContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "economy/wallets/ShortCount.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/hud/TotalCoinsChangeSpawner.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kCounterPopScale = 1.3f;
constexpr float kCounterPopSeconds = 0.3f;

} // namespace

void TotalCoinsText::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _textTotalCoins, _currencyType, _icon, _changeSpawner, _isCanCount);
    fields.MustName(_currencyType);
    fields.MayBeEmpty(_icon);
    fields.MayBeEmpty(_changeSpawner);
}

void TotalCoinsText::Init() {
    _moneyManager = DIContainer::AsSingle<CurrencyInterlayer>()->GetMoneyManagerByCurrencyType(_currencyType);
    ShowBalance();
    if (_icon) {
        _icon->SetSprite(_moneyManager->Icon());
    }
    if (_changeSpawner) {
        _changeSpawner->Init(_moneyManager->Icon());
    }
}

void TotalCoinsText::OnEnable() {
    DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this, _currencyType);
    // A frozen counter is left alone, since refreshing it would show rewards that are still on
    // their way.
    if (_isCanCount) {
        ShowBalance(); // it heard of no change while it was hidden
    }
}

void TotalCoinsText::OnDisable() {
    // The wallets may already be gone when the text is disabled, so the lookup is tested here.
    if (const auto wallets = DIContainer::AsSingle<CurrencyInterlayer>()) {
        wallets->UnsubscribeOnUpdated(this, _currencyType);
    }
}

int TotalCoinsText::Balance() const {
    return DIContainer::AsSingle<CurrencyInterlayer>()->GetCurrencyAmount(_currencyType);
}

void TotalCoinsText::ShowBalance() {
    _textTotalCoins->SetText(ShortCount(Balance()));
}

void TotalCoinsText::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    _textTotalCoins->SetText(std::to_string(parameters.total));
}

void TotalCoinsCountText::ShowBalance() {
    // Target and shown amount are made equal, which leaves OnFrame nothing to count.
    _targetAmount = Balance();
    ShowAmount(_targetAmount);
}

void TotalCoinsCountText::ShowAmount(int amount) {
    _currentCounter = amount;
    _textTotalCoins->SetText(ShortCount(amount));
}

void TotalCoinsCountText::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    _targetAmount = parameters.total;
    // The gap serves as the speed, so it closes in about a second: from 100 to 2100 at 2000 a
    // second. Small gaps use the floor, so 100 to 200 takes 0.2 seconds.
    _difference = std::max(_targetAmount - _currentCounter, kSlowestCount);
    // A drop, such as a purchase, is shown at once, even while the counter is frozen.
    if (_targetAmount < _currentCounter) {
        ShowAmount(_targetAmount);
    }
    if (_isCanCount) {
        Pop();
    }
    if (_changeSpawner && parameters.operation == OperationType::Add) {
        _changeSpawner->SpawnChange(parameters.amount);
    }
}

void TotalCoinsCountText::SetAmountWithReduction(int reduction) {
    // With a balance of 300 and a reduction of 50 the target is 250, but the shown number holds
    // still until counting is allowed again.
    _targetAmount = Balance() - reduction;
    SetCanCount(false);
}

void TotalCoinsCountText::ReturnCount(int totalAmount) {
    SetCanCount(true);
    _targetAmount = totalAmount;
    if (_targetAmount != _currentCounter) {
        Pop();
    }
}

void TotalCoinsCountText::OnFrame() {
    if (_isCanCount && _currentCounter != _targetAmount) {
        // Rounding up keeps the counter moving in very short frames: 500 a second over 0.001
        // seconds is 0.5, which becomes 1 and not 0. The clamp below stops it from overshooting
        // the target in either direction.
        const int step = static_cast<int>(std::ceil(static_cast<float>(_difference) * Time::DeltaTime()));
        ShowAmount(_currentCounter + std::clamp(_targetAmount - _currentCounter, -step, step));
    }
}

void TotalCoinsCountText::Pop() {
    // A pop that is still running is ended first, so that two tweens don't fight over the scale.
    _scaleTween.Kill();
    _textTotalCoins->GetNode().SetLocalScale(kCounterPopScale);
    _scaleTween = Tweens::Scale(_textTotalCoins->GetNode(), 1.f, kCounterPopSeconds);
}

} // namespace quietus
