#pragma once

#include "platform/math/Shapes.h"
#include "platform/object/Component.h"

namespace quietus::apps {

// The strip behind the banner, in surface pixels.
struct BannerBackground {
    static float BannerPixelSize();
    static Rect BackgroundRect();
};

// The root of the strip's template, which names the part that is sized to the banner.
class BannerStrip final : public Component {
public:
    Ref<Node> strip;

    void Describe(FieldVisitor& fields) override;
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
