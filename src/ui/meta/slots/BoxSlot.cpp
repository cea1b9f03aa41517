/*
 * Draws one group of boxes in one of three states and decides what a press on it does. Init stores
 * the group, and later calls read it afresh, so the slot keeps no copy of the count or the wait.
 * The texts are handed in from outside, while UpdateButtons only chooses which parts show, so a
 * full refresh needs all three updates.
 */
#include "ui/meta/slots/BoxSlot.h"

#include "core/container/DIContainer.h"
#include "economy/slots/BoxSlotGroup.h"
#include "economy/slots/BoxesInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/IdleMotion.h"

#include <fmt/format.h>

namespace quietus {

void BoxSlot::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _icon, _deactivatedColor, _boxesAmountPanel, _boxesAmountText, _timerPanel, _timer, _fillSlider,
             _emptySlider, _readyBackground, _glowEffect, _boxAnimation, _buttonBoxInfo);
}

void BoxSlot::OnCreate() {
    _buttonBoxInfo->AddListener({this, &BoxSlot::OpenBoxInfo});
}

void BoxSlot::Init(const Ref<Sprite>& icon, const Ref<BoxSlotGroup>& group) {
    _icon->SetSprite(icon);
    _data = group;
    UpdateButtons();
}

bool BoxSlot::IsReady() const {
    return _data && _data->BoxesCollected() > 0 && _data->BoxReadyToOpen();
}

// Ready implies collected, so exactly one state shows: empty, waiting or ready. With 2 boxes and a
// running timer, hasBox is true and isReady false, so the bar and countdown show and the glow
// stays off.
void BoxSlot::UpdateButtons() {
    const bool hasBox = _data && _data->BoxesCollected() > 0;
    const bool isReady = IsReady();
    const bool isWaiting = hasBox && !isReady;

    _buttonBoxInfo->SetInteractable(hasBox);
    _boxesAmountPanel->SetActive(hasBox);
    _icon->SetTint(hasBox ? Color::White() : _deactivatedColor);
    _emptySlider->SetActive(!hasBox);
    _fillSlider->GetNode().SetActive(isWaiting);
    _timerPanel->SetActive(isWaiting);
    _readyBackground->SetActive(isReady);
    _glowEffect->SetActive(isReady);
    _boxAnimation->SetEnabled(isReady);
}

void BoxSlot::UpdateBoxSlotAmount(int amount) {
    _boxesAmountText->SetText(fmt::format("x{}", amount));
}

void BoxSlot::UpdateBoxSlotTimer(std::string text) {
    if (!GetNode().IsActive()) {
        return;
    }
    _timer->SetText(std::move(text));
    const auto wholeWait = static_cast<float>(_data->TimeRequied().Ticks());
    // The bar grows as the wait shrinks: with a wait of 100 ticks and 25 remaining, the inverse
    // lerp gives 0.25 and the fill is 0.75.
    _fillSlider->SetFillAmount(1.f - InverseLerp(0.f, wholeWait, static_cast<float>(_data->RemainingTime().Ticks())));
}

void BoxSlot::OpenBoxInfo() {
    if (_data->BoxReadyToOpen()) {
        DIContainer::AsSingle<BoxesInterlayer>()->OpenBox(_data->GetBoxType(), /*isShowIcons=*/true);
    } else {
        DIContainer::AsSingle<MenuCanvas>()->SetActiveBoxInfo(true, _data);
    }
}

} // namespace quietus
