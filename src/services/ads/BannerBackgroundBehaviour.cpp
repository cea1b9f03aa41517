/*
 * Sizes the strip behind the banner from the surface width and shows or hides it along with its
 * component. The strip is instantiated the first time it is needed, then only switched on and off,
 * so its size is computed once.
 */
#include "services/ads/BannerBackgroundBehaviour.h"

#include "platform/content/Describe.h"
#include "platform/content/Template.h"
#include "platform/device/Surface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace quietus::apps {
namespace {

// In a phone's density-independent pixels, of which there are 160 to an inch.
constexpr float kBannerStripHeight = 52.f;
constexpr float kPhoneWidth = 360.f;

} // namespace

// The height grows with the width alone: a surface 1080 pixels wide gives 1080 * 52 / 360 = 156
// pixels.
float BannerBackground::BannerPixelSize() {
    return Surface::Size().x * kBannerStripHeight / kPhoneWidth;
}

Rect BannerBackground::BackgroundRect() {
    return {Vec2(0.f), Vec2(Surface::Size().x, BannerPixelSize())};
}

void BannerStrip::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, strip);
}

void BannerBackgroundBehaviour::OnEnable() {
    // The switch is read only here, so it must be set before the component is enabled. A square
    // surface counts as portrait.
    if (!UseBackgroundBanner || Surface::Width() > Surface::Height()) {
        return;
    }
    if (!_strip) {
        _strip = Template<BannerStrip>("services/BannerBackground").Instantiate(GetNode())->strip;
        // The rectangle is in surface pixels and the transform in canvas units: 156 pixels at a
        // scale factor of 2 become 78.
        RectTransform::Of(*_strip).SetSize(BannerBackground::BackgroundRect().Size() / Canvas::ScaleFactor());
    }
    _strip->SetActive(true);
}

void BannerBackgroundBehaviour::OnDisable() {
    // There is no strip yet if each earlier enable returned early.
    if (_strip) {
        _strip->SetActive(false);
    }
}

} // namespace quietus::apps
