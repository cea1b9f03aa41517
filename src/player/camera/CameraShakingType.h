#pragma once

namespace quietus {

// Why the camera shakes. Each has its preset in `CameraShakingPresetsContainer`.
enum class CameraShakingType { None = 0, PlayerMeleeAttack = 1, PlayerLaserAttacked = 2, PlayerAttacked = 3 };

} // namespace quietus
