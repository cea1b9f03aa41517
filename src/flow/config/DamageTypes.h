#pragma once

namespace quietus {

// The kinds of damage, which some enemies are immune to.
enum class DamageTypes { Physical = 0, Toxic = 1 };

} // namespace quietus
