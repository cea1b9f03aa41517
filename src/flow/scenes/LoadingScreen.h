#pragma once

#include "platform/object/Component.h"

namespace quietus {

class CanvasGroup;
class Slider;

struct LoadingType {
    // True from the loading scene until a menu or a level has been set up. That set-up needs no curtain: the loading
    // screen is still up, and fades out instead.
    static bool& IsLoadedFromLoading();
};

// The title and the progress bar, which stay up across scene loads until the first menu or level is ready.
class LoadingScreen final : public Component {
public:
    // Null until the loading scene has run.
    static Ref<LoadingScreen> Instance();
    // `SetSliderFill` on the instance, if there is one.
    static void ShowProgress(float percentage, bool isStartFromZero = false);

    void Describe(FieldVisitor& fields) override;

    // Becomes the instance, hidden.
    void Init();
    void Activate();
    // It fades out, for good, once the bar has nearly filled.
    void Deactivate() { _isDeactivated = true; }
    // The bar eases toward the value, from 0 to 1.
    void SetSliderFill(float percentage, bool isStartFromZero);

private:
    void OnCreate() override { SetFill(_fill); }
    void OnFrame() override;
    // The bar shows no less than a tenth: from the frame it appears, and on a frame that starts it again from empty.
    void SetFill(float fill);
    void FadeOut();

    Ref<Slider> _fillSlider;
    Ref<CanvasGroup> _canvasGroup;
    float _deactivateSpeed = 2.f; // alpha a second
    float _targetPercentage = 0.f;
    float _fill = 0.f; // 0..1, where the bar eases from
    bool _isDeactivated = false;
};

} // namespace quietus
