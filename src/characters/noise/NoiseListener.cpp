/*
 * Passes noise on to a bar and turns the bar's bare signal into one that carries the place of the
 * last noise. Each call checks the bar first, so calls after `Destroy` do nothing.
 */
#include "characters/noise/NoiseListener.h"

#include "characters/noise/NoiseBar.h"
#include "flow/config/PrefabsContainer.h"

namespace quietus {

NoiseListener::NoiseListener(const NoiseSettings& settings, const PrefabsContainer& prefabs, Node& barAnchor)
    : _noiseBar(prefabs.NoiseBarPrefab.Instantiate(barAnchor)) {
    _noiseBar->Init(settings);
    _noiseBar->OnAttentionTriggered.Connect(this, [this] { OnAttentionTriggered.Raise(_lastNoisePosition); });
}

void NoiseListener::Tick(const Vec3& cameraForward) {
    if (_noiseBar) {
        _noiseBar->UpdateBar(cameraForward);
    }
}

void NoiseListener::AddNoise(float power, float density, const Vec3& source) {
    if (_noiseBar) {
        // Stored before `AddFill`, which may raise the attention signal at once; the handler would
        // otherwise send the previous place.
        _lastNoisePosition = source;
        _noiseBar->AddFill(power, density);
    }
}

void NoiseListener::SetMaxAggro() {
    if (_noiseBar) {
        _noiseBar->SetMaxAggro();
    }
}

void NoiseListener::SetRest() {
    if (_noiseBar) {
        _noiseBar->SetRest();
    }
}

void NoiseListener::Destroy() {
    if (const Ref<NoiseBar> bar = std::exchange(_noiseBar, nullptr)) {
        bar->GetNode().Destroy();
    }
}

} // namespace quietus
