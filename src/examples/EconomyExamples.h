#pragma once

#include "economy/EconomyEnums.h"
#include "platform/object/Component.h"

#include <string>

// Small scripts that show how the economy's services are driven. The game does not use them; the scene "Examples" has
// one of each, with a button for each action. A scene may leave any button or read-out out.

namespace quietus {

class BoxInfo;
class BoxSlotGroup;
class Button;
class IMoneyManager;
class Image;
class RewardableSkinPiece;
class Sprite;
class Text;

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

private:
    void OnCreate() override;

    Ref<Button> _claimAllButton;
    Ref<Button> _claimOneByOneButton;
    Ref<Button> _printAllButton;
};

// Unlocking, selecting and upgrading the products of a store.
class StoreExample final : public Component {
public:
    quietus::StoreType StoreType = quietus::StoreType::Skin;
    CurrencyType CardType = CurrencyType::Cards;
    CurrencyType MoneyType = CurrencyType::Money;

    void Describe(FieldVisitor& fields) override;

    void TestSelectProduct() const;

private:
    void OnCreate() override;

    Ref<Button> _selectProductButton;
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
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    CurrencyType _currencyType = CurrencyType::None;
    BoxType _boxType = BoxType::None;
    Ref<Button> _openBoxButton;
    Ref<Button> _addNewBoxButton;
    Ref<Button> _decreaseTimeButton;
    Ref<Text> _readOut; // shows the three fields below

    Ref<IMoneyManager> _wallet;
    Ref<BoxSlotGroup> _group;
    std::string _timer;
    int _totalBoxes = 0;
    bool _boxReadyToOpen = false;
};

class CardExample final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Raises everything that has a level by one.
    void MakeUpgrade() const;

private:
    void OnCreate() override;

    Ref<Button> _upgradeButton;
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
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    RewardableType _type = RewardableType::None;
    Ref<Button> _claimButton;
    Ref<Text> _readOut; // shows the capacity and the product's name
    Ref<Image> _iconView;

    Ref<RewardableSkinPiece> _piece;
    Ref<Sprite> _pieceIcon;
    std::string _productName;
    int _capacity = 0;
};

// The least that a script can be.
class UpgradeExample final : public Component {};

} // namespace quietus
