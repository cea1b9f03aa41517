#pragma once

#include "platform/object/Component.h"

namespace quietus {

class ButtonWrapper;
class UITopBottomAnimator;

// Asks whether to go on with a mission that was left halfway, or to start it again.
class ContinueOrRestartGamePanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Show();
    void ContinueGame();
    void BreakProgress();

private:
    void OnCreate() override;

    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<ButtonWrapper> _continueGame;
    Ref<ButtonWrapper> _breakProgress;
};

} // namespace quietus
