#pragma once

namespace quietus {

// The abilities offered before a level. Their names are part of the keys under which owned ones are stored.
enum class AbilityType {
    None = -1,
    HealWeak = 0,
    Armor = 1,
    Revive = 2,
    Invisibility = 3,
    EnemyDisguise = 4,
    CarryingEnemiesOnBack = 5,
    AutomaticBalloonsLiquidation = 6,
    Speedup = 7,
    HealStrong = 8,
    GrassHide = 9,
    NoNoise = 10,
};

enum class ActivationType {
    Instant = 0,      // applied once, when taken
    ToEndOfCycle = 1, // owned until a mission's first level is played again
};

} // namespace quietus
