/*
 * One endless routine, started by the constructor, flashes the buttons while the flag is up.
 * SetPinging only stores values, which the routine reads when it next comes to them.
 */
#include "characters/enemies/bomber/ButtonsPinger.h"

#include "platform/render/Renderer.h"

namespace quietus {

namespace {

constexpr float kButtonFlashTime = 0.1f; // seconds

} // namespace

ButtonsPinger::ButtonsPinger(Buttons buttons, Ref<Material> onMaterial, Ref<Material> offMaterial,
                             Component& routineRunner)
    : _buttons(std::move(buttons)), _onMaterial(std::move(onMaterial)), _offMaterial(std::move(offMaterial)) {
    // The routine goes on using this object's fields, so the pinger must stay in place while it
    // runs.
    routineRunner.StartRoutine(Ping());
}

void ButtonsPinger::SetPinging(bool value, float intensity) {
    _isPinging = value;
    _intensity = intensity;
}

Routine ButtonsPinger::Ping() {
    while (true) {
        AWAIT(Until{[this] { return _isPinging; }});
        // Read afresh on each round: 0.8 makes a cycle of about 0.9 s.
        AWAIT(Seconds{_intensity});
        Paint(_onMaterial);
        AWAIT(Seconds{kButtonFlashTime});
        Paint(_offMaterial);
    }
}

void ButtonsPinger::Paint(const Ref<Material>& material) const {
    for (const Ref<Renderer>& button : _buttons) {
        button->SetMaterial(material);
    }
}

} // namespace quietus
