// The base of every screen and popup: shown and hidden at once, or slid sideways. A panel with a canvas of its own
// hides by disabling it, and so keeps ticking; any other hides by deactivating its node. It rests at its parent's
// origin.
//
// Derived classes that override `OnCreate`, `Show` or `Hide` call the base.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "ui/screens/panels/IPanel.h"

namespace quietus {

class Button;
class Canvas;
class GraphicRaycaster;
class RectTransform;
class UITopBottomAnimator;

class Panel : public Component, public IPanel {
public:
    // Raised by `Panel::Hide`.
    Signal<Panel&> OnHidden;

    void Describe(FieldVisitor& fields) override;

    // True from `Show` until `Hide` is called, however long the panel then takes to leave.
    bool IsVisible() const override { return _isVisible; }
    void SetVisible(bool visible) { _isVisible = visible; }

    // Each cancels a slide or an animated hide that is under way.
    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

    // Answers the back key while this is the top popup, by clicking `_backButton` or else the button named "Close".
    // False when it has neither, in which case the stack closes it.
    virtual bool HandleBack();
    // False while something else covers what the back key would press: that button, or else the panel itself. The key
    // then leaves it alone, as a finger would have to.
    bool IsBackWithinReach() const;

protected:
    void OnCreate() override;

    // Stops being visible now, plays the animator's exit, then runs `Panel::Hide` and the callback.
    void HideAfter(UITopBottomAnimator& animator, Callback<> onHidden = {});
    // Whether it is being drawn: its node is active and its own canvas, if any, enabled.
    bool IsCanvasEnabled() const;

    Ref<Canvas> _currentCanvas;
    Ref<GraphicRaycaster> _currentRaycaster;

private:
    Ref<Button> BackButton() const;
    void FindCanvas();
    void CancelTransition();
    void SetDrawn(bool drawn);
    Routine Swipe(bool isEntering, int direction);

    Ref<RectTransform> _parentRect; // a slide covers its width; the whole screen's when empty
    Ref<Button> _backButton;

    bool _isVisible = false;
    bool _isSwiping = false;
    RoutineHandle _swipeRoutine;
    int _transition = 0; // counts shows and hides, so that a late callback can tell it was overtaken
};

} // namespace quietus
