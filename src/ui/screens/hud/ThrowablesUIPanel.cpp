/*
 * Keeps one button for each kind of throwable in stock, slides the bar in and out, and turns
 * presses into entering or cancelling a throw. Wallet updates change a count, remove a button or
 * rebuild the bar when a new kind arrives. The other methods only set the state, such as
 * _isMoveToOpenedPoint and _currentSelection, and OnFrame eases the position and the button scales
 * towards it.
 */
#include "ui/screens/hud/ThrowablesUIPanel.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/root/ProjectContext.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "player/throwables/ThrowableData.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "ui/screens/canvases/BannerSizeMover.h"
#include "ui/screens/hud/ThrowableUIButton.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kRestingDistance = 0.5f;  // canvas units
constexpr float kButtonScaleSpeed = 10.f; // per second

ThrowablesInterlayer& Throwables() {
    return *DIContainer::AsSingle<ThrowablesInterlayer>();
}

} // namespace

void ThrowablesUIPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _openedPoint, _hidePoint, _layoutParent, _throwableButton, _bannerSizeMover, _layoutGroup,
             _animationSpeed, _selectionScale, _oneIconPanelScaleKoef);
}

void ThrowablesUIPanel::OnCreate() {
    // The panel listens for each kind, also those without a button, as that is how it learns of a
    // new one.
    ThrowablesInterlayer::Foreach([this](ThrowableTypes type) {
        DIContainer::AsSingle<CurrencyInterlayer>()->SubscribeOnUpdated(this,
                                                                        RewardsExtentions::ThrowableToCurrency(type));
    });
    // The original padding is kept because UpdateLayoutPadding overwrites the layout's own.
    // Scaling the current value instead would compound, from 10 to 20 to 40.
    _defaultLeftPadding = _layoutGroup->Padding().left;
    _defaultRightPadding = _layoutGroup->Padding().right;
}

void ThrowablesUIPanel::UpdateData() {
    // The selection is dropped first, so that it doesn't refer to a button destroyed below.
    _currentSelection = nullptr;
    for (const Ref<ThrowableUIButton>& button : std::exchange(_createdThrowableButtons, {})) {
        button->GetNode().DestroyNow();
    }
    for (const ThrowableTypes type : Throwables().GetExistingThrowablesList()) {
        const Ref<ThrowableUIButton> button = _throwableButton.Instantiate(_layoutParent);
        button->Init(*Throwables().GetDataOfType(type));
        button->OnPressed.Connect(this, &ThrowablesUIPanel::ButtonPressed);
        _createdThrowableButtons.push_back(button);
    }

    // A bar that is already open is rebuilt in place, without sliding in again.
    if (_createdThrowableButtons.empty()) {
        TryHide();
    } else if (!_isMoveToOpenedPoint) {
        GetNode().SetActive(true);
        PlayOpenAnimation();
    }
    UpdateLayoutPadding();
}

// A kind that falls from 1 to 0 has its button removed, and the bar closes if that was the last
// one. A kind without a button matters only when its total is above zero.
void ThrowablesUIPanel::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    const auto changed = std::ranges::find(_createdThrowableButtons, parameters.currency, [](const auto& button) {
        return RewardsExtentions::ThrowableToCurrency(button->Type);
    });
    if (changed == _createdThrowableButtons.end()) {
        if (parameters.total > 0) {
            AddNewKind();
        }
        return;
    }

    (*changed)->UpdateCount();
    if (parameters.total <= 0) {
        (*changed)->GetNode().Destroy();
        _createdThrowableButtons.erase(changed);
    }
    if (_createdThrowableButtons.empty()) {
        TryHide();
    } else {
        UpdateLayoutPadding();
    }
}

// A pick-up can arrive while the player aims, and the bar must go on showing what is in the hand.
void ThrowablesUIPanel::AddNewKind() {
    // The type is remembered instead of the button, which UpdateData destroys. Select then only
    // marks the new button and doesn't enter the throw state again; None matches no button and
    // leaves nothing selected.
    const ThrowableTypes inHand = _currentSelection ? _currentSelection->Type : ThrowableTypes::None;
    UpdateData();
    Select(inHand);
}

