#pragma once

namespace quietus {

class Product;

// Where a skin stands on the way to its unlock or its next upgrade, by the balances at the moment this is made.
struct SkinProgress {
    explicit SkinProgress(const Product& product);

    bool EnoughCards() const { return currentCards >= requireCards; }
    bool EnoughMoney() const { return money >= price; }
    bool EnoughPuzzles() const { return currentPuzzles >= requirePuzzles; }
    bool HasNextLevel() const { return !isLocked && !isAtMaximum; }
    bool CanUnlock() const { return isLocked && EnoughPuzzles(); }

    bool isLocked = false;
    bool isAtMaximum = false;
    int shownLevel = 1; // the player counts levels from 1
    int currentCards = 0;
    int requireCards = 0;
    int money = 0;
    int price = 0;
    int currentPuzzles = 0;
    int requirePuzzles = 0;
};

} // namespace quietus
