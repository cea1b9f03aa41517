#pragma once

#include "economy/EconomyEnums.h"

// What the keys, the console and the options sheet have in common. Whatever needs a level does nothing in the menu.
namespace quietus::Cheats {

void AddCurrency(CurrencyType type, int amount);
void AddBox(BoxType type);
void ReduceBoxTimer(BoxType type, int minutes);
void SwitchGameSpeed();

void Revive();
void WinLevel();

// Each of these reloads the scene.
void MoveLevels(int steps);
void MoveMissions(int steps);

} // namespace quietus::Cheats
