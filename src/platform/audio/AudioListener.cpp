/*
 * Enabling and disabling keep a shared list of listeners up to date, and the last in it is the
 * current one.
 */
#include "platform/audio/AudioListener.h"

#include "platform/render/frame/Enabled.h"

namespace quietus {

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = Enabled<AudioListener>::All();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    Enabled<AudioListener>::Add(*this);
}

void AudioListener::OnDisable() {
    Enabled<AudioListener>::Remove(*this);
}

} // namespace quietus
