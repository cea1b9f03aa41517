#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/device/LinuxFacts.h"
#include "platform/device/SdlHost.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Storage.h"
#include "support/FilesUnder.h"
#include "support/PlatformTest.h"
#include "support/Shell.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The two programs as a person runs them, and the real window on a virtual display.

namespace quietus {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// With no display, so that a copy refused at launch shows no box, which would wait for a click.
constexpr const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY ";

TEST(Programs, AnswerBadInputWithAReasonAndAnExitCode) {
    struct Case {
        std::string command;
        int exitCode;
        std::string says;
    };
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere ";
    for (const Case& test : std::initializer_list<Case>{{"./quietus --help", 0, "--fullscreen"},
                                                        {"./quietus --version", 0, "Quietus 1."},
                                                        {"./quietus --frobnicate", 2, "Usage"},
                                                        {"./quietus --size huge", 2, "540x960"},
                                                        {noDisplay + "timeout 60 ./quietus", 1, "no display"},
                                                        {"./playtest", 2, "Usage"},
                                                        {"./playtest --date yesterday - </dev/null", 2, "--date"},
                                                        {"./playtest --scene Nowhere - </dev/null", 1, "Nowhere"},
                                                        {"echo dance | ./playtest --scene '' -", 2, "line 1"},
                                                        {"echo tap Nothing | ./playtest --scene '' -", 1, "line 1"},
                                                        {"echo ui | ./playtest --scene '' -", 0, "{\"ui\":["}}) {
        Shell shell(test.command);
        EXPECT_EQ(shell.Finish(), test.exitCode) << test.command;
        EXPECT_THAT(shell.printed, HasSubstr(test.says)) << test.command;
    }
}

// Where the sprayer's jet should be, a plain shape, which is no template: the level stops as it is set up.
TEST(Programs, PlaytestEndsWithTheReasonWhenALevelCannotBeSetUp) {
    const TemporaryFolder content;
    std::filesystem::copy(std::filesystem::path(SourceFolder()) / "content", content.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path prefabs = content.Path() / "configs/Prefabs.json";
    std::ostringstream read;
    read << std::ifstream(prefabs).rdbuf();
    std::string text = read.str();
    const std::string jet = R"("ToxicAcidFireFX": "effects/shots:AcidJet")";
    ASSERT_NE(text.find(jet), std::string::npos);
    text.replace(text.find(jet), jet.size(), R"("ToxicAcidFireFX": "art/shapes:Block")");
    std::ofstream(prefabs) << text;

    Shell shell(
        fmt::format("printf 'wait 3\\nstate\\n' | ./playtest --content '{}' --room Toxic -", content.Path().string()));
    EXPECT_EQ(shell.Finish(), 1);
    EXPECT_THAT(shell.printed, HasSubstr("playtest: line 1 (wait 3): the level was refused: configs/Prefabs.json: "
                                         "ToxicAcidFireFX: \"art/shapes:Block\" cannot be made: "));
    EXPECT_THAT(shell.printed, Not(HasSubstr(R"({"scene")"))) << "the script goes no further";
}

TEST(Programs, RefuseADataFolderThatARunningCopyHoldsUntilThatCopyIsKilled) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    Shell holder(fmt::format("echo $$; exec ./quietus --size 180x320 --data-dir {}", data.Path().c_str()));
    const pid_t holderProcess = std::stoi(holder.ReadLine());
    ASSERT_FALSE(holder.ReadLine().empty()) << "the game logs as soon as it has launched";
    kill(holderProcess, SIGSTOP); // so that all it has written stays as it is
    const auto files = FilesUnder(data.Path());

    const std::string refusal =
        fmt::format("the data folder {} is in use by another running copy\n", data.Path().c_str());
    for (const auto& [program, script] : {std::pair{"quietus", ""}, std::pair{"playtest", " - </dev/null"}}) {
        Shell second(
            fmt::format("{}timeout 60 ./{} --data-dir {}{}", kNoDisplay, program, data.Path().c_str(), script));
        EXPECT_EQ(second.Finish(), 1) << program;
        EXPECT_EQ(second.printed, program + (": " + refusal));
    }
    EXPECT_EQ(FilesUnder(data.Path()), files) << "the second copies wrote nothing";

    kill(holderProcess, SIGKILL);
    holder.Finish();
    Shell next(fmt::format("echo ui | ./playtest --data-dir {} -", data.Path().c_str()));
    EXPECT_EQ(next.Finish(), 0);
    EXPECT_THAT(next.printed, HasSubstr("{\"ui\":["));
}

// A player who starts the game from the desktop sees no terminal, so a copy refused at launch says why in a box too,
// wherever a display is named. Here the one named cannot be opened, so that no box shows, and the copy says that as
// well. `playtest`, and a copy with no display, only print the reason.
TEST(Programs, ACopyRefusedAtLaunchSaysWhyInAWindowWhereThereIsADisplay) {
    const TemporaryFolder held;
    const auto heldByAnother = Storage::Hold(held.Path());
    const TemporaryFolder linked;
    std::filesystem::create_symlink(linked.Path() / "elsewhere", linked.Path() / ".lock");
    const std::string deadDisplay = "env -u WAYLAND_DISPLAY DISPLAY=:none ";
    const std::string inWindow = "quietus: nor can this be shown in a window: ";

    for (const auto& [folder, reason] : {std::pair{held.Path(), "is in use by another running copy"},
                                         {linked.Path(), "cannot be locked against another copy"}}) {
        struct Case {
            std::string command;
            bool triesAWindow;
        };
        for (const auto& [command, triesAWindow] : {Case{deadDisplay + "./quietus", true},
                                                    {kNoDisplay + std::string("./quietus"), false},
                                                    {deadDisplay + "./playtest - </dev/null", false}}) {
            Shell refused(fmt::format("timeout 60 {} --data-dir {}", command, folder.string()));
            EXPECT_EQ(refused.Finish(), 1) << command;
            EXPECT_THAT(refused.printed, HasSubstr(fmt::format("the data folder {} {}", folder.string(), reason)))
                << command;
            EXPECT_EQ(refused.printed.find(inWindow) != std::string::npos, triesAWindow)
                << command << ": " << refused.printed;
        }
    }
}

// The game quits from its halt screen, as a player would, and says how it ended: it could not go on.
TEST(Programs, AGameHaltedOnABrokenFileQuitsFromItsScreenWithTheReasonAndAFailure) {
    const VirtualDisplay display;
    const TemporaryFolder content;
    std::filesystem::copy(std::filesystem::path(SourceFolder()) / "content", content.Path(),
                          std::filesystem::copy_options::recursive);
    std::ofstream(content.Path() / "ui/kit/Dim.json") << R"({"Image": {"color": "#+fffff"}})";
    const TemporaryFolder data;

    Shell game(fmt::format("timeout 60 ./quietus --size 360x640 --content '{}' --data-dir '{}'",
                           content.Path().string(), data.Path().string()));
    // QUIT spans the width, at 0.815 of the height.
    EXPECT_EQ(Shell("timeout 30 xdotool search --sync --onlyvisible --name Quietus sleep 2 "
                    "mousemove --window %1 180 522 click 1")
                  .Finish(),
              0);
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.printed, HasSubstr("ui/kit/Dim.json: Image.color: \"#+fffff\" is neither"));
}

