#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "services/house/HouseScreen.h"

#include <string>

namespace quietus {

class Button;
class Image;
class Sprite;
class Text;

// What a house ad has to say: one tip on how to play.
struct HouseTip {
    Ref<Sprite> picture;
    Color color;
    std::string title;
    std::string text;

    void Describe(FieldVisitor& fields);
};

// Shows a tip, on a card or in the banner.
class HouseTipView final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(const HouseTip& tip) const;
    Signal<>& OnTapped() const;

private:
    Ref<Image> _picture;
    Ref<Image> _accent;
    Ref<Text> _title;
    Ref<Text> _text;
    Ref<Button> _button;
};

// A house ad that covers the screen: a tip, a countdown in real time, and a close button that always works.
class HouseAdScreen final : public HouseScreen {
public:
    Signal<> OnWatched; // the countdown ran out
    Signal<> OnClosed;

    void Describe(FieldVisitor& fields) override;

    void Open(const HouseTip& tip, float seconds, bool isRewarded);
    const HouseTipView& Card() const { return *_card; }

private:
    void OnCreate() override;
    Routine CountDown(float seconds, bool isRewarded);
    void ShowWaiting(bool waiting) const;
    void Close();

    Ref<HouseTipView> _card;
    Ref<Node> _waiting;
    Ref<Image> _progress;
    Ref<Text> _countdown;
    Ref<Button> _close;
    Ref<Button> _continue;
    Ref<Text> _continueLabel;
};

} // namespace quietus
