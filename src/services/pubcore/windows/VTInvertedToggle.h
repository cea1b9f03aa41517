#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/controls/Toggle.h"

namespace quietus::pubcore {

// A toggle whose graphic shows while it is off.
class VTInvertedToggle final : public Toggle {
    void ShowState() override {
        if (_graphic) {
            _graphic->SetAlpha(IsOn() ? 0.f : 1.f);
        }
    }
};

} // namespace quietus::pubcore
