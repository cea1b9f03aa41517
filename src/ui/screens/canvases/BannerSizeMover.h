#pragma once

#include "platform/object/Component.h"

namespace quietus {

// Lifts an element by the banner's height, unless the player has no ads.
class BannerSizeMover final : public Component {
public:
    void UpdatePosition();
    // In canvas units.
    Vec3 GetOffset(bool recalculate);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 _currentOffset{0.f};
    float _bannerHeight = 0.f;
    bool _isSwitchedNoBanner = false;
};

} // namespace quietus
