#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "platform/object/Component.h"

namespace quietus {

class ButtonsLayout;
class Canvas;
class CanvasGroup;
class Image;

// The menu's tab bar: shows and hides it, marks the tabs behind which something is waiting, and holds the two steps of
// the tutorial that point at it.
class HomeButtons final : public Component, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    // Showing is always instant, and makes the home tab the active one.
    void SetActive(bool value, bool instantly);
    void CanvasEnable(bool value);
    // Works out afresh whether that tab has something waiting.
    void TryTriggerButtonPing(int buttonID);
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

    void TryToActivateUpgradeTutorial();
    void TryToActivateHomeTutorial();

private:
    void OnStart() override;
    void OnFrame() override;
    void Show();
    void CheckAllPings();

    Ref<ButtonsLayout> _buttonsLayout;
    Ref<CanvasGroup> _canvasGroup;
    float _hideSpeed = 2.f; // alpha a second
    Ref<Node> _upgradeButtonTutorialPoint;
    Ref<Image> _turnOnSkinTutorialImage;
    Ref<Node> _homeButtonTutorialPoint;
    Ref<Image> _turnOnHomeTutorialImage;
    Ref<Canvas> _currentCanvas;
    bool _isDeactivate = false; // fading out
};

} // namespace quietus
