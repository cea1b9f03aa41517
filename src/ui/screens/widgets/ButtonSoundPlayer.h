// Plays a sound of its own on every click of the button on its node.
#pragma once

#include "platform/object/Component.h"

#include <string>

namespace quietus {

class Button;
class IAudioManager;

class ButtonSoundPlayer final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void ButtonClicked();

private:
    void OnCreate() override;

    std::string _soundID;
    Ref<Button> _button;
    Ref<IAudioManager> _audioManager;
};

} // namespace quietus
