/*
 * Keeps a chosen index and shows its option in the caption. Unfolding copies the template button
 * once for each option, and folding destroys those copies, so rows exist only while the list is
 * open. Choosing a row and calling `SetValue` take the same path, which raises the signal when the
 * index changes.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/content/Describe.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

namespace quietus {

void Dropdown::Describe(FieldVisitor& fields) {
    Control::Describe(fields);
    DESCRIBE(fields, _options, _value, _caption, _list, _item, _outside);
    fields.Needs<Text>(_item, Below{}); // the option's caption
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows hold indices into the old options, so they must go before the list is replaced.
    Fold();
    _options = std::move(options);
    // Set directly, without the signal. The caption is rewritten even when the index was 0
    // already, since its text may differ.
    _value = 0;
    _caption->SetText(SelectedOption());
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2. With none, the inner maximum turns -1 into 0, which keeps
    // the bounds of the clamp in order.
    index = std::clamp(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (std::exchange(_value, index) != index) {
        _caption->SetText(SelectedOption());
        OnValueChanged.Raise(index);
    }
}

std::string Dropdown::SelectedOption() const {
    return _value >= 0 && _value < std::ssize(_options) ? _options[_value] : std::string();
}

void Dropdown::OnCreate() {
    _caption->SetText(SelectedOption());
    _outside->OnClick.Connect(this, &Dropdown::Fold);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Unfolding twice would add a second set of rows, so an open list ignores the tap.
    if (Responds() && !_list->IsActive()) {
        Unfold();
    }
}

void Dropdown::Unfold() {
    for (int i = 0; i < std::ssize(_options); ++i) {
        const Ref<Node> item = _items.emplace_back(Templates::Clone(_item->GetNode(), _item->GetNode().Parent()));
        item->SetName(_options[i]);
        // The template is inactive, so its copy has to be switched on.
        item->SetActive(true);
        item->GetComponentInChildren<Text>()->SetText(_options[i]);
        item->GetComponent<Button>()->OnClick.Connect(this, [this, i] {
            Fold();
            SetValue(i);
        });
    }
    _list->SetActive(true);
}

void Dropdown::Fold() {
    _list->SetActive(false);
    // Emptying the list first means a second call finds no rows to destroy.
    for (const Ref<Node>& item : std::exchange(_items, {})) {
        item->DestroyNow();
    }
}

} // namespace quietus
