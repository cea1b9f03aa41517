#pragma once

namespace quietus {

// How an enemy's projectile flies.
enum class ProjectileTypes { Straight = 0, Throw = 1 };

} // namespace quietus
