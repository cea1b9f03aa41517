#pragma once

namespace quietus {

// How a body is disposed of for good. The names are part of the analytics vocabulary.
enum class LiquidationType { Balloons, Lift };

} // namespace quietus
