#pragma once

namespace quietus {

// Which outline style a character wears.
enum class OutlineUserType { Player = 0, Enemy = 1, Bonus = 2 };

} // namespace quietus
