#pragma once

namespace quietus {

// What made a noise. Each has its entry in `NoiseSettings::NoisePowers`.
enum class NoiseProducerType { EnemyDeathByPlayerHit = 0, DestructableObject = 1, Bottle = 2, Explosion = 3 };

} // namespace quietus
