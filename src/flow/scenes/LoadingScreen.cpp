/*
 * Eases a progress bar toward a target and fades the screen out once it is no longer needed. Init
 * puts the screen into shared state, where the static calls find it. Callers only set a target,
 * restart the bar or ask for deactivation; OnFrame does the moving and the fading.
 */
#include "flow/scenes/LoadingScreen.h"

#include "platform/content/Describe.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Slider.h"

namespace quietus {
namespace {

constexpr float kBarEasing = 4.f; // per second
constexpr float kLeastShownFill = 0.1f;
constexpr float kFillBeforeFading = 0.9f;

struct LoadingState {
    Ref<LoadingScreen> screen;
    bool isLoadedFromLoading = false;
};

} // namespace

bool& LoadingType::IsLoadedFromLoading() {
    return Statics::Get<LoadingState>().isLoadedFromLoading;
}

Ref<LoadingScreen> LoadingScreen::Instance() {
    return Statics::Get<LoadingState>().screen;
}

void LoadingScreen::ShowProgress(float percentage, bool isStartFromZero) {
    if (const Ref<LoadingScreen> screen = Instance()) {
        screen->SetSliderFill(percentage, isStartFromZero);
    }
}

void LoadingScreen::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _fillSlider, _canvasGroup, _deactivateSpeed);
}

void LoadingScreen::Init() {
    Statics::Get<LoadingState>().screen = this;
    GetNode().SetActive(false);
}

void LoadingScreen::Activate() {
    GetNode().SetActive(true);
}

void LoadingScreen::SetSliderFill(float percentage, bool isStartFromZero) {
    if (isStartFromZero) {
        SetFill(0.f);
    }
    _targetPercentage = percentage;
}

void LoadingScreen::OnFrame() {
    // Each frame closes a share of the gap: at 0.05 s a frame the share is 4 * 0.05 = 0.2, so a
    // fill of 0.5 with a target of 1 becomes 0.6.
    SetFill(std::clamp(Lerp(_fill, _targetPercentage, kBarEasing * Time::DeltaTime()), kLeastShownFill, 1.f));
    // Tests the eased fill and not the target, so a deactivated screen stays until the bar itself
    // has reached 0.9.
    if (_isDeactivated && _fill >= kFillBeforeFading) {
        FadeOut();
    }
}

void LoadingScreen::SetFill(float fill) {
    _fill = fill;
    _fillSlider->SetValue(std::max(fill, kLeastShownFill));
}

void LoadingScreen::FadeOut() {
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetAlpha(_canvasGroup->Alpha() - _deactivateSpeed * Time::DeltaTime());
    if (_canvasGroup->Alpha() <= 0.f) {
        GetNode().SetActive(false);
    }
}

} // namespace quietus
