#pragma once

#include "playtest/bot/DangerMap.h"

// What the bot knows about the things on the floor that hurt, and those that hide.

namespace quietus {

class AbstractCharacter;

// Bullets, blasts that are on their way, beams and gas. `weight` scales them all.
void MarkHazards(const FloorMap& floor, float weight, DangerMap& danger);

// A toll on the spots under burning beams, so dear that any way round is cheaper.
FloorMap::Field BeamToll(const FloorMap& floor);

// One who is running at the player blows up before any blow can land, and can only be outrun.
bool IsChargingBomber(const AbstractCharacter& enemy);

bool IsDark();

// For each spot, whether someone standing there is hidden.
std::vector<bool> FindCover(const FloorMap& floor);

} // namespace quietus
