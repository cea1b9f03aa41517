#pragma once

#include "platform/object/Callback.h"

namespace quietus {

struct CurtainTriggerDescriptor {
    bool IsActive = false; // true covers the screen
    bool Instantly = true;
    bool IsImageCurtain = false;       // the closing iris, not the plain fade
    quietus::Callback<> Callback = {}; // at the end of a fade; never for an instant change
    bool DirectSetRaycastBlock = true; // whether touches are blocked to begin with
};

// The overlay that hides scene changes. A new fade stops the one under way, whose callback is then lost.
class ICurtain {
public:
    virtual ~ICurtain() = default;
    virtual void TriggerCurtain(CurtainTriggerDescriptor descriptor) = 0;
    // Whether it is falling or down, as the last request asked, and not lifting or gone.
    virtual bool IsCovering() const = 0;

    // The usual request: closes the iris, then calls back.
    void Cover(Callback<> whenCovered) {
        TriggerCurtain(
            {.IsActive = true, .Instantly = false, .IsImageCurtain = true, .Callback = std::move(whenCovered)});
    }
};

} // namespace quietus
