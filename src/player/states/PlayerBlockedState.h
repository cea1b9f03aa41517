#pragma once

#include "core/states/States.h"

namespace quietus {

// Dead, or in the hands of a cutscene: the player neither moves, turns nor attacks.
class PlayerBlockedState final : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

} // namespace quietus
