#pragma once

#include "economy/EconomyEnums.h"
#include "platform/object/Component.h"

#include <string>

// Small scripts that show how the economy's services are driven. The game does not use them; the scene "Examples" has
// one of each.

namespace quietus {

class BoxInfo;
class BoxSlotGroup;
class IMoneyManager;
class RewardableSkinPiece;
class Sprite;

// Drawing a box's rewards, and claiming them.
class BoxExample final : public Component {
public:
    Ref<quietus::BoxInfo> BoxInfo;
    BoxType Type = BoxType::None;

    void Describe(FieldVisitor& fields) override;

    void ClaimAll() const;
    void ClaimOneByOne() const;
    // Draws from a box of its own, and claims nothing.
    void PrintAll() const;
};

// Unlocking, selecting and upgrading the products of a store.
class StoreExample final : public Component {
public:
    quietus::StoreType StoreType = quietus::StoreType::Skin;
    CurrencyType CardType = CurrencyType::Cards;
    CurrencyType MoneyType = CurrencyType::Money;

    void Describe(FieldVisitor& fields) override;

    void TestSelectProduct() const;
};

// A timed slot: the boxes that wait in it are the balance of a wallet.
class BoxSlotExample final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Throws when the box is not ready.
    void OpenBox() const;
    void AddNewBox() const;
    void DecreaseTime() const;

    bool BoxReadyToOpen() const { return _boxReadyToOpen; }
    int TotalBoxes() const { return _totalBoxes; }
    const std::string& Timer() const { return _timer; }

private:
    void OnStart() override;
    void OnFrame() override;

    CurrencyType _currencyType = CurrencyType::None;
    BoxType _boxType = BoxType::None;

    Ref<IMoneyManager> _wallet;
    Ref<BoxSlotGroup> _group;
    std::string _timer;
    int _totalBoxes = 0;
    bool _boxReadyToOpen = false;
};

class CardExample final : public Component {
public:
    // Raises everything that has a level by one.
    void MakeUpgrade() const;
};

// Pieces toward whichever skin a rewardable is feeding.
class RewardablePieceExample final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Claim() const;

    int Capacity() const { return _capacity; }
    const Ref<Sprite>& PieceIcon() const { return _pieceIcon; }
    const std::string& ProductName() const { return _productName; }

private:
    void OnStart() override;
    void OnFrame() override;

    RewardableType _type = RewardableType::None;

    Ref<RewardableSkinPiece> _piece;
    Ref<Sprite> _pieceIcon;
    std::string _productName;
    int _capacity = 0;
};

// The least that a script can be.
class UpgradeExample final : public Component {};

} // namespace quietus
