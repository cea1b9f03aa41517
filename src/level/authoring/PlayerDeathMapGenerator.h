#pragma once

#include "platform/object/Component.h"

namespace quietus {

// A mark that authors can put on a level. It has no effect in play.
class PlayerDeathMapGenerator final : public Component {};

} // namespace quietus
