#pragma once

#include "core/container/IDependency.h"
#include "flow/scenes/ICurtain.h"
#include "platform/content/Template.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"

namespace quietus {

class CanvasGroup;
class Image;
class IrisImage;

// The screen's curtain: a plain fade, or an iris that closes. Its node is active only while it shows.
class Curtain final : public Component, public ICurtain, public IDependency {
public:
    // Makes the run's curtain, registered and hidden.
    static void CreatePersistent(const Template<Curtain>& original);

    void Describe(FieldVisitor& fields) override;
    void Inject() override;
    void TriggerCurtain(CurtainTriggerDescriptor descriptor) override;
    bool IsCovering() const override { return _isCovering; }

private:
    Routine FadeIn(CurtainTriggerDescriptor request);
    Routine FadeOut(CurtainTriggerDescriptor request);
    void Show(bool isImageCurtain, float coverage) const;
    void BlockTouches(bool block) const;

    Ref<Image> _curtainImage;
    Ref<IrisImage> _curtainRawImage;
    Ref<CanvasGroup> _canvasGroup;
    float _changeCurtainDuration = 1.f; // game seconds
    Curve _fadeOutImageCurve;           // how far the iris is open over an uncovering, from 0 to 1
    RoutineHandle _curtainRoutine;
    bool _isCovering = false;
};

} // namespace quietus
