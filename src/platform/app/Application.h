#pragma once

#include "platform/object/Log.h"
#include "platform/object/Scenes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quietus {

struct DataFolderHold;
class Host;
class FileOperations;
class IClock;
class TypeRegistry;

// What the platform is told of the game that runs on it.
struct GameDefinition {
    std::function<void(TypeRegistry&)> registerTypes;
    std::function<void()> beforeFirstScene;
    std::string firstScene; // none leaves the world empty
    std::function<void()> afterFirstScene;

    // Assets that code reads by name wherever it needs them, each read and checked at launch by one of these
    // (`Content::CheckShared`), so that a fault in one halts the game there rather than at every use.
    std::vector<void (*)()> sharedAssets;
    // What each scene, by name, cannot work without.
    std::map<std::string, std::vector<SceneNeed>, std::less<>> sceneNeeds;
    // Where a game halted by a refusal may go back to, once it has been there; none leaves only QUIT.
    std::string menuScene;
};

struct LaunchOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile; // none overrides nothing
    Host* host = nullptr;               // outlives the application; a scripted one when null
    LogSink logSink;                    // standard error when empty
    bool developer = false;

    // What tests and scripted runs pin down. Left empty, they are the device's clock, a fresh seed and the real disk.
    std::shared_ptr<const IClock> clock;
    std::optional<std::uint64_t> seed;
    std::shared_ptr<FileOperations> files;

    // For whoever writes to the data folder before the launch: a hold taken first, from `Storage::Hold`. Else the
    // launch takes one, and throws `DataFolderInUse` as that does.
    std::shared_ptr<DataFolderHold> dataFolderHold;
};

// One run of the game, from launch to quit. It owns the order of a frame, and leaves nothing behind: a process can run
// one after another, though only one at a time.
//
// Content that the game cannot go on without and that is refused, at launch, in a scene load or by the code of a scene,
// halts it (`Halt`): the world stands still under a screen drawn with nothing but the platform, which names the file
// and field at fault and offers QUIT, and MENU where the menu can load.
class Application {
public:
    // Launches: the first scene is loaded when this returns.
    Application(LaunchOptions options, const GameDefinition& game);
    // Quits.
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application's.
    static const LaunchOptions& Options();

    // Asks whoever runs the frames to quit after this one.
    static void RequestQuit();
    static bool IsQuitRequested();

    void RunFrame(float realSeconds);

    // Going to the background and coming back. No frames run in between.
    void Pause();
    void Resume();
    bool IsPaused() const { return _paused; }

private:
    bool _paused = false;
};

} // namespace quietus
