/*
 * Edits a string from the keyboard while focused and mirrors it in a label. Each frame `OnFrame`
 * builds the new text, passes it through `SetText`, then decides whether focus ends and whether to
 * submit. Change listeners therefore hear of the final text before submit listeners do.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/Utf8.h"

namespace quietus {
namespace {

constexpr std::string_view kCaret = "|";
constexpr std::size_t kMaxTypedBytes = 256;

} // namespace

void InputField::Describe(FieldVisitor& fields) {
    Control::Describe(fields);
    DESCRIBE(fields, _text, _label, _placeholder);
    fields.MayBeEmpty(_placeholder);
}

void InputField::SetText(std::string text) {
    if (text != _text) {
        // Copied, not moved, because listeners get the local string. One that calls `SetText` in
        // turn does not alter what the others receive.
        _text = text;
        ShowText();
        OnValueChanged.Raise(text);
    }
}

void InputField::SetFocused(bool focused) {
    // Acting only on a change matters when an unfocused field is disabled: it must not end the
    // text entry of another field.
    if (std::exchange(_isFocused, focused) != focused) {
        Input::SetTextEntry(focused);
        ShowText();
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    // A tap on a field that does not respond also takes focus away.
    SetFocused(Responds());
}

void InputField::OnFrame() {
    if (!_isFocused) {
        return;
    }
    std::string text = _text;
    // The limit decides whether typing is accepted, and a frame's input is then added whole, so no
    // character is cut. From 255 bytes, a four-byte emoji gives 259.
    if (text.size() < kMaxTypedBytes) {
        text += Input::TypedText();
    }
    if (Input::KeyRepeated(Key::Backspace)) {
        utf8::RemoveLast(text);
    }
    SetText(text);

    const bool submitted = Input::KeyPressed(Key::Enter);
    const bool touchedElsewhere =
        Input::PointerPressed() && !RectTransform::Covers(GetNode(), Input::PointerPosition());
    // Focus ends before `OnSubmit`, so a listener may focus the field again for another line.
    if (submitted || touchedElsewhere || Input::KeyPressed(Key::Escape)) {
        SetFocused(false);
    }
    if (submitted) {
        OnSubmit.Raise(text);
    }
}

void InputField::ShowText() {
    // The caret is added to the label alone and does not enter `_text`.
    _label->SetText(_isFocused ? _text + std::string(kCaret) : _text);
    if (_placeholder) {
        _placeholder->SetActive(_text.empty() && !_isFocused);
    }
}

} // namespace quietus
