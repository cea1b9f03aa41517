/*
 * Connects an example's action to a button's click, skipping a null button.
 */
#include "examples/ExampleButton.h"

#include "platform/ui/controls/Button.h"

namespace quietus {

void StartOnClick(const Ref<Button>& button, Callback<> action) {
    if (button) {
        button->OnClick.Connect(std::move(action));
    }
}

} // namespace quietus
