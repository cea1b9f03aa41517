#pragma once

#include "app/Game.h"
#include "platform/device/ScriptedHost.h"
#include "platform/device/TemporaryFolder.h"
#include "platform/input/Key.h"
#include "platform/math/Random.h"
#include "platform/time/Calendar.h"
#include "playtest/commands/Commands.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>

namespace quietus {

struct DataFolderHold;
class FileOperations;
class Graphics;
class Json;

struct PlaytestOptions {
    std::filesystem::path contentFolder;   // none: the one above the program
    std::filesystem::path dataFolder;      // none: a fresh one, removed afterwards
    std::shared_ptr<FileOperations> files; // none: the real disk, unflushed
    unsigned seed = 1;
    IntVec2 size = Surface::kDefaultSize;
    DateTime date{2026, 3, 10, 10};
    bool developer = true;
    std::optional<int> level = std::nullopt; // starts on that global level
    std::string room = {};                   // starts in that room of the test sequence, as if it were `level`
    GameDefinition game = QuietusGame();
    LogSink logSink = Log::PrintToStandardError;
    std::ostream* output = nullptr; // also receives each line that a command prints
};

// Plays the real game without a person: the same application and content, on scripted devices, a fixed frame, a seeded
// random source and a set calendar. The `playtest` program and the journey tests both drive it; see docs/playtest.md.
//
// Screen positions are fractions from the top left. Whatever cannot be done throws `CommandFailure`.
class Playtest {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;
    static constexpr float kDefaultPatience = 30.f; // seconds

    // Launches the game.
    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    // Runs commands, one a line. What it throws names the line; a bad line throws `BadScript`.
    void Run(std::istream& script);
    void Run(const std::string& script);

    // One frame of that many seconds, as a device whose frame rate wavers would run it.
    void Frame(float seconds = kFrameSeconds);
    void Wait(float seconds);
    // `what` completes the failure's "still waiting for ...".
    void Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds = kDefaultPatience);
    // Throws once the game has halted, for whatever runs frames until something happens: a halted game's clock stands
    // still, and nothing happens in it.
    static void FailIfHalted();

    // Each of these runs a frame, in which the game sees it.
    void Press(Vec2 fraction);
    void Drag(Vec2 fraction);
    void Release();
    void Tap(Vec2 fraction);
    // Taps the visible interface node with that name, or whose path ends so. Of several, a tappable one is preferred,
    // then the topmost. Whatever covers it gets the tap instead.
    void Tap(std::string_view name);
    // Holds the on-screen joystick at that deflection (y is up); zero lets go.
    void Stick(Vec2 deflection);
    // Presses the keys together and lets go.
    void PressKeys(std::span<const Key> keys);

    // Puts the player there, and runs a frame.
    void Place(float x, float z);

    // Quits, and lets go of the data folder.
    void Quit();
    // Quits, and launches again on the same saves, holding the data folder throughout.
    void Relaunch();
    Application& App() { return _application.value(); }

    // Made on first use, so that a run that never draws needs no GL.
    Graphics& Screen();
    ScriptedHost& Devices() { return _host; }
    // The calendar, which also moves with every frame.
    ManualClock& Clock() { return *_clock; }
    // For a scripted player's choices, which must not disturb the game's own draws.
    RandomGenerator& Dice() { return _dice; }

    void Print(const Json& line);
    const std::vector<Json>& Printed() const { return _printed; }
    // What the game has logged as errors, less the few that ordinary play can reach.
    const std::vector<std::string>& Errors() const { return _errors; }
    // How long the last frame that loaded a scene took.
    double LoadMilliseconds() const { return _loadMilliseconds; }

    // To three decimals, for printing.
    static Json Rounded(double number);
    static Vec2 ToPixels(Vec2 fraction);
    static Vec2 ToFraction(Vec2 pixels);

private:
    void Launch();
    void PrepareShortcut() const;
    void TakeShortcut();
    // Why the level in play could not be set up; empty for one that could.
    static std::string LevelRefusal();
    void Record(const LogEntry& entry);

    PlaytestOptions _options;
    CommandTable _commands = AllCommands();
    std::optional<TemporaryFolder> _scratch;
    std::shared_ptr<DataFolderHold> _dataFolderHold;
    ScriptedHost _host;
    std::shared_ptr<ManualClock> _clock;
    RandomGenerator _dice;
    unsigned _launches = 0;
    Vec2 _finger; // surface pixels
    bool _isOnStick = false;
    std::vector<Json> _printed;
    std::vector<std::string> _errors;
    std::unique_ptr<Graphics> _graphics;
    bool _didLoadScene = false;
    double _loadMilliseconds = 0.0;
    std::optional<Application> _application;
};

} // namespace quietus
