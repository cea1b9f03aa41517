// One line of text that the player types. A tap gives it the keyboard; Enter, Escape or a tap elsewhere takes it away.
#pragma once

#include "platform/object/Signal.h"
#include "platform/ui/controls/Control.h"

#include <string>

namespace quietus {

class Text;

class InputField final : public Control, public IPointerClickHandler {
public:
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnSubmit;

    void Describe(FieldVisitor& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // What shows the typed text.
    Text& Label() const { return *_label; }

    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool focused);

private:
    void OnCreate() override { ShowText(); }
    void OnFrame() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerClick(const PointerEvent& event) override;

    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<Node> _placeholder;
    bool _isFocused = false;
};

} // namespace quietus
