/*
 * Moves the shown number towards the sum collected, and once they match, waits out the delay and
 * fades. Each pickup restarts the wait and restores full opacity, so money that arrives during a
 * fade adds to the same sum.
 */
#include "player/overhead/AboveMoneyCounter.h"

#include "economy/wallets/ShortCount.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace quietus {

void AboveMoneyCounter::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _canvasGroup, _view, _text, _fillSpeed, _disappearDelay, _disappearDuration);
}

void AboveMoneyCounter::AddMoney(int amount) {
    _currentDisappearDelay = 0.f;
    _totalCollectedMoney += amount;
    _currentMoneyAmount += static_cast<float>(amount);
    _canvasGroup->SetAlpha(1.f);
    SetActive(true);
}

void AboveMoneyCounter::SetActive(bool value) {
    OnVisibleSwitched.Raise(value);
    GetNode().SetActive(value);
}

void AboveMoneyCounter::OnFrame() {
    // An exact comparison works because MoveTowards stops on the target itself instead of passing
    // it.
    if (_currentCounter != _currentMoneyAmount) {
        _currentCounter = MoveTowards(_currentCounter, _currentMoneyAmount, _fillSpeed * Time::DeltaTime());
        _text->SetText("+" + ShortCount(TruncateToInt(_currentCounter)));
        return;
    }
    _currentDisappearDelay += Time::DeltaTime();
    if (_currentDisappearDelay >= _disappearDelay) {
        FadeAway();
    }
}

void AboveMoneyCounter::FadeAway() {
    _canvasGroup->SetAlpha(MoveTowards(_canvasGroup->Alpha(), 0.f, Time::DeltaTime() / _disappearDuration));
    if (_canvasGroup->Alpha() <= 0.f) {
        // The next pickup then counts from zero; the level's total is left alone.
        _currentMoneyAmount = 0.f;
        _currentCounter = 0.f;
        SetActive(false);
    }
}

} // namespace quietus
