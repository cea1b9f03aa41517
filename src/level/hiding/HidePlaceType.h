#pragma once

namespace quietus {

// What hides a character. The names are part of the analytics vocabulary.
enum class HidePlaceType { None = -1, Grass, Paper, Smoke, Ballons };

} // namespace quietus
