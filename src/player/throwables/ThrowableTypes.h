#pragma once

namespace quietus {

// What the player can throw. The stock of each is a currency.
enum class ThrowableTypes { None = -1, Bomb = 0, Bottle = 1, Smoke = 2, ToxicGas = 3 };

} // namespace quietus
