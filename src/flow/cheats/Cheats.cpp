/*
 * Turns each cheat into a call on a service that is fetched from the container at the moment of
 * use, so no state is kept here. Reviving and winning check for their controller first, while the
 * others dereference what they get and need the service to be there.
 */
#include "flow/cheats/Cheats.h"

#include "core/container/DIContainer.h"
#include "economy/slots/BoxesInterlayer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/ILevelsData.h"
#include "flow/scenes/GameScenes.h"
#include "flow/services/TimescaleManager.h"

namespace quietus::Cheats {

void AddCurrency(CurrencyType type, int amount) {
    DIContainer::AsSingle<CurrencyInterlayer>()->AddCurrency(type, amount, /*withSave=*/true);
}

void AddBox(BoxType type) {
    DIContainer::AsSingle<BoxesInterlayer>()->AddBox(type);
}

void ReduceBoxTimer(BoxType type, int minutes) {
    DIContainer::AsSingle<BoxesInterlayer>()->ReduceTimer(type, minutes);
}

void SwitchGameSpeed() {
    DIContainer::AsSingle<TimescaleManager>()->SwitchCheatGameSpeed();
}

void Revive() {
    if (const Ref<WinLoseController> level = DIContainer::AsSingle<WinLoseController>()) {
        level->Revive();
    }
}

void WinLevel() {
    if (const Ref<WinLoseController> level = DIContainer::AsSingle<WinLoseController>()) {
        level->CallWinWithKillingEveryone();
    }
}

void MoveLevels(int steps) {
    ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    // Progress moves one level per call: -2 runs only the second loop, twice, and 0 runs neither
    // but still reloads.
    for (; steps > 0; --steps) {
        progress.LevelCompleted();
    }
    for (; steps < 0; ++steps) {
        progress.DecreaseLevel();
    }
    GameScenes::ReloadScene(/*async=*/false);
}

void MoveMissions(int steps) {
    // Zero leaves progress alone and only reloads.
    if (steps != 0) {
        DIContainer::AsSingle<ILevelsData>()->ChangeMission(steps);
    }
    GameScenes::ReloadScene(/*async=*/false);
}

} // namespace quietus::Cheats
