#pragma once

#include "platform/object/Component.h"

#include <array>

namespace quietus {

class Material;
class Renderer;

// Flashes the buttons of a bomber's vest.
class ButtonsPinger final : public Object {
public:
    using Buttons = std::array<Ref<Renderer>, 2>;

    ButtonsPinger(Buttons buttons, Ref<Material> onMaterial, Ref<Material> offMaterial, Component& routineRunner);

    // The intensity is the seconds from one flash to the next.
    void SetPinging(bool value, float intensity);

private:
    Routine Ping();
    void Paint(const Ref<Material>& material) const;

    Buttons _buttons;
    Ref<Material> _onMaterial;
    Ref<Material> _offMaterial;
    float _intensity = 0.f;
    bool _isPinging = false;
};

} // namespace quietus
