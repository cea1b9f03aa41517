// A screen's entrance and exit: its top group slides down and its bottom group up, both fading in over a dimming
// background, and back again. It runs in real time, and the groups take no touches while they move.
#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"

#include <optional>

namespace quietus {

class CanvasGroup;

struct UIDefaultAnimationConfigs final : Asset {
    float Duration = 1.f; // seconds
    float TargetBGAlpha = 0.4f;
    Curve MovementCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    float StartOffsetOfScreenHeight = 0.3f; // 0 to 1

    void Describe(FieldVisitor& fields) override;
};

class UITopBottomAnimator final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Each stops the animation under way, whose callback then never runs. On an inactive node they end at once.
    void ShowAnimation(Callback<> callback = {});
    void HideAnimation(Callback<> callback = {});
    void HideInstantly();

    void SetActiveBackgroundManually(bool value);

private:
    void OnCreate() override;

    void Play(bool isEntering, Callback<> callback);
    Routine Animate(bool isEntering, Callback<> callback);
    void Pose(bool isEntering, float progress);
    void Finish(bool isEntering, const Callback<>& callback);
    void SetGroupsTouchable(bool touchable);
    void SetBackgroundInteractable(bool interactable);

    Ref<UIDefaultAnimationConfigs> _config;
    Ref<CanvasGroup> _top;
    Ref<CanvasGroup> _bottom;
    Ref<CanvasGroup> _background;
    bool _isTurnOffBackgroundRaycastOnAnimation = false;

    // Where the groups rest in their parents, noted at first use, so that they follow a panel that slides.
    std::optional<Vec3> _defaultTopPosition;
    std::optional<Vec3> _defaultBottomPosition;
    RoutineHandle _routine;
};

} // namespace quietus
