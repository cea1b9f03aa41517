/*
 * Gathers the buttons under its node, wires them to the virtual ActivateTrap and ticks them. A
 * subclass that overrides Tick has to call this one too, or its buttons never re-arm.
 */
#include "level/hazards/traps/BaseTrap.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "level/hazards/traps/TrapButton.h"

namespace quietus {

void BaseTrap::Init(const Configs& configs) {
    _config = configs;
    _buttons = GetComponentsInChildren<TrapButton>();
    for (const Ref<TrapButton>& button : _buttons) {
        button->Init(configs.TrapSettings.GasTrapDamageTimer);
        button->OnButtonTriggered.Connect(this, &BaseTrap::ActivateTrap);
    }
    // Comes last, so a subclass can already read _config here.
    LocalInit();
}

void BaseTrap::ActivateTrap() {
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("ButtonSwitcher");
}

void BaseTrap::Tick() {
    std::ranges::for_each(_buttons, &TrapButton::Tick);
}

} // namespace quietus
