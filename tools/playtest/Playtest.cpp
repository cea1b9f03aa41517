/*
 * Runs the game frame by frame for a script or a test, with input, calendar, random seed and data
 * folder under its control. `Launch` builds the application, and the input methods post an event
 * and then run a frame. Time passes through `Frame`, which moves the calendar along with the game.
 * `Run` gives each line to the command table and afterwards looks for trouble that the command
 * itself did not report.
 */
#include "playtest/Playtest.h"

#include "platform/content/Json.h"
#include "platform/device/LinuxFacts.h"
#include "platform/input/Input.h"
#include "platform/object/Halt.h"
#include "platform/object/Scenes.h"
#include "platform/render/Graphics.h"
#include "platform/storage/FileOperations.h"
#include "platform/storage/Storage.h"
#include "playtest/Stopwatch.h"

#include <sstream>

namespace quietus {
namespace {

// Logged as errors, yet a player can bring them about with nothing being wrong.
constexpr auto kErrorsOfOrdinaryPlay = std::to_array<std::string_view>({
    "Something went wrong. Cannot exchange.",
    "The Capacity should be more then 0...", // skin pieces won when every skin is complete
});

// Matches by the start of the message. An entry at exception level is a fault whatever its text.
bool IsFault(const LogEntry& entry) {
    const auto isThisOne = [&entry](std::string_view start) { return entry.message.starts_with(start); };
    return entry.level == LogLevel::Exception ||
           (entry.level == LogLevel::Error && std::ranges::none_of(kErrorsOfOrdinaryPlay, isThisOne));
}

// Rounds to the nearest frame: 0.5 s is 30 frames, while 0.005 s is none.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Playtest::kFrameSeconds);
}

} // namespace

// `_clock` and `_dice` read the `_options` member, since the parameter has been moved from. This
// relies on `_options` being declared before them.
Playtest::Playtest(PlaytestOptions options)
    : _options(std::move(options)), _clock(std::make_shared<ManualClock>(_options.date)), _dice(_options.seed) {
    if (_options.contentFolder.empty()) {
        _options.contentFolder = DefaultContentFolder();
    }
    // The chosen folder is written back to the options, so a relaunch finds the same saves.
    if (_options.dataFolder.empty()) {
        _options.dataFolder = _scratch.emplace().Path();
    }
    if (!_options.files) {
        _options.files = std::make_shared<FileOperations>(/*flushToDisk=*/false);
    }
    _host.size = _options.size;
    Launch();
}

// Defined here because the header only declares `Graphics`, which the `unique_ptr` must be able to
// delete. `_application` is declared last and so destroyed first, while the host, the folder hold
// and the scratch folder it was given still exist.
Playtest::~Playtest() = default;

void Playtest::Launch() {
    // Empty on the first launch and after `Quit`. `Relaunch` keeps the hold, and it is used again.
    if (!_dataFolderHold) {
        _dataFolderHold = Storage::Hold(_options.dataFolder);
    }
    // A relaunch comes back to a room, but leaves a campaign to its save.
    const bool takesShortcut = !_options.room.empty() || (_options.level && _launches == 0);
    // A copy, so the hook added below does not wrap itself once more at every relaunch.
    GameDefinition game = _options.game;
    std::string badShortcut;
    if (takesShortcut) {
        // Captures locals by reference, so it is valid only while `Launch` runs. The caller's own
        // hook goes first.
        game.beforeFirstScene = [&] {
            if (_options.game.beforeFirstScene) {
                _options.game.beforeFirstScene();
            }
            try {
                PrepareShortcut();
            } catch (const std::invalid_argument& error) {
                // Kept as text and thrown as `BadScript` once the application has been built,
                // rather than thrown through its start-up.
                badShortcut = error.what();
            }
        };
    }
    // The seed grows by one a launch: seed 1 gives 1, then 2 after a relaunch. A whole run can be
    // repeated, yet a relaunch does not replay the same draws.
    _application.emplace(LaunchOptions{.contentFolder = _options.contentFolder,
                                       .dataFolder = _options.dataFolder,
                                       .host = &_host,
                                       .logSink = [this](const LogEntry& entry) { Record(entry); },
                                       .developer = _options.developer,
                                       .clock = _clock,
                                       .seed = _options.seed + _launches++,
                                       .files = _options.files,
                                       .dataFolderHold = _dataFolderHold},
                         game);
    Scenes::OnLoaded().Connect(Owner::Forever(), [this] { _didLoadScene = true; });
    if (!badShortcut.empty()) {
        throw BadScript(badShortcut);
    }
    if (takesShortcut) {
        TakeShortcut();
    }
}

