/*
 * Draws what a halted game shows and keeps what its MENU button depends on. Open stores the menu's
 * name and connects Show to the immediate-mode pass for good, NoteScene records that the menu has
 * been reached, and Show draws nothing until there is a halt. They share one HaltExit, held by
 * Statics.
 */
#include "platform/app/HaltScreen.h"

#include "platform/app/Application.h"
#include "platform/device/Surface.h"
#include "platform/object/Halt.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "platform/ui/controls/ImmediateGui.h"

namespace quietus {
namespace {

// The layout, in shares of the surface's width and height.
constexpr float kHaltMargin = 0.08f;
constexpr float kHaltTitleTop = 0.18f;
constexpr float kHaltTitleHeight = 0.08f;
constexpr float kHaltMessageTop = 0.3f;
constexpr float kHaltMessageHeight = 0.4f;
constexpr float kHaltButtonTop = 0.78f;
constexpr float kHaltButtonHeight = 0.07f;
constexpr float kHaltButtonGap = 0.04f;
constexpr float kHaltTitleSize = 0.09f; // of the width, in pixels to an em
constexpr float kHaltTextSize = 0.045f;
constexpr Color kHaltBackdrop = Color::Hex(0x1B1433);
constexpr Color kHaltTitleColor = Color::Hex(0xFF6B5E);

struct HaltExit {
    std::string menuScene;
    bool isMenuReached = false;
};

bool CanGoToTheMenu() {
    const HaltExit& exit = Statics::Get<HaltExit>();
    // A menu that never loaded may be refused too, and going back to the scene that halted would
    // meet the same fault.
    return exit.isMenuReached && Halt::Scene() != exit.menuScene;
}

void Show() {
    if (!Halt::IsHalted()) {
        return;
    }
    const Vec2 size = Surface::Size();
    const auto area = [size](float left, float top, float width, float height) {
        return Rect::FromSize({left * size.x, top * size.y}, {width * size.x, height * size.y});
    };
    const float inside = 1.f - 2.f * kHaltMargin;
    ImmediateGui::Box(area(0.f, 0.f, 1.f, 1.f), {}, {.background = kHaltBackdrop});
    ImmediateGui::Label(area(kHaltMargin, kHaltTitleTop, inside, kHaltTitleHeight), "CANNOT LOAD",
                        {.fontSize = kHaltTitleSize * size.x, .textColor = kHaltTitleColor});
    ImmediateGui::Label(area(kHaltMargin, kHaltMessageTop, inside, kHaltMessageHeight),
                        fmt::format("The game cannot go on, as its content is broken:\n{}", Halt::Reason()),
                        {.fontSize = kHaltTextSize * size.x, .wraps = true});

    const bool offersMenu = CanGoToTheMenu();
    // The inside is 0.84 wide, so two buttons get 0.4 each: QUIT from 0.08 to 0.48, MENU from 0.52
    // to 0.92.
    const float buttonWidth = offersMenu ? (inside - kHaltButtonGap) / 2.f : inside;
    const GuiStyle button{.fontSize = kHaltTextSize * size.x, .background = kHaltBackdrop};
    if (ImmediateGui::Button(area(kHaltMargin, kHaltButtonTop, buttonWidth, kHaltButtonHeight), "QUIT", button)) {
        Application::RequestQuit();
    }
    if (offersMenu &&
        ImmediateGui::Button(area(1.f - kHaltMargin - buttonWidth, kHaltButtonTop, buttonWidth, kHaltButtonHeight),
                             "MENU", button)) {
        // Lifted before the load, so that a halt raised by the load itself is not wiped out.
        Halt::Lift();
        Scenes::Load(Statics::Get<HaltExit>().menuScene);
    }
}

} // namespace

void HaltScreen::Open(std::string menuScene) {
    Statics::Get<HaltExit>().menuScene = std::move(menuScene);
    ImmediateGui::OnPass().Connect(Owner::Forever(), Show);
}

void HaltScreen::NoteScene() {
    HaltExit& exit = Statics::Get<HaltExit>();
    // A scene that halted while loading does not count as reached.
    if (!Halt::IsHalted() && !exit.menuScene.empty() && Scenes::ActiveName() == exit.menuScene) {
        exit.isMenuReached = true;
    }
}

} // namespace quietus
