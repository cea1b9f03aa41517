#pragma once

#include "player/throwables/Cloud.h"

#include <vector>

namespace quietus {

class AbstractCharacter;
class Configs;

// A cloud of smoke. It hides the player and blinds everyone else, for as long as they are in it.
class SmokeComplex final : public Cloud {
public:
    void Init(const Configs& configs);

private:
    void OnDispersed() override;
    void OnCharacterEnter(AbstractCharacter& character);
    void OnCharacterExit(AbstractCharacter& character);

    Ref<const Configs> _configs;
    std::vector<Ref<AbstractCharacter>> _charactersInSmoke;
};

} // namespace quietus
