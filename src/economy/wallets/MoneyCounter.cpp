/*
 * Moves a displayed number toward a target, a share of the remaining distance each frame. The
 * caller keeps the current number and passes it back in.
 */
#include "economy/wallets/MoneyCounter.h"

#include "economy/wallets/Normalization.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace quietus {
namespace {

constexpr float kCountingRate = 5.f; // of the remaining way, per second

} // namespace

void MoneyCounter::ReturnCount(int totalAmount) {
    _totalCoins = totalAmount;
    _isCounting = true;
}

int MoneyCounter::UpdateCount(int current) {
    if (!_isCounting || current == _totalCoins) {
        return current;
    }
    // A frame of 0.1 s covers half of the way, so 100 heading for 200 shows 150.
    const int shown = TruncateToInt(Lerp<double>(current, _totalCoins, kCountingRate * Time::DeltaTime()));
    Show(shown);
    return shown;
}

void MoneyCounter::SetAmountWithReduction(int reduction) {
    _text->StopAllRoutines();
    _totalCoins -= reduction;
    // From here `UpdateCount` hands back its argument and draws nothing, until `ReturnCount`
    // resumes counting.
    _isCounting = false;
    Show(_totalCoins);
}

void MoneyCounter::Show(int amount) const {
    _text->SetText(Normalization::NormalizeScore(static_cast<float>(amount), "0.0"));
}

} // namespace quietus
