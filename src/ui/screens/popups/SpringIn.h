#pragma once

#include "platform/object/Component.h"

namespace quietus {

// Springs its node up to full size whenever it is activated, also while the game is paused.
class SpringIn final : public Component {
private:
    void OnEnable() override;
};

} // namespace quietus
