#pragma once

#include "platform/object/Component.h"

// One mission's card in the stack of contracts.
namespace quietus {

class CanvasGroup;
class Image;
class Sprite;
class Text;

class ContractElement final : public Component {
public:
    Ref<Image> Background;
    Ref<Text> Mission;
    Ref<Text> MoneyAmount;
    Ref<Image> Icon;
    Ref<quietus::CanvasGroup> CanvasGroup;

    void Describe(FieldVisitor& fields) override;

    void SetValues(const Ref<Sprite>& sprite, int currentMission, int moneyAmount);
    // Takes that much, 0 to 1, off the background's red, green and blue. Calls add up.
    void SetBlackness(float percentage);
    void SetAlpha(float alpha);
};

} // namespace quietus