void Playtest::Quit() {
    // The application goes first, so the folder is still held while it shuts down.
    _application.reset();
    _dataFolderHold.reset();
}

// Holding the folder all the while, or another copy could take it before the launch.
void Playtest::Relaunch() {
    _application.reset();
    Launch();
}

void Playtest::Record(const LogEntry& entry) {
    _options.logSink(entry);
    if (IsFault(entry)) {
        _errors.push_back(entry.message);
    }
}

void Playtest::Run(std::istream& script) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        // Errors pile up over the whole run, so the count before the line tells which ones belong
        // to it. They bring a warning and do not stop the script.
        const std::size_t errorsBefore = _errors.size();
        try {
            _commands.Run(*this, line);
        } catch (const BadScript& error) {
            throw BadScript(fmt::format("line {}: {}", number, error.what()));
        } catch (const std::exception& error) {
            throw CommandFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
        if (const std::string refusal = LevelRefusal(); !refusal.empty()) {
            throw CommandFailure(fmt::format("line {} ({}): the level was refused: {}", number, line, refusal));
        }
        if (Halt::IsHalted()) {
            throw CommandFailure(fmt::format("line {} ({}): the game halted: {}", number, line, Halt::Reason()));
        }
        if (_errors.size() > errorsBefore) {
            _options.logSink({LogLevel::Warning, fmt::format("line {} ({}): the game logged an error", number, line)});
        }
    }
}

void Playtest::Run(const std::string& script) {
    std::istringstream lines(script);
    Run(lines);
}

void Playtest::Frame(float seconds) {
    // The calendar moves first, so the game sees the new time within this frame.
    _clock->Advance(TimeSpan::FromSeconds(seconds));
    // Cleared before each frame, so a load time is stored only for a frame that loaded a scene.
    _didLoadScene = false;
    const Stopwatch watch;
    App().RunFrame(seconds);
    if (_didLoadScene) {
        _loadMilliseconds = watch.Milliseconds();
    }
}

void Playtest::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) {
        Frame();
    }
}

void Playtest::Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no frame, and the default 30 s allow 1800.
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        FailIfHalted();
        if (left <= 0) {
            throw CommandFailure(fmt::format("still waiting for {} after {} s", what, limitSeconds));
        }
        Frame();
    }
}

void Playtest::FailIfHalted() {
    if (Halt::IsHalted()) {
        throw CommandFailure(fmt::format("the game halted: {}", Halt::Reason()));
    }
}

void Playtest::Press(Vec2 fraction) {
    _finger = ToPixels(fraction);
    // Any new press is an ordinary touch until `Stick` claims it by setting this after its own
    // press.
    _isOnStick = false;
    Input::PostPointerDown(_finger);
    Frame();
}

void Playtest::Drag(Vec2 fraction) {
    _finger = ToPixels(fraction);
    Input::PostPointerMove(_finger);
    Frame();
}

void Playtest::Release() {
    // Lifts the finger where it last was, which is why `Press` and `Drag` remember the position.
    Input::PostPointerUp(_finger);
    Frame();
}

void Playtest::Tap(Vec2 fraction) {
    // A finger still down is lifted first, at the cost of an extra frame, so the tap starts with a
    // fresh press.
    if (Input::PointerHeld()) {
        Release();
    }
    Press(fraction);
    Release();
}

void Playtest::PressKeys(std::span<const Key> keys) {
    // All keys go down before the one frame runs, so the game sees them as held together.
    std::ranges::for_each(keys, Input::PostKeyDown);
    Frame();
    std::ranges::for_each(keys, Input::PostKeyUp);
    Frame();
}

Graphics& Playtest::Screen() {
    if (!_graphics) {
        _graphics = Graphics::Offscreen();
    }
    return *_graphics;
}

void Playtest::Print(const Json& line) {
    _printed.push_back(line);
    if (_options.output) {
        *_options.output << line.Dump() << '\n' << std::flush;
    }
}

Json Playtest::Rounded(double number) {
    constexpr double kThousand = 1000.0;
    return std::round(number * kThousand) / kThousand;
}

// Fractions count y downwards and pixels upwards: on a 540 by 960 surface, (0.5, 0.25) becomes
// (270, 720). `ToFraction` is the inverse.
Vec2 Playtest::ToPixels(Vec2 fraction) {
    return Vec2(fraction.x, 1.f - fraction.y) * Surface::Size();
}

Vec2 Playtest::ToFraction(Vec2 pixels) {
    const Vec2 fraction = pixels / Surface::Size();
    return {fraction.x, 1.f - fraction.y};
}

} // namespace quietus
