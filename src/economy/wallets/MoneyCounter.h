#pragma once

#include "platform/object/Ref.h"

namespace quietus {

class Text;

// A label that counts toward an amount. Its owner calls `UpdateCount` each frame with the amount last shown.
class MoneyCounter {
public:
    MoneyCounter(Ref<Text> text, int totalCoins) : _text(std::move(text)), _totalCoins(totalCoins) {}

    bool IsCounting() const { return _isCounting; }

    // Sets the target, and resumes counting.
    void ReturnCount(int totalAmount);
    // Answers the amount that it shows now.
    int UpdateCount(int current);
    // Shows the target less that much at once, and holds it there.
    void SetAmountWithReduction(int reduction);

private:
    void Show(int amount) const;

    Ref<Text> _text;
    int _totalCoins;
    bool _isCounting = true;
};

} // namespace quietus
