#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "platform/content/Template.h"
#include "platform/object/Component.h"
#include "player/throwables/ThrowableTypes.h"

namespace quietus {

class BannerSizeMover;
class RowLayout;
class ThrowableUIButton;

// The bar of the throwables that the player owns. Selecting one enters throw mode, and selecting it again leaves it.
class ThrowablesUIPanel final : public Component, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    // Rebuilds the buttons.
    void UpdateData();
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

    void PlayOpenAnimation();
    void PlayCloseAnimation();
    void TryShow();
    void TryHide();

    void ButtonPressed(ThrowableTypes tType);
    void SimulateTutorialButtonPress();
    // Clears the selection, and leaves throw mode as it is.
    void RemoveActivations();

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 OpenedPosition() const;
    void AddNewKind();
    void Select(ThrowableTypes type);
    void UpdateLayoutPadding();

    Ref<Node> _openedPoint; // the two points are the bar's siblings
    Ref<Node> _hidePoint;
    Ref<Node> _layoutParent;
    Template<ThrowableUIButton> _throwableButton;
    Ref<BannerSizeMover> _bannerSizeMover;
    Ref<RowLayout> _layoutGroup;
    float _animationSpeed = 5.f; // per second
    float _selectionScale = 1.2f;
    float _oneIconPanelScaleKoef = 2.f;

    std::vector<Ref<ThrowableUIButton>> _createdThrowableButtons; // in the order of the kinds
    Ref<ThrowableUIButton> _currentSelection;
    bool _isMoveToOpenedPoint = false;
    bool _isCanBePressed = false;
    float _defaultLeftPadding = 0.f;
    float _defaultRightPadding = 0.f;
};

} // namespace quietus
