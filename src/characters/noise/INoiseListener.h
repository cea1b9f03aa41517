#pragma once

#include "platform/math/Math.h"

namespace quietus {

class PrefabsContainer;
struct NoiseSettings;

// An enemy that hears.
class INoiseListener {
public:
    virtual ~INoiseListener() = default;

    // Called once while the level is set up, and only when noise is in use.
    virtual void CreateNoiseListener(const PrefabsContainer& prefabs, const NoiseSettings& settings) = 0;
    virtual void AddNoise(float noisePower, float noiseDensity, const Vec3& noiseSourcePosition) = 0;
};

} // namespace quietus
