#pragma once

#include "player/throwables/Cloud.h"

namespace quietus {

class AbstractCharacter;

// A cloud of toxic gas. It hurts whoever comes into it, once for each time, until it has thinned out.
class GasComplex final : public Cloud {
public:
    void Init(float damage);

private:
    void OnCharacterEnter(AbstractCharacter& character);

    float _damage = 0.f;
};

} // namespace quietus
