/*
 * Plays at random: each step picks an antic by weight, performs it, and rests for a moment. Every
 * choice, from the antic to the length of a rest, is drawn from `game.Dice()`, so a new antic
 * should draw from it too if runs are to stay repeatable.
 */
#include "platform/ui/Interface.h"
#include "playtest/Playtest.h"

namespace quietus {
namespace {

constexpr float kLongestRest = 0.5f;     // seconds after an action
constexpr float kLongestHold = 0.6f;     // seconds on each leg of a drag
constexpr float kLongestAbsence = 900.f; // seconds in the background
constexpr int kMostDragLegs = 4;
constexpr float kHastyPatience = 0.05f; // of the rests and holds

Vec2 AnyPoint(Playtest& game) {
    // The order of evaluation inside braces is fixed, so the first draw is x and the second y. As
    // arguments in parentheses, the two could be drawn in either order.
    return {game.Dice().Value(), game.Dice().Value()};
}

// Blind taps seldom find a small button, so these aim at one.
Vec2 AnyControl(Playtest& game) {
    std::vector<VisibleNode> controls = Interface::VisibleNodes();
    std::erase_if(controls, [](const VisibleNode& visible) { return !visible.isTappable; });
    // With nothing to tap, any point will do, and the step is not lost.
    if (controls.empty()) {
        return AnyPoint(game);
    }
    // The upper end of this range is left out: three controls give an index from 0 to 2.
    return Playtest::ToFraction(controls[game.Dice().Range(0, static_cast<int>(controls.size()))].area.Center());
}

void TapAnywhere(Playtest& game, float /*patience*/) {
    game.Tap(AnyPoint(game));
}

void TapAControl(Playtest& game, float /*patience*/) {
    game.Tap(AnyControl(game));
}

void TapAControlTwice(Playtest& game, float /*patience*/) {
    // Chosen once, so that the second tap lands on the same spot even if the first has changed the
    // screen.
    const Vec2 point = AnyControl(game);
    game.Tap(point);
    game.Tap(point);
}

void DragAbout(Playtest& game, float patience) {
    game.Press(AnyPoint(game));
    // One to four legs, each held for up to 0.6 seconds, or 0.03 when hasty. The finger stays down
    // throughout.
    for (int legs = game.Dice().Range(1, kMostDragLegs + 1); legs > 0; --legs) {
        game.Drag(AnyPoint(game));
        game.Wait(game.Dice().Range(0.f, kLongestHold * patience));
    }
    game.Release();
}

void GoBack(Playtest& game, float /*patience*/) {
    game.PressKeys(std::array{Key::Escape});
}

void LeaveAndReturn(Playtest& game, float /*patience*/) {
    game.App().Pause();
    // The clock is moved between the two calls, so the game returns to find up to 15 minutes gone.
    game.Clock().Advance(TimeSpan::FromSeconds(game.Dice().Range(0.f, kLongestAbsence)));
    game.App().Resume();
}

struct Antic {
    int percent;
    void (*perform)(Playtest&, float patience);
};

// The percentages must add up to 100: with less, some rolls would perform nothing, and with more,
// the last antics would lose part of their share.
constexpr auto kAntics = std::to_array<Antic>(
    {{35, TapAControl}, {25, DragAbout}, {22, TapAnywhere}, {10, TapAControlTwice}, {5, GoBack}, {3, LeaveAndReturn}});

void PerformAnyAntic(Playtest& game, float patience) {
    int roll = game.Dice().Range(0, 100);
    for (const Antic& antic : kAntics) {
        // Each antic takes its share off the roll, and the one that brings it below zero is
        // performed. A roll of 70 goes to 35, 10 and then -12, which is `TapAnywhere`.
        roll -= antic.percent;
        if (roll < 0) {
            antic.perform(game, patience);
            return;
        }
    }
}

} // namespace

void AddMonkeyCommand(CommandTable& table) {
    table.Add("monkey N [hasty]", [](Playtest& game, const Arguments& arguments) {
        const float patience = arguments.Has("hasty") ? kHastyPatience : 1.f;
        for (int left = arguments.Count("N"); left > 0; --left) {
            PerformAnyAntic(game, patience);
            game.Wait(game.Dice().Range(0.f, kLongestRest * patience));
        }
    });
}

} // namespace quietus
