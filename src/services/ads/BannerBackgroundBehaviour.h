#pragma once

#include "platform/math/Shapes.h"
#include "platform/object/Component.h"

namespace quietus::apps {

// The strip behind the banner, in surface pixels.
struct BannerBackground {
    static float BannerPixelSize();
    static Rect BackgroundRect();
};

// A plain white strip along the bottom of a portrait screen, drawn while this component is enabled.
class BannerBackgroundBehaviour final : public Component {
public:
    bool UseBackgroundBanner = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> _strip; // made on first use
};

} // namespace quietus::apps
