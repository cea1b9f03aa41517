#pragma once

namespace quietus {

// The economy's shared vocabulary. These numbers are stored in saves and are the ids under which wallets, rewardables,
// boxes, stores and upgradeables are registered, so none of them may change.

// Each value names one wallet. Box values count boxes waiting to be opened; throwable values count the player's stock.
enum class CurrencyType {
    None = -1,
    Money = 0,
    Diamonds = 1,
    Cards = 2,
    BoxSlotSmall = 3,
    BoxSlotBig = 4,
    BoxGreen = 10,
    BoxNinja = 11,
    BoxKing = 12,
    StealthBox = 14,
    ThrowableBomb = 15,
    ThrowableBottle = 16,
    ThrowableToxicGas = 17,
    ThrowableSmoke = 18,
    Likes = 19,
};

enum class RewardableType {
    None = -1,
    Money = 0,
    Diamonds = 1,
    Card = 2,
    BoxSlotSmall = 3,
    BoxSlotBig = 4,
    OftenPieces = 5,
    RarePieces = 6,
    LegendaryPieces = 7,
    BoxGreen = 10,
    BoxNinja = 11,
    BoxKing = 12,
    StealthBox = 14,
    ThrowableBomb = 15,
    ThrowableBottle = 16,
    ThrowableToxicGas = 17,
    ThrowableSmoke = 18,
    ThrowableGeneral = 19, // stands in a reward table for one random throwable
};

enum class BoxType {
    None = -1,
    BoxSlotSmall = 0,
    BoxSlotBig = 1,
    SpinSmall = 2,
    LimitedOffer = 3,
    DiamondBox0 = 4,
    DiamondBox1 = 5,
    DiamondBox2 = 6,
    DiamondBox3 = 7,
    DiamondBox4 = 8,
    DiamondBox5 = 9,
    BoxGreen = 10,
    BoxNinja = 11,
    BoxKing = 12,
    StealthBox = 14,
    EnemyDrop_Default = 15,
};

enum class StoreType { None = -1, Skin = 0 };

// The six skins.
enum class UpgradableType { None = -1, Agent = 0, Sablin = 1, Quickel = 2, Strongman = 3, Mortvane = 4, Assassin = 5 };

} // namespace quietus
