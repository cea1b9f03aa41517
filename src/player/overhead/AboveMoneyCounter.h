#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class CanvasGroup;
class Text;

// Counts up the money that the player picks up, lingers, and fades away.
class AboveMoneyCounter final : public Component {
public:
    Signal<bool> OnVisibleSwitched;

    void Describe(FieldVisitor& fields) override;

    void AddMoney(int amount);
    void SetActive(bool value);
    void SetForward(const Vec3& forward) { _view->SetForward(forward); }
    void SetPosition(const Vec3& position) { GetNode().SetPosition(position); }
    // Over the whole level.
    int GetTotalCollectedMoney() const { return _totalCollectedMoney; }

private:
    void OnFrame() override;
    void FadeAway();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _view;
    Ref<Text> _text;
    float _fillSpeed = 10.f;        // money a second
    float _disappearDelay = 4.f;    // seconds
    float _disappearDuration = 1.f; // seconds

    float _currentDisappearDelay = 0.f;
    float _currentMoneyAmount = 0.f;
    float _currentCounter = 0.f; // what it shows
    int _totalCollectedMoney = 0;
};

} // namespace quietus
