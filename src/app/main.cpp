#include "app/Game.h"
#include "platform/device/LinuxFacts.h"
#include "platform/device/SdlHost.h"
#include "platform/object/Halt.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Storage.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <csignal>
#include <cstdio>

namespace quietus {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;

void DeclareOptions(CLI::App& parser, LaunchOptions& launch, WindowOptions& window) {
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", Device::App().name + " " + Device::App().version);
    parser.add_option("--data-dir", launch.dataFolder, "Where saves are kept")->type_name("DIR")->capture_default_str();
    parser.add_option("--content", launch.contentFolder, "The game's content folder")->check(CLI::ExistingDirectory);
    const auto setSize = [&window](const std::string& text) {
        window.size = Surface::ParseSize(text);
        if (!window.size) {
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
        }
    };
    parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    parser.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    parser.add_flag("--developer", launch.developer, "Turn on the cheat keys, the console and the options sheet");
}

// Answers the exit code: a failure if the game halted on content that it could not go on without, and was then quit.
int Play(LaunchOptions launch, const WindowOptions& window) {
    launch.dataFolderHold = Storage::Hold(launch.dataFolder); // before the window, so that a refused copy opens none
    SdlHost host(window);
    const std::unique_ptr<Graphics> graphics = Graphics::ForCurrentContext();
    launch.host = &host;
    Application application(std::move(launch), QuietusGame());

    float frameSeconds = 0.f;
    for (RunState state = host.PumpEvents(); state != RunState::Closed; state = host.PumpEvents()) {
        if (state == RunState::Suspended) {
            application.Pause();
            continue;
        }
        application.Resume();
        application.RunFrame(frameSeconds);
        if (Application::IsQuitRequested()) {
            break;
        }
        Guarded("drawing", [&] { graphics->Draw(); });
        graphics->Present(host.Viewport());
        frameSeconds = host.Present(Device::FrameCap());
    }
    return Halt::IsHalted() ? kExitFailure : 0;
}

// Says why the game cannot go on: on standard error, and in a box for a player who started it from the desktop and has
// no terminal to read.
int Fail(const std::string& reason) {
    std::fprintf(stderr, "quietus: %s\n", reason.c_str());
    std::string sentence = reason;
    if (!sentence.empty()) {
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    }
    try {
        SdlHost::ShowAlert(Device::App().name, sentence);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quietus: nor can this be shown in a window: %s\n", error.what());
    }
    return kExitFailure;
}

} // namespace
} // namespace quietus

int main(int argc, char** argv) {
    using namespace quietus;

    LaunchOptions launch{.contentFolder = DefaultContentFolder(),
                         .dataFolder = DefaultDataFolder(),
                         .settingsFile = DefaultSettingsFile()};
    WindowOptions window;
    CLI::App parser("Sneak, strike, hide the bodies, reach the exit.", "quietus");
    DeclareOptions(parser, launch, window);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? 0 : kExitBadUsage;
    }

    window.icon = launch.contentFolder / "Icon.svg";
    std::signal(SIGPIPE, SIG_IGN); // a server that hangs up must not end the game
    try {
        return Play(std::move(launch), window);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
