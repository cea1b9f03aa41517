#pragma once

namespace quietus {

// The setting of a run of missions; it picks their materials and fog.
enum class EnvironmentType { Party = 0, Rich = 1, Construction = 2 };

} // namespace quietus
