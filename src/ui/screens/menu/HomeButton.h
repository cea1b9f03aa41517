#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class Image;
class RectTransform;
class Sprite;

enum class ButtonType { None = 0, Shop = 1, Skins = 2, Home = 3, Missions = 4, GlobalMap = 5 };

// One tab of the menu's bar. It eases toward the place and size that `ButtonsLayout` gives it.
class HomeButton final : public Component {
public:
    Signal<ButtonType, HomeButton&> OnButtonPressed;

    bool IsEnable = false; // this is the active tab
    bool IsUnlocked = false;
    int ID = 0; // its position in the bar

    void Describe(FieldVisitor& fields) override;

    void Init(int id);
    void Tick();

    void SetWidth(float width);
    void SetUnlocked(bool isUnlocked);
    void SetTargetPos(float x) { _targetPos = {x, _defaultYPos}; }
    void SetTargetSize(Vec2 size) { _targetSize = size; }
    void SetIconSize(float size) { _targetIconSize = size; }
    void SetEnabled(bool isActiveTab) { IsEnable = isActiveTab; }
    void SetActiveAttentionPing(bool value);
    float GetButtonDefaultWidth() const { return _buttonDefaultWidth; }
    float GetButtonDefaultHeight() const { return _buttonDefaultHeight; }

    // Does nothing on the active tab.
    void RaiseButtonPressedEvent();
    void ForceTriggerPress() { OnButtonPressed.Raise(_buttonType, *this); }

private:
    void TickIconBackground(float t);

    Ref<Sprite> _blockedSprite;
    Ref<Sprite> _defaultSprite;
    Ref<Node> _hintPing;
    Ref<Node> _iconBG;
    Ref<Image> _iconImage;
    Ref<RectTransform> _rect;
    ButtonType _buttonType = ButtonType::None;
    Vec2 _targetPos{0.f};
    Vec2 _targetSize{0.f};
    float _buttonDefaultWidth = 0.f;
    float _buttonDefaultHeight = 0.f;
    float _targetIconSize = 1.f;
    float _defaultYPos = 0.f;
    bool _isInited = false;
};

} // namespace quietus
