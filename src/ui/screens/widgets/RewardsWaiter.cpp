/*
 * Switches a rewarded-ad button between its ad icon and a loading image as a video becomes
 * available or not. Each waiter polls the ads manager at its own interval, and checks at once when
 * its parent canvas is switched on or off. The images change only when the answer differs from the
 * last one shown.
 */
#include "ui/screens/widgets/RewardsWaiter.h"

#include "platform/content/Describe.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/ads/ADSManager.h"

namespace quietus {
namespace {

constexpr float kCheckInterval = 1.f; // seconds
constexpr float kStaggerStep = 0.1f;

struct WaiterStagger {
    float delay = 0.f;
};

} // namespace

void RewardsWaiter::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _loadingImage, _adsImage);
}

void RewardsWaiter::OnCreate() {
    _parentCanvas = GetComponentInParent<Canvas>();
    _isCanvasEnable = _parentCanvas && _parentCanvas->IsEnabled();
    // Every new waiter adds a step to the shared total and keeps the result: the first polls every
    // 1.1 seconds, the second every 1.2, so their checks drift apart.
    _currentDelay = Statics::Get<WaiterStagger>().delay += kStaggerStep;
    // Sets both images outright, as UpdateVisual does nothing while the flag already matches.
    ShowAvailable(false);
}

// A button that comes back into view must not show what was true when it left.
void RewardsWaiter::OnEnable() {
    // Zero is already past, so the next frame checks without waiting out the interval.
    _waiterTime = 0.0;
}

void RewardsWaiter::OnFrame() {
    if (Time::Now() >= _waiterTime) {
        UpdateVisual();
        _waiterTime = Time::Now() + kCheckInterval + _currentDelay;
    }
    if (_parentCanvas && _parentCanvas->IsEnabled() != _isCanvasEnable) {
        _isCanvasEnable = !_isCanvasEnable;
        UpdateVisual();
    }
}

void RewardsWaiter::UpdateVisual() {
    if (apps::ADSManager::IsEnableRewardedVideo() != _isRewardVideoAvailable) {
        ShowAvailable(!_isRewardVideoAvailable);
    }
}

void RewardsWaiter::ShowAvailable(bool isAvailable) {
    _isRewardVideoAvailable = isAvailable;
    _adsImage->SetEnabled(isAvailable);
    _loadingImage->GetNode().SetActive(!isAvailable);
}

} // namespace quietus
