/*
 * Finds its way through menus, dialogs and tutorials by looking at which buttons can be tapped and
 * choosing by a fixed order of preference. GoToLevel and GoToMenu repeat one small step until
 * their condition holds or time runs out. Each step reads the screen afresh: dismissals come
 * first, then shopping in the menu, then the ways to a level, and with no button to tap it throws
 * at a marker or taps an empty place. Only the count of shopping taps is carried from step to
 * step.
 */
#include "playtest/bot/Screens.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "economy/store/Product.h"
#include "economy/store/StoreExtension.h"
#include "flow/gameplay/GameManager.h"
#include "flow/scenes/GameScenes.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Scenes.h"
#include "platform/ui/Interface.h"
#include "player/throwables/ThrowableTutorialPoint.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "playtest/Playtest.h"
#include "ui/meta/skins/SkinProgress.h"
#include "ui/meta/slots/BoxSlot.h"
#include "ui/screens/tutorial/FingerTutorial.h"

#include <fmt/ranges.h>

namespace quietus {
namespace {

// Seconds.
constexpr float kTapInterval = 0.25f;
constexpr float kScreenChange = 1.f;
// Measured on the unscaled clock, so slowed or paused game time does not stretch it.
constexpr float kLongestWayRound = 180.f;
constexpr float kLongestAim = 5.f;

constexpr Vec2 kClearOfButtons{0.02f, 0.4f};
constexpr Vec2 kAimStart{0.5f, 0.6f};
constexpr float kAimDrag = 0.15f; // of the screen's width
constexpr float kGoodAim = 0.5f;

// Bounds the detour: once it is used up, TapBestButton goes straight to the ways to a level.
constexpr int kMostShoppingTaps = 60; // on the way to one level

// The buttons that lead onward, the most wanted first. Shopping comes between the two lists.
constexpr auto kDismissals = std::to_array<std::string_view>({
    "TutorialCatcher",
    "PlayOn", // the notice that progress is not being saved
    "AdContinue",
    "Accept",
    "PlayOffline",
    "FreeSpin",
    "Buttons/Free",
    "Buttons/Buy",
    "Continue",
    "Cancel", // declines, as in the consent dialog over the settings window
    "Close",
    "Skip",
    "Revive",
    "Restart",
});
constexpr auto kWaysToALevel =
    std::to_array<std::string_view>({"CloseDetails", "CloseSkins", "CloseStore", "Start", "HomeTab"});

std::vector<std::string> TappablePaths() {
    std::vector<std::string> paths;
    for (const VisibleNode& visible : Interface::VisibleNodes()) {
        if (visible.isTappable) {
            // The leading slash lets a root node match as well, since names are compared together
            // with the slash before them.
            paths.push_back("/" + visible.node->Path());
        }
    }
    return paths;
}

bool HasPathEndingIn(const std::vector<std::string>& paths, std::string_view name) {
    // The slash keeps a name from matching the tail of a longer one: "Close" fits "/Window/Close"
    // but not "/Window/AutoClose".
    const std::string suffix = fmt::format("/{}", name);
    return std::ranges::any_of(paths, [&](const std::string& path) { return path.ends_with(suffix); });
}

// The buttons that open a ready box, unlock a skin or upgrade the one that is worn, the innermost first.
std::vector<std::string> ShoppingList() {
    // Boxes that are ready go ahead of any skin.
    std::vector<std::string> buttons;
    for (const Ref<BoxSlot>& slot : Scenes::FindAll<BoxSlot>()) {
        if (slot->IsReady()) {
            buttons.push_back(slot->GetNode().Path());
        }
    }
    const auto isWorthAVisit = [](const Product& skin) {
        const SkinProgress progress(skin);
        return progress.CanUnlock() || (skin.State() == ProductState::Selected && progress.HasNextLevel() &&
                                        progress.EnoughCards() && progress.EnoughMoney());
    };
    if (const auto skins = StoreExtension::GetProductsWhere(StoreExtension::SkinStore(), isWorthAVisit);
        !skins.empty()) {
        const Product& skin = *skins.front();
        // Read backwards this is the way in: the skins tab, the button named after the skin's
        // type, then the purchase. As the first visible one is tapped, each call goes one step
        // deeper, and details that lack the purchase button are closed.
        buttons.insert(buttons.end(), {SkinProgress(skin).CanUnlock() ? "Unlock" : "Upgrade", "CloseDetails",
                                       std::string(EnumName(skin.UpgradeableType())), "SkinsTab"});
    }
    return buttons;
}

bool IsAiming() {
    const Ref<ThrowablesInterlayer> throwables = DIContainer::AsSingle<ThrowablesInterlayer>();
    return throwables && throwables->IsInThrowMode();
}

bool IsLevelInHand() {
    const Ref<EnemiesController> enemies = DIContainer::AsSingle<EnemiesController>();
    // The registry and the player are checked before use, as either may be absent between scenes.
    // A visible "Close" or "Cancel" means that a window lies over the level.
    return enemies && enemies->GetPlayer() && !enemies->GetPlayer()->IsKilled() && GameManager::Status().IsPlaying() &&
           !FingerTutorial::IsTutorialActive() && !IsAiming() && !Screens::Offers("Close") &&
           !Screens::Offers("Cancel");
}

} // namespace

void Screens::GoToLevel() {
    TapOnwardUntil(IsLevelInHand, "a level");
}

void Screens::GoToMenu() {
    // Being in the menu scene is not enough: one of these two buttons has to be tappable, so the
    // screen is ready for input.
    TapOnwardUntil([] { return GameScenes::IsCurrentSceneMenu() && (Offers("Start") || Offers("TutorialCatcher")); },
                   "the menu");
}

void Screens::TapOnwardUntil(const std::function<bool()>& hasArrived, std::string_view where) {
    const double deadline = Time::UnscaledNow() + kLongestWayRound;
    while (!hasArrived()) {
        Playtest::FailIfHalted();
        if (Time::UnscaledNow() > deadline) {
            // The visible buttons go into the message, to show which name the lists lack.
            throw CommandFailure(fmt::format("no way to {} among: {}", where, fmt::join(TappablePaths(), " ")));
        }
        TapOnward();
    }
}

void Screens::TapOnward() {
    if (!TapBestButton()) {
        // Buttons are tried before this, so a dialog that comes up while aiming is dealt with
        // first.
        if (IsAiming()) {
            ThrowAtMarker();
        } else {
            _game.Tap(kClearOfButtons); // for "tap to play" and its like
        }
    }
    _game.Wait(kTapInterval);
}

bool Screens::TapBestButton() {
    const std::vector<std::string> paths = TappablePaths();
    // The order of the names decides, not the order on the screen. An empty list taps nothing and
    // gives false.
    const auto tapFirstOf = [&](const auto& names) {
        const auto name =
            std::ranges::find_if(names, [&](std::string_view one) { return HasPathEndingIn(paths, one); });
        if (name != names.end()) {
            _game.Tap(*name);
        }
        return name != names.end();
    };
    if (tapFirstOf(kDismissals)) {
        return true;
    }
    if (GameScenes::IsCurrentSceneMenu() && _shoppingTaps < kMostShoppingTaps && tapFirstOf(ShoppingList())) {
        ++_shoppingTaps;
        // Comes on top of the pause in TapOnward, so that the next look at the buttons finds the
        // new screen and not the one being left.
        _game.Wait(kScreenChange);
        return true;
    }
    return tapFirstOf(kWaysToALevel);
}

bool Screens::Offers(std::string_view name) {
    return HasPathEndingIn(TappablePaths(), name);
}

// The drag steers the cross as a stick would.
void Screens::ThrowAtMarker() {
    const Ref<ThrowableTutorialPoint> marker = Scenes::FindFirst<ThrowableTutorialPoint>();
    const Ref<ThrowablesInterlayer> throwables = DIContainer::AsSingle<ThrowablesInterlayer>();
    // Pressed even when there is no marker; the loop is then skipped and this amounts to a tap.
    _game.Press(kAimStart);
    // The marker is tested on each pass because it may vanish during the drag.
    for (float spent = 0.f; marker && IsAiming() && spent < kLongestAim; spent += Playtest::kFrameSeconds) {
        const Vec3 miss = Flat(marker->Position() - throwables->AimPoint());
        if (Length(miss) < kGoodAim) {
            break;
        }
        // Only the direction of the miss counts; the length stays the same. On a surface 1000
        // pixels wide, a miss of (3, 4) gives a drag of (90, 120).
        const Vec2 drag = Normalized(Vec2(miss.x, miss.z)) * kAimDrag * Surface::Size().x;
        _game.Drag(Playtest::ToFraction(Playtest::ToPixels(kAimStart) + drag));
    }
    // Reached whether the aim is good, the mode has ended or time has run out, so the press is not
    // left held.
    _game.Release();
}

} // namespace quietus
