/*
 * Drives an `Application` frame by frame from the test's own thread and gathers what it logs.
 * `SetUp` and `Relaunch` share one path, so a relaunch keeps the data folder, host, clock and log
 * of the test and replaces just the application. Errors gather in a list that `TakeErrors` empties
 * and `TearDown` expects to be empty.
 */
#include "support/PlatformTest.h"

#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/storage/FileOperations.h"

namespace quietus {

void PlatformTest::SetUp() {
    Relaunch();
}

void PlatformTest::TearDown() {
    // Comes before the check, so that errors logged while quitting count too.
    Quit();
    EXPECT_THAT(_errors, ::testing::IsEmpty()) << "errors were logged";
}

void PlatformTest::Relaunch(std::shared_ptr<FileOperations> files, std::shared_ptr<DataFolderHold> hold) {
    // The new application is built before the assignment below would drop the old one, so without
    // this two would be alive on one data folder.
    Quit();
    LaunchOptions options;
    options.contentFolder = std::filesystem::path(SourceFolder()) / "content";
    options.dataFolder = DataFolder();
    options.host = &_host;
    options.clock = _clock;
    options.seed = 1;
    options.files = files ? std::move(files) : std::make_shared<FileOperations>(/*flushToDisk=*/false);
    options.dataFolderHold = std::move(hold);
    options.logSink = [this](const LogEntry& entry) {
        _log.push_back(entry);
        if (entry.level >= LogLevel::Error) {
            _errors.push_back(entry.message);
        }
    };
    _application = std::make_unique<Application>(std::move(options), Game());
}

void PlatformTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _application->RunFrame(kFrameSeconds);
    }
}

void PlatformTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

bool PlatformTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and after the last: a limit of 10 seconds
    // gives 600 frames and up to 601 tests.
    for (int left = RoundToInt(limitSeconds / kFrameSeconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void PlatformTest::AddContent(std::string name, std::string_view json) {
    Content::Add(std::move(name), Json::Parse(json));
}

Ref<Node> PlatformTest::Spawn(std::string_view json) {
    // The counter gives each spawned text a content name of its own within the test.
    const std::string name = fmt::format("test/Spawned{}", ++_spawned);
    AddContent(name, json);
    return Template<>(name).Instantiate();
}

std::vector<std::string> PlatformTest::TakeErrors() {
    return std::exchange(_errors, {});
}

} // namespace quietus
