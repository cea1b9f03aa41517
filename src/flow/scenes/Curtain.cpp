/*
 * Covers and uncovers the screen by driving one coverage value, 0 for clear and 1 for hidden,
 * through Show. TriggerCurtain picks the image and the first touch state, then either applies the
 * end value at once or starts a fade routine. The request is passed to the routine by value, and
 * its callback runs after the last step.
 */
#include "flow/scenes/Curtain.h"

#include "core/container/DIContainer.h"
#include "flow/scenes/Persistent.h"
#include "platform/content/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/IrisImage.h"

namespace quietus {
namespace {

constexpr float kUncoveredEnoughToTouch = 0.8f;

} // namespace

void Curtain::CreatePersistent(const Template<Curtain>& original) {
    // Without the qualifier the name would find this member function, and the call would recurse.
    Curtain& curtain = quietus::CreatePersistent(original);
    curtain.Inject();
    curtain.TriggerCurtain({.IsActive = false, .Instantly = true, .IsImageCurtain = true});
}

void Curtain::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _curtainImage, _curtainRawImage, _canvasGroup, _changeCurtainDuration, _fadeOutImageCurve);
}

void Curtain::Inject() {
    DIContainer::RegisterAsSingle<ICurtain>(this);
}

void Curtain::TriggerCurtain(CurtainTriggerDescriptor descriptor) {
    _isCovering = descriptor.IsActive;
    _curtainImage->GetNode().SetActive(!descriptor.IsImageCurtain);
    _curtainRawImage->GetNode().SetActive(descriptor.IsImageCurtain);
    BlockTouches(descriptor.DirectSetRaycastBlock);

    if (descriptor.Instantly) {
        Show(descriptor.IsImageCurtain, descriptor.IsActive ? 1.f : 0.f);
        GetNode().SetActive(descriptor.IsActive);
        return;
    }
    GetNode().SetActive(true);
    _curtainRoutine.Stop();
    _curtainRoutine = StartRoutine(descriptor.IsActive ? FadeIn(descriptor) : FadeOut(descriptor));
}

Routine Curtain::FadeIn(CurtainTriggerDescriptor request) {
    BlockTouches(true);
    for (float t = 0.f; t <= 1.f;) {
        t += Time::DeltaTime() / _changeCurtainDuration;
        Show(request.IsImageCurtain, t);
        // The wait also follows the last step, where t has passed 1, so the callback runs only on
        // the frame after full cover was set.
        AWAIT(NextFrame{});
    }
    request.Callback();
}

Routine Curtain::FadeOut(CurtainTriggerDescriptor request) {
    if (request.IsImageCurtain) {
        Show(true, 1.f);
    }
    for (float t = 0.f; t <= 1.f;) {
        AWAIT(NextFrame{});
        t += Time::DeltaTime() / _changeCurtainDuration;
        if (t >= kUncoveredEnoughToTouch) {
            BlockTouches(false);
        }
        Show(request.IsImageCurtain, 1.f - t);
    }
    // Hidden before the callback, so that a callback that covers the screen again is not undone by
    // this line.
    GetNode().SetActive(false);
    request.Callback();
}

void Curtain::Show(bool isImageCurtain, float coverage) const {
    if (isImageCurtain) {
        Material& iris = _curtainRawImage->GetMaterial();
        // The curve is read by openness, hence the flip before and after it: with a straight
        // curve, a coverage of 0.25 evaluates 0.75 and sets 0.25.
        iris.SetFloat("_Interpolator", 1.f - _fadeOutImageCurve.Evaluate(1.f - coverage));
        iris.SetFloat("_CentralPointAlpha", coverage);
    } else {
        _canvasGroup->SetAlpha(coverage);
    }
}

void Curtain::BlockTouches(bool block) const {
    _curtainImage->SetRaycastTarget(block);
    _curtainRawImage->SetRaycastTarget(block);
}

} // namespace quietus
