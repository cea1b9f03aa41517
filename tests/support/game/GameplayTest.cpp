/*
 * Boots the game through a `Playtest` and turns its errors into test failures. `Open` wraps a
 * level text into launch options, `Launch` ends any earlier game and starts the new one, and
 * `Start` leaves the first screen. The other methods work on the running game, so they need a
 * launch that succeeded.
 */
#include "support/game/GameplayTest.h"

#include "characters/registry/EnemiesController.h"
#include "flow/gameplay/GameManager.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "player/PlayerContainer.h"
#include "support/PlatformTest.h"
#include "ui/screens/canvases/GameplayCanvas.h"

namespace quietus {

// `Launch` calls this too, so errors left unclaimed by one launch fail the test before the next
// begins. Quitting comes before the check, while the game still holds its error list; with no game
// there is nothing to check.
void GameplayTest::TearDown() {
    if (_game) {
        _game->Quit();
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "errors were logged";
        _game.reset();
    }
}

void GameplayTest::Open(std::string_view levelFile, const RoomOptions& room) {
    PlaytestOptions options;
    options.room = "levels/TestRoom";
    options.level = room.globalLevel;
    // The hook owns the parsed level and a copy of the room, as it runs after the caller's text
    // may be gone. It also keeps the hook that the options came with, which this assignment
    // replaces, and runs it last.
    options.game.beforeFirstScene = [name = options.room, level = Json::Parse(levelFile), room,
                                     gamesOwn = options.game.beforeFirstScene] {
        Content::Add(name, level);
        ProgressShortcuts().AddRoom(name, room.kind);
        if (room.beforeLaunch) {
            room.beforeLaunch();
        }
        if (gamesOwn) {
            gamesOwn();
        }
    };
    Launch(std::move(options));
}

void GameplayTest::Start() {
    // By the canvas's own call, so that it also starts a level whose first screen is an offer.
    if (!GameManager::Status().IsPlaying()) {
        Service<GameplayCanvas>().StartGame();
    }
    RunFrames();
}

void GameplayTest::Launch(PlaytestOptions options) {
    TearDown();
    // This is a position in the error list of one `Playtest`, so it starts again with a new one.
    _errorsTaken = 0;
    if (options.contentFolder.empty()) {
        options.contentFolder = std::filesystem::path(SourceFolder()) / "content";
    }
    options.logSink = [this](const LogEntry& entry) {
        _log.push_back(entry.message);
        if (entry.level == LogLevel::Exception) {
            Log::PrintToStandardError(entry); // in case what follows never gets as far as reporting it
        }
    };
    // If the launch throws, the optional stays empty and `IsLaunched` answers false.
    _game.emplace(std::move(options));
}

void GameplayTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Game().Frame();
    }
}

// A `CommandFailure` is what becomes false here; other exceptions pass through to the test.
bool GameplayTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    try {
        Game().Until(condition, "a condition", limitSeconds);
        return true;
    } catch (const CommandFailure&) {
        return false;
    }
}

PlayerContainer& GameplayTest::Player() {
    return static_cast<PlayerContainer&>(*Service<EnemiesController>().GetPlayer());
}

std::vector<std::string> GameplayTest::TakeErrors() {
    const std::vector<std::string>& errors = Game().Errors();
    // The list itself is not cleared. With one error taken and three logged, the exchange yields 1
    // and stores 3, so the last two are copied out.
    return {errors.begin() + static_cast<std::ptrdiff_t>(std::exchange(_errorsTaken, errors.size())), errors.end()};
}

} // namespace quietus
