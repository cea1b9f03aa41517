#pragma once

#include "platform/math/Math.h"
#include "platform/object/Signal.h"

namespace quietus {

class Node;
class NoiseBar;
class PrefabsContainer;
struct NoiseSettings;

// An enemy's ears: its noise bar, and the memory of where the last noise came from.
class NoiseListener final : public Object {
public:
    // It has heard enough to go and look at that place.
    Signal<const Vec3&> OnAttentionTriggered;

    NoiseListener(const NoiseSettings& settings, const PrefabsContainer& prefabs, Node& barAnchor);

    void Tick(const Vec3& cameraForward);
    void AddNoise(float power, float density, const Vec3& source);
    void SetMaxAggro();
    void SetRest();
    // Takes the bar away; the listener is deaf from then on.
    void Destroy();

private:
    Ref<NoiseBar> _noiseBar;
    Vec3 _lastNoisePosition{0.f};
};

} // namespace quietus
