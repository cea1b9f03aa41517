#pragma once

namespace quietus {

// A screen or popup, as its canvas sees it. `direction` is +1 or -1, and matters only with `horizontalSwitch`.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual bool IsVisible() const = 0;
    virtual void Show(bool horizontalSwitch = false, int direction = 0) = 0;
    virtual void Hide(bool horizontalSwitch = false, int direction = 0) = 0;
};

} // namespace quietus
