#pragma once

#include "core/container/DIContainer.h"
#include "core/container/IDependency.h"
#include "platform/object/Signal.h"

namespace quietus {

// The relay between the drag button and the player, so that neither knows the other. There is one for each level.
class UIEventsCatcher final : public Object, public IDependency {
public:
    // Raised for every call, also when nothing changes.
    Signal<bool> OnDragButtonChangeVisible;
    Signal<> OnDragButtonPressed;

    void Inject() override { DIContainer::Register<UIEventsCatcher>(this); }

    void ChangeDragButtonVisible(bool isVisible) const { OnDragButtonChangeVisible.Raise(isVisible); }
    void DragEnemyPress() const { OnDragButtonPressed.Raise(); }
};

} // namespace quietus
