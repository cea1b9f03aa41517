#pragma once

#include "platform/app/Application.h"
#include "platform/device/ScriptedHost.h"
#include "platform/device/TemporaryFolder.h"
#include "platform/object/Node.h"
#include "platform/object/Object.h"
#include "platform/time/Calendar.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

struct DataFolderHold;
class FileOperations;

// The root of the checkout.
const char* SourceFolder();

// A running application with the real content, an empty world and a data folder of its own. Any error that is logged
// and not claimed with `TakeErrors` fails the test. The fixture is an `Object`, so callbacks can be bound to `this`.
class PlatformTest : public ::testing::Test, public Object {
protected:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    // Override to register more types, or to start in a scene.
    virtual GameDefinition Game() const { return {}; }

    // Quits, and launches again on the same saves, through that disk and with that hold on them if they are given.
    void Relaunch(std::shared_ptr<FileOperations> files = nullptr, std::shared_ptr<DataFolderHold> hold = nullptr);
    void Quit() { _application.reset(); }
    Application& App() const { return *_application; }
    // The scripted network, speakers, vibrator and browser. They last across a relaunch.
    ScriptedHost& Devices() { return _host; }
    // The calendar: it starts on 2026-03-10 at 10:00, and moves only when told to.
    ManualClock& Clock() const { return *_clock; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

    void RunFrames(int count = 1);
    // Unscaled time.
    void RunSeconds(float seconds);
    // False if the condition still does not hold after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10.f);

    // Makes the text known as content under that name.
    static void AddContent(std::string name, std::string_view json);
    // Instantiates a template written in place.
    Ref<Node> Spawn(std::string_view json);

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    const std::vector<LogEntry>& Logged() const { return _log; }

private:
    TemporaryFolder _dataFolder;
    std::vector<LogEntry> _log;
    std::vector<std::string> _errors;
    ScriptedHost _host;
    std::unique_ptr<Application> _application;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>(DateTime(2026, 3, 10, 10));
    int _spawned = 0;
};

} // namespace quietus
