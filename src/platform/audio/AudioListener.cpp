#include "platform/audio/AudioListener.h"

#include "platform/object/Statics.h"

namespace quietus {
namespace {

struct EnabledListeners {
    std::vector<Ref<AudioListener>> all;
};

} // namespace

Ref<AudioListener> AudioListener::Current() {
    const auto& listeners = Statics::Get<EnabledListeners>().all;
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    Statics::Get<EnabledListeners>().all.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Statics::Get<EnabledListeners>().all, this);
}

} // namespace quietus
