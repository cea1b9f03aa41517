#pragma once

#include "platform/object/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace quietus {

// A page of buttons for developers, which F1 opens and closes.
class OptionsSheet final : public Component {
public:
    void Add(std::string name, Callback<> action);
    // Starts a new group of buttons.
    void AddSpace();

    // Does what the button of that name does; false when there is none.
    bool Press(std::string_view name) const;

private:
    struct Option {
        std::string name;
        Callback<> action;
    };

    void OnFrame() override;
    void Draw() const;

    std::vector<std::vector<Option>> _groups{1};
    bool _isOpen = false;
};

} // namespace quietus
