#pragma once

#include "platform/object/Component.h"

namespace quietus {

// The ears, usually on the camera. The one enabled last hears; while there is none, every sound plays flat.
class AudioListener final : public Component {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quietus
