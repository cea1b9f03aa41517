#include "platform/audio/AudioListener.h"

#include "platform/ui/ActiveSet.h"

namespace quietus {

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = ActiveSet<AudioListener>::All();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    ActiveSet<AudioListener>::Add(*this);
}

void AudioListener::OnDisable() {
    ActiveSet<AudioListener>::Remove(*this);
}

} // namespace quietus