void ThrowablesUIPanel::UpdateLayoutPadding() {
    // With a factor of 2, a left padding of 15 becomes 30 while a single button is left, and
    // returns to 15 with two.
    const float factor = _createdThrowableButtons.size() == 1 ? _oneIconPanelScaleKoef : 1.f;
    Edges padding = _layoutGroup->Padding();
    padding.left = std::trunc(_defaultLeftPadding * factor);
    padding.right = std::trunc(_defaultRightPadding * factor);
    _layoutGroup->SetPadding(padding);
}

Vec3 ThrowablesUIPanel::OpenedPosition() const {
    // The offset is recalculated on each call, so an open bar follows the banner's size from frame
    // to frame.
    return _openedPoint->LocalPosition() + _bannerSizeMover->GetOffset(/*recalculate=*/true);
}

// Only puts the bar at its starting point and sets the direction; OnFrame does the sliding.
// Presses count from this moment, even while the bar still moves.
void ThrowablesUIPanel::PlayOpenAnimation() {
    _isCanBePressed = _isMoveToOpenedPoint = true;
    GetNode().SetLocalPosition(_hidePoint->LocalPosition());
}

void ThrowablesUIPanel::PlayCloseAnimation() {
    _isCanBePressed = _isMoveToOpenedPoint = false;
    GetNode().SetLocalPosition(OpenedPosition());
}

void ThrowablesUIPanel::TryShow() {
    if (!_isMoveToOpenedPoint && Throwables().IsHaveThrowables()) {
        PlayOpenAnimation();
    }
}

void ThrowablesUIPanel::TryHide() {
    if (_isMoveToOpenedPoint) {
        PlayCloseAnimation();
    }
}

void ThrowablesUIPanel::OnFrame() {
    const Vec3 position = GetNode().LocalPosition();
    const Vec3 target = _isMoveToOpenedPoint ? OpenedPosition() : _hidePoint->LocalPosition();
    // Each step covers a share of what remains: at a speed of 5 and a frame of 0.02 seconds, a
    // tenth. The bar thus slows as it nears the target, and rests once it is within half a unit in
    // height.
    if (std::abs(position.y - target.y) >= kRestingDistance) {
        GetNode().SetLocalPosition(Lerp(position, target, _animationSpeed * Time::DeltaTime()));
    }
    for (const Ref<ThrowableUIButton>& button : _createdThrowableButtons) {
        Node& node = button->GetNode();
        const Vec3 scale(button == _currentSelection ? _selectionScale : 1.f);
        node.SetLocalScale(Lerp(node.LocalScale(), scale, kButtonScaleSpeed * Time::DeltaTime()));
    }
}

void ThrowablesUIPanel::ButtonPressed(ThrowableTypes tType) {
    if (!_isCanBePressed) {
        return;
    }
    if (_currentSelection) {
        // This is read before RemoveActivations clears the selection. With A selected, pressing A
        // cancels and stops there, while pressing B cancels A and goes on to select B.
        const bool wasSelected = _currentSelection->Type == tType;
        RemoveActivations();
        Throwables().CancelThrow();
        if (wasSelected) {
            return;
        }
    }
    Select(tType);
    // Select finds nothing if the kind has no button, as can happen with a simulated press, and
    // then no throw begins.
    if (_currentSelection) {
        Throwables().EnterToThrowState(tType);
    }
}

void ThrowablesUIPanel::Select(ThrowableTypes type) {
    const auto found =
        std::ranges::find(_createdThrowableButtons, type, [](const auto& button) { return button->Type; });
    if (found != _createdThrowableButtons.end()) {
        _currentSelection = *found;
        _currentSelection->SetSelection(true);
    }
}

void ThrowablesUIPanel::SimulateTutorialButtonPress() {
    ButtonPressed(ProjectContext::Current().GetConfigs().ThrowableConfigs.TutorialThrowable);
}

void ThrowablesUIPanel::RemoveActivations() {
    if (const Ref<ThrowableUIButton> selected = std::exchange(_currentSelection, nullptr)) {
        selected->SetSelection(false);
    }
}

} // namespace quietus