// Every change under a folder from now on, as "path: what", a file that is only opened for writing included. The
// folders under it are watched as they are now.
class ChangeWatch {
public:
    explicit ChangeWatch(const std::filesystem::path& folder) : _descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        Watch(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_directory()) {
                Watch(entry.path());
            }
        }
    }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;
    ~ChangeWatch() { close(_descriptor); }

    // What has changed since the last call. `allowed` is a file that may be opened for writing without changing.
    std::vector<std::string> Changes(const std::string& allowed = "") {
        std::vector<std::string> changes;
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (ssize_t size; (size = read(_descriptor, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const std::string name = _folders[event->wd] / (event->len > 0 ? event->name : "");
                if (event->mask == IN_CLOSE_WRITE && name == allowed) {
                    continue;
                }
                changes.push_back(fmt::format("{}: {:#x}", name, event->mask));
            }
        }
        return changes;
    }

private:
    static constexpr std::uint32_t kChanges =
        IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE;

    void Watch(const std::filesystem::path& folder) {
        _folders[inotify_add_watch(_descriptor, folder.c_str(), kChanges)] = folder;
    }

    int _descriptor;
    std::map<int, std::filesystem::path> _folders;
};

// A copy that is refused the folder changes nothing in it, whatever it would write first: saves, preferences, journals,
// the device id, or the clearing of a leftover. Only the lock file is opened for writing, as a network share needs.
TEST(Programs, RefuseAHeldDataFolderWithoutWritingAnythingToIt) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const std::string played = fmt::format("echo 'wait 3' | ./playtest --data-dir {} -", data.Path().c_str());
    ASSERT_EQ(Shell(played).Finish(), 0);
    ASSERT_TRUE(std::filesystem::is_directory(data.Path() / "data"));
    std::ofstream(data.Path() / "data" / "WalletMoney.json.tmp") << "{\"total\":"; // as a kill leaves it
    auto heldByAnother = Storage::Hold(data.Path());
    const std::string lockFile = data.Path() / ".lock";
    ChangeWatch watch(data.Path());

    for (const std::string& program : {fmt::format("./quietus --size 180x320 --data-dir {}", data.Path().c_str()),
                                       fmt::format("./playtest --data-dir {} - </dev/null", data.Path().c_str())}) {
        Shell refused(kNoDisplay + ("timeout 60 " + program));
        EXPECT_EQ(refused.Finish(), 1) << program;
        EXPECT_THAT(refused.printed, HasSubstr("is in use by another running copy")) << program;
        EXPECT_THAT(watch.Changes(lockFile), IsEmpty()) << program;
    }

    heldByAnother.reset();
    ASSERT_EQ(Shell(played).Finish(), 0);
    EXPECT_THAT(watch.Changes(lockFile), Not(IsEmpty())) << "a copy that holds the folder is seen to write";
}

