/*
 * Runs a full-screen house ad. `Open` fills the card and starts a countdown, whose end reveals the
 * continue button and raises `OnWatched`. Both buttons lead to `Close`, which hides the screen and
 * raises `OnClosed`. A player may close early, so `OnClosed` alone doesn't mean that the ad was
 * watched.
 */
#include "services/house/HouseAdView.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

#include <cmath>
#include <fmt/core.h>

namespace quietus {

void HouseTip::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, picture, color, title, text);
}

void HouseTipView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _picture, _accent, _title, _text, _button);
}

void HouseTipView::Show(const HouseTip& tip) const {
    _picture->SetSprite(tip.picture);
    _accent->SetTint(tip.color);
    _title->SetText(tip.title);
    _text->SetText(tip.text);
}

// Returns the button's own signal, so listeners connect to the button directly.
Signal<>& HouseTipView::OnTapped() const {
    return _button->OnClick;
}

void HouseAdScreen::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _card, _waiting, _progress, _countdown, _close, _continue, _continueLabel);
}

void HouseAdScreen::OnCreate() {
    _close->OnClick.Connect(this, &HouseAdScreen::Close);
    _continue->OnClick.Connect(this, &HouseAdScreen::Close);
}

void HouseAdScreen::Open(const HouseTip& tip, float seconds, bool isRewarded) {
    GetNode().SetActive(true);
    _card->Show(tip);
    // Set now, though the button stays hidden until the countdown ends.
    _continueLabel->SetText(isRewarded ? "GET REWARD" : "CONTINUE");
    StartRoutine(CountDown(seconds, isRewarded));
}

Routine HouseAdScreen::CountDown(float seconds, bool isRewarded) {
    ShowWaiting(true);
    // With zero or negative `seconds` the loop is skipped, which also keeps the division below
    // from dividing by zero.
    for (float left = seconds; left > 0.f; left -= Time::UnscaledDeltaTime()) {
        _progress->SetFillAmount(1.f - left / seconds);
        // Rounded up so that the text never shows 0 while time is left: with 3.2 of 5 seconds left
        // it reads 4, and the bar is 0.36 full.
        _countdown->SetText(fmt::format("{} in {:.0f}", isRewarded ? "Reward" : "Continue", std::ceil(left)));
        AWAIT(NextFrame{});
    }
    // The button is revealed before listeners hear of the end.
    ShowWaiting(false);
    OnWatched.Raise();
}

void HouseAdScreen::ShowWaiting(bool waiting) const {
    _waiting->SetActive(waiting);
    _continue->GetNode().SetActive(!waiting);
}

void HouseAdScreen::Close() {
    // Hidden before the signal is raised, so a listener that opens the screen again doesn't have
    // it hidden afterwards.
    GetNode().SetActive(false);
    OnClosed.Raise();
}

} // namespace quietus
