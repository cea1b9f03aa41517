/*
 * Declares a button that turns a press into a signal carrying its throwable's type. Init must run
 * before any other use, since it supplies the type, the data and the press listener.
 */
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "player/throwables/ThrowableTypes.h"

namespace quietus {

class AbstractThrowableData;
class ButtonWrapper;
class Image;
class Text;

// One kind of throwable on the bar, with its stock.
class ThrowableUIButton final : public Component {
public:
    Signal<ThrowableTypes> OnPressed;
    // None until Init takes it from the data.
    ThrowableTypes Type = ThrowableTypes::None;

    void Describe(FieldVisitor& fields) override;

    void Init(const AbstractThrowableData& tData);
    void SetSelection(bool value);
    void UpdateCount();
    void RaiseOnPressedEvent() { OnPressed.Raise(Type); }

private:
    Ref<ButtonWrapper> _buttonWrapper;
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Text> _counter;

    Ref<const AbstractThrowableData> _data;
};

} // namespace quietus