TEST(Programs, ARealMouseDragMovesTheJoystickAndRealKeysSteer) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    SdlHost host({.size = IntVec2(720, 640)}); // a surface of 360 x 640, between bars
    const std::unique_ptr<Graphics> graphics = Graphics::ForCurrentContext();
    Application application({.contentFolder = DefaultContentFolder(), .dataFolder = data.Path(), .host = &host}, {});
    Content::Add("test/Hud", Json::Parse(R"({"Canvas": {}, "children": [{"template": "ui/kit/Joystick"}]})"));
    Template<>("test/Hud").Instantiate();

    const auto leadsTo = [&](const std::string& action, const std::function<bool()>& outcome) {
        EXPECT_EQ(Shell("xdotool " + action).Finish(), 0) << action;
        for (int frame = 0; frame < 600 && !outcome(); ++frame) {
            host.PumpEvents();
            application.RunFrame(1.f / 60.f);
            graphics->Draw();
            graphics->Present(host.Viewport());
            host.Present(60);
        }
        return outcome();
    };

    // The window is centred, so its corner is at (40, 80).
    ASSERT_TRUE(leadsTo("mousemove 400 560 mousedown 1", Input::PointerHeld));
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(180, 160)), 2.f);
    EXPECT_TRUE(leadsTo("mousemove 490 440", [] { return Distance(Input::Axes(), Vec2(0.6f, 0.8f)) < 0.02f; }));
    EXPECT_TRUE(leadsTo("mouseup 1", [] { return Input::Axes() == Vec2(); }));
    EXPECT_TRUE(leadsTo("keydown a", [] { return Input::Axes() == Vec2(-1.f, 0.f); }));

    std::raise(SIGTERM);
    EXPECT_EQ(host.PumpEvents(), RunState::Closed);
}

} // namespace
} // namespace quietus
