// One choice out of a list that unfolds on a tap.
#pragma once

#include "platform/object/Signal.h"
#include "platform/ui/controls/Control.h"

#include <string>
#include <vector>

namespace quietus {

class Button;
class Text;

class Dropdown final : public Control, public IPointerClickHandler {
public:
    Signal<int> OnValueChanged;

    void Describe(FieldVisitor& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    // Selects the first.
    void SetOptions(std::vector<std::string> options);

    // An index into the options.
    int Value() const { return _value; }
    void SetValue(int index);
    // Empty when there are no options.
    std::string SelectedOption() const;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Unfold();
    void Fold();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<Node> _list;      // inactive while folded
    Ref<Button> _item;    // inactive, in the list: copied for each option
    Ref<Button> _outside; // behind the list: a tap on it folds the list
    std::vector<Ref<Node>> _items;
};

} // namespace quietus
