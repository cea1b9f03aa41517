#pragma once

#include "services/pubcore/BaseManager.h"

namespace quietus::pubcore {

// Reports the launch to the social network, if the game has an id there, and holds the game still while it is covered.
class SocialManager final : public BaseManager {
private:
    void OnCreate() override;
};

} // namespace quietus::pubcore
