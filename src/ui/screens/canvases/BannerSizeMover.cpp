/*
 * Shifts its node up by the banner's height and back down once ads are off, remembering the shift
 * already applied so that repeated calls move it no further.
 */
#include "ui/screens/canvases/BannerSizeMover.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/ADSManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"

namespace quietus {
namespace {

constexpr float kFirstLiftDelay = 0.5f; // seconds

} // namespace

void BannerSizeMover::OnStart() {
    _isSwitchedNoBanner = apps::ADSManager::IsNoAds();
    // Without a publisher the height stays 0, and the element never moves.
    if (const auto publisher = pubcore::VTManager::Instance()) {
        _bannerHeight = RectTransform::AreaOf(publisher->adsManager->iBanner->GetNode()).Size().y;
    }
    After(kFirstLiftDelay, [this] { UpdatePosition(); });
}

void BannerSizeMover::OnFrame() {
    if (apps::ADSManager::IsNoAds() != _isSwitchedNoBanner) {
        _isSwitchedNoBanner = !_isSwitchedNoBanner;
        UpdatePosition();
    }
}

// It moves by the change in the offset, and so stays right when its anchor has moved meanwhile.
void BannerSizeMover::UpdatePosition() {
    const Vec3 offset = apps::ADSManager::IsNoAds() ? Vec3(0.f) : kUp * _bannerHeight;
    if (offset != _currentOffset) {
        // With a height of 100, a node at y 50 goes to 150. If something then moves it to 170,
        // switching ads off gives 170 + 0 - 100 = 70, which keeps the outside move of 20.
        GetNode().SetLocalPosition(GetNode().LocalPosition() + offset - std::exchange(_currentOffset, offset));
    }
}

Vec3 BannerSizeMover::GetOffset(bool recalculate) {
    if (recalculate) {
        UpdatePosition();
    }
    return _currentOffset;
}

} // namespace quietus
