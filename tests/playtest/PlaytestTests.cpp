/*
 * Runs whole games from short scripts, without a window: each test launches a Playtest on a small
 * scene built in code, feeds it lines with Run, and reads back what they did through Printed,
 * Errors, Screen and the game's static services. Those statics belong to the running game, so a
 * test looks at them while its own Playtest is alive.
 */
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/device/TemporaryFolder.h"
#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Storage.h"
#include "platform/ui/controls/Button.h"
#include "playtest/Playtest.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <gmock/gmock.h>

namespace quietus {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A red backdrop, a joystick, and a button that a blocker can cover.
PlaytestOptions InASandbox(unsigned seed = 1) {
    // Handed over as a callback that runs before the first scene loads, so that the name Sandbox
    // is known when the launch asks for it.
    const auto addScene = [] {
        Content::Add("scenes/Sandbox", Json::Parse(R"({"children": [
            {"Camera": {"clearColor": "#FF0000"}},
            {"name": "Hud", "Canvas": {}, "children": [
                {"template": "ui/kit/Joystick"},
                {"name": "Go", "rect": {"size": [216, 192]}, "Button": {}},
                {"name": "Blocker", "active": false, "Image": {"raycastTarget": true}}]}]})"));
    };
    return {.seed = seed, .game = {.beforeFirstScene = addScene, .firstScene = "Sandbox"}, .logSink = [](auto&) {}};
}

TEST(Playtest, TellsABadLineFromAFailedOneAndNamesIt) {
    Playtest game(InASandbox());
    for (const std::string line : {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "monkey 1.5",
                                   "key Shift+Nope", "net maybe", "profile 1 paint"}) {
        EXPECT_THAT([&] { game.Run("# a comment\n\n" + line); }, ThrowsMessage<BadScript>(HasSubstr("line 3"))) << line;
    }
    for (const std::string line : {"until scene Elsewhere 0.1", "tap Blocker", "tap o", "spawn nothing"}) {
        EXPECT_THAT([&] { game.Run("wait 0 # fine\n" + line); }, ThrowsMessage<CommandFailure>(HasSubstr("line 2")))
            << line;
    }
}

TEST(Playtest, TouchesTakeTheRealPathSoABlockerBlocksThem) {
    Playtest game(InASandbox());
    int clicks = 0;
    Scenes::FindFirst<Button>()->OnClick.Connect(Owner::Forever(), [&] { ++clicks; });

    game.Run("stick 0.6 -0.3");
    EXPECT_LT(Distance(Input::Axes(), Vec2(0.6f, -0.3f)), 0.02f);
    // Both taps hit Go: its rect starts at (0.4, 0.45) and measures 0.2 by 0.1 of the screen, so
    // its centre is (0.5, 0.5). The stick, still held when the first Run returned, is let go by
    // the end of this one.
    game.Run("tap Hud/Go\n tap 0.5 0.5\n ui");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Input::Axes(), Vec2());
    EXPECT_THAT(game.Printed().back().Dump(),
                HasSubstr(R"("Hud/Go","text":"","rect":[0.4,0.45,0.2,0.1],"tappable":true)"));

    Scenes::FindNode("Blocker")->SetActive(true);
    // A blocked touch does not fail the script, so only the click count and the axes can show that
    // nothing got through.
    game.Run("tap Go\n stick 1 0");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Input::Axes(), Vec2());
}

TEST(Playtest, ASeedDecidesTheWholeRunAndTheCalendarOutlastsARelaunch) {
    const auto play = [](unsigned seed) {
        Playtest game(InASandbox(seed));
        game.Run("clock 86400\n monkey 40\n relaunch");
        EXPECT_EQ(Calendar::Now().Day(), 11);
        // Evaluated before the game is destroyed. The random value also tells apart runs that
        // reached the same time by different draws.
        return std::pair(Calendar::Now().Ticks(), Random::Value());
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

// The lock goes with the last descriptor of its file: were that closed in a relaunch, another copy could take the
// folder before the launch took it again.
TEST(Playtest, KeepsItsDataFolderLockedThroughARelaunchAndLetsGoAtAQuit) {
    const TemporaryFolder data;
    PlaytestOptions options = InASandbox();
    options.dataFolder = data.Path();
    Playtest game(options);
    // Watched only after the launch has taken the lock, so that its own opening is not counted.
    // Silence is success here, and a non-blocking read then returns -1 at once instead of waiting.
    const int events = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(events, (data.Path() / ".lock").c_str(), IN_OPEN | IN_CLOSE), 0);
    game.Run("relaunch");
    std::array<char, 4096> buffer{};
    EXPECT_LT(read(events, buffer.data(), buffer.size()), 0) << "the lock file was let go of or taken again";
    close(events);

    EXPECT_THROW(Storage::Hold(data.Path()), DataFolderInUse);
    game.Quit();
    EXPECT_TRUE(Storage::Hold(data.Path())->lock);
}

TEST(Playtest, CountsEveryErrorThatOrdinaryPlayCannotReach) {
    Playtest game(InASandbox());
    Log::Error("Something went wrong. Cannot exchange.");
    EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
    // The same words count when they come as an exception; only the plain error is let off.
    Log::Exception(std::runtime_error("Something went wrong. Cannot exchange."), "a test");
    Log::Error("Anything else");
    EXPECT_EQ(game.Errors().size(), 2U);
}

TEST(Playtest, DrawsWithNoDisplayBeforeAndAfterARelaunch) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Playtest game(InASandbox());
    for (int launch = 0; launch < 2; ++launch) {
        game.Run("profile 0.05 draw");
        const Pixels picture = game.Screen().Screenshot();
        ASSERT_EQ(picture.size, Surface::kDefaultSize);
        EXPECT_EQ(picture.At(10, 10), (Rgba8{255, 0, 0, 255}));
        game.Relaunch();
    }
    // 0.05 seconds in steps of a sixtieth make 3 frames. The report is read after the last
    // relaunch, so printed output must outlast one.
    EXPECT_EQ(game.Printed().back().At("frames").AsInteger(), 3);
}

} // namespace
} // namespace quietus
