#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Canvas;
class Image;

// The icon of a button that needs a rewarded video: a spinner until one is ready.
class RewardsWaiter final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void UpdateVisual();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void ShowAvailable(bool isAvailable);

    Ref<Image> _loadingImage;
    Ref<Image> _adsImage;
    Ref<Canvas> _parentCanvas;
    bool _isRewardVideoAvailable = false;
    double _waiterTime = 0.0;  // the game time of the next check
    float _currentDelay = 0.f; // seconds added to the interval, so that waiters do not all ask in one frame
    bool _isCanvasEnable = false;
};

} // namespace quietus
