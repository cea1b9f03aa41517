#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

#include <string>

// One kind of box in the home screen's row: empty, waiting for its timer, or ready to open.
namespace quietus {

class BoxSlotGroup;
class ButtonWrapper;
class IdleMotion;
class Image;
class Sprite;
class Text;

class BoxSlot final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Ref<Sprite>& icon, const Ref<BoxSlotGroup>& group);
    bool IsReady() const;
    void UpdateButtons();
    void UpdateBoxSlotAmount(int amount);
    void UpdateBoxSlotTimer(std::string text);
    // Opens a ready box at once, and otherwise the popup about it.
    void OpenBoxInfo();

private:
    void OnCreate() override;

    Ref<Image> _icon;
    Color _deactivatedColor;
    Ref<Node> _boxesAmountPanel;
    Ref<Text> _boxesAmountText;
    Ref<Node> _timerPanel;
    Ref<Text> _timer;
    Ref<Image> _fillSlider;
    Ref<Node> _emptySlider;
    Ref<Node> _readyBackground;
    Ref<Node> _glowEffect;
    Ref<IdleMotion> _boxAnimation;
    Ref<ButtonWrapper> _buttonBoxInfo;

    Ref<BoxSlotGroup> _data;
};

} // namespace quietus
