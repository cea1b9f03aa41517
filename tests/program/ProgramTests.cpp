#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/device/LinuxFacts.h"
#include "platform/device/SdlHost.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "support/PlatformTest.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdio>

// The two programs as a person runs them, and the real window on a virtual display.

namespace quietus {
namespace {

using ::testing::HasSubstr;

// A shell command, run in the folder of the built programs.
class Shell {
public:
    explicit Shell(const std::string& command) {
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        _output = popen(fmt::format("cd '{}' && {{ {}; }} 2>&1", programs.string(), command).c_str(), "r");
    }
    ~Shell() { Finish(); }

    // Empty once the command has ended.
    std::string ReadLine() {
        std::array<char, 4096> line{};
        return std::fgets(line.data(), line.size(), _output) ? line.data() : "";
    }

    // Waits for it to end, and answers its exit code.
    int Finish() {
        if (_output) {
            for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
                printed += line;
            }
            const int status = pclose(std::exchange(_output, nullptr));
            _exitCode = WEXITSTATUS(status);
        }
        return _exitCode;
    }

    std::string printed;

private:
    std::FILE* _output;
    int _exitCode = -1;
};

// An X server of its own, and DISPLAY pointing at it.
class VirtualDisplay {
public:
    VirtualDisplay() {
        _process = std::stoi(_server.ReadLine());
        setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.ReadLine())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    ~VirtualDisplay() { kill(_process, SIGTERM); }

private:
    // The time-out ends it should the test crash.
    Shell _server{
        "echo $$; exec timeout 300 Xvfb -displayfd 1 -screen 0 800x800x24 -noreset -nolisten tcp 2>/dev/null"};
    pid_t _process = 0;
};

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

TEST(Programs, ARealMouseDragMovesTheJoystickAndRealKeysSteer) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    SdlHost host({.size = IntVec2(720, 640)}, data.Path()); // a surface of 360 x 640, between bars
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
