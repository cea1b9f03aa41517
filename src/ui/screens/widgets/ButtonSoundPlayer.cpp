/*
 * Plays the configured sound whenever the button on the same node is clicked. OnCreate finds the
 * button and the audio manager once and keeps both; without a sound ID or a manager, a click is
 * silent.
 */
#include "ui/screens/widgets/ButtonSoundPlayer.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/ui/controls/Button.h"

namespace quietus {

void ButtonSoundPlayer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _soundID);
    fields.Needs<Button>();
    // An empty ID is accepted as no sound; any other is checked by MissingSound.
    fields.NeedsThat(
        [this](const Node& own) { return _soundID.empty() ? std::nullopt : MissingSound(own, "soundID", _soundID); });
}

void ButtonSoundPlayer::OnCreate() {
    _button = GetComponent<Button>();
    _button->OnClick.Connect(this, &ButtonSoundPlayer::ButtonClicked);
    _audioManager = DIContainer::AsSingle<IAudioManager>();
}

void ButtonSoundPlayer::ButtonClicked() {
    if (!_soundID.empty() && _audioManager) {
        _audioManager->PlaySound(_soundID);
    }
}

} // namespace quietus
