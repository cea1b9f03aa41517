#pragma once

#include "platform/input/Input.h"
#include "platform/object/Component.h"

namespace quietus {

// A screen of the ad service, which covers the game. Its backdrop keeps touches from what lies under it, and this keeps
// the keys from it.
class HouseScreen : public Component {
    void OnEnable() final { Input::SetKeysBlocked(true); }
    void OnDisable() final { Input::SetKeysBlocked(false); }
};

} // namespace quietus
