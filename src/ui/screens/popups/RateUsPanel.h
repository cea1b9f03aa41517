#pragma once

#include "ui/screens/panels/Panel.h"

#include <vector>

namespace quietus {

class ButtonWrapper;

// One star of the rating.
class RateStar final : public Component {
public:
    Signal<int> OnButtonPressed; // with the star's index

    void Describe(FieldVisitor& fields) override;

    void Init(int buttonID);
    // Lit or unlit.
    void SetActive(bool value);

private:
    Ref<ButtonWrapper> _button;
    Ref<Node> _activeIcon;
    Ref<Node> _notActiveButton;
};

// Asks for a rating. Any rating earns diamonds, and a good one opens the store page. Rated or closed, whatever opened
// it goes on once it has slid away.
class RateUsPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;
    void SignOnClose(Callback<> callbackEvent) { _callbackEvent = std::move(callbackEvent); }

    // Lights the stars up to that index. The last star rates at once.
    void UpdateStarsSelection(int id);
    void CallRate();
    void AddCurrency();
    void Close() { Hide(); }
    void EndRateUsPanel() { Hide(); }

private:
    void OnCreate() override;

    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<ButtonWrapper> _closeButton;
    Ref<ButtonWrapper> _rateButton;
    std::vector<Ref<RateStar>> _stars;
    Callback<> _callbackEvent;
    int _pickedStars = 0; // the index of the highest lit star
    bool _isInitStarsUpdated = false;
};

} // namespace quietus
