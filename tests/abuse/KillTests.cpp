/*
 * Kills the real program in the middle of its saves, again and again, and checks that the files
 * left behind are whole and have lost nothing. A typist process keeps pressing a key that earns
 * money, so there is always something to save. SaveWatch counts the finished saves from file
 * events, and KillAfter uses that count both to time the kill and to work out how much money must
 * be on disk. All cases of a shard share one data folder, so each launch goes on from what the
 * last kill left.
 */
#include "abuse/AbuseTest.h"
#include "platform/content/Json.h"
#include "support/Shell.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <map>

namespace quietus {
namespace {

constexpr std::string_view kMoneyFile = "WalletMoney.json";
constexpr int kMoneyForAKey = 1000;
// The longest silence between two file events, not the length of a whole launch.
constexpr int kLongestLaunch = 120'000; // milliseconds
constexpr int kMostSavesOfALaunch = 8;

// Follows the saves that another process makes in a data folder.
class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& dataFolder) {
        for (const std::filesystem::path& folder : {dataFolder, dataFolder / "data"}) {
            inotify_add_watch(_events, folder.c_str(), IN_OPEN | IN_MOVED_TO);
        }
    }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    ~SaveWatch() { close(_events); }

    // False if nothing happens in that time.
    bool Poll(int milliseconds) {
        pollfd waiting{.fd = _events, .events = POLLIN};
        if (poll(&waiting, 1, milliseconds) <= 0) {
            return false;
        }
        // One read can return several events, each a header followed by a name of varying length,
        // so the loop steps by both sizes.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        const ssize_t size = read(_events, buffer.data(), buffer.size());
        for (const char* next = buffer.data(); next < buffer.data() + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(next);
            Note(event.mask, event.len > 0 ? event.name : "");
            next += sizeof(inotify_event) + event.len;
        }
        return true;
    }

    // A file that has not been saved yet counts as 0.
    int Finished(std::string_view file) { return _finished[std::string(file)]; }
    int Finished() const { return _allFinished; }
    bool IsSaving() const { return _isSaving; }

private:
    void Note(std::uint32_t what, const std::string& file) {
        // A save shows up as a .tmp file being opened and ends when a file is moved into place.
        // Only the move counts as finished.
        if (what == IN_MOVED_TO) {
            ++_finished[file];
            ++_allFinished;
            _isSaving = false;
        } else if (file.ends_with(".tmp")) {
            _isSaving = true;
        }
    }

    int _events = inotify_init1(IN_CLOEXEC);
    std::map<std::string, int> _finished;
    int _allFinished = 0;
    bool _isSaving = false;
};

// Numbers and times only grow in these runs; all else stays.
void ExpectNothingLost(const Json& before, const Json& after) {
    for (const auto& [key, old] : before.AsObject()) {
        // A missing key ends the comparison of this file, while keys that are new in the later
        // save are let through.
        ASSERT_TRUE(after.Find(key)) << key;
        if (old.IsNumber()) {
            EXPECT_GE(after.At(key).AsNumber(), old.AsNumber()) << key;
        } else if (!key.starts_with("DUSKFEN_REVENUE")) {
            EXPECT_EQ(after.At(key).Dump(), old.Dump()) << key;
        }
    }
}

class Killed : public AbuseTest {
protected:
    using Saves = std::map<std::filesystem::path, Json>;

    // Throws for a file that is not whole.
    Saves ReadSaves() const {
        Saves saves;
        for (const std::filesystem::path& file : SaveFilesIn(_data.Path())) {
            // Keyed by the bare file name, so that MoneyIn finds its file whichever folder holds
            // it.
            saves[file.filename()] = Json::Parse(ReadFile(_data.Path() / file));
        }
        return saves;
    }

    static std::int64_t MoneyIn(const Saves& saves) {
        return saves.at(kMoneyFile).AsObject().front().value.AsInteger();
    }

    // Launches the program and kills it in a save, after that many. Answers whether the save was still under way.
    bool KillAfter(int saves) {
        const Saves before = ReadSaves();
        // Watching starts before the program does, so no save of this launch goes uncounted.
        SaveWatch watch(_data.Path());
        // The shell prints its process number and then becomes the game through exec, so the
        // number read is that of the game and the kill hits it directly.
        Shell game(
            fmt::format("echo $$; exec ./quietus --developer --size 180x320 --data-dir {}", _data.Path().c_str()));
        const pid_t process = std::stoi(game.ReadLine());
        // For 3 saves this waits until three files have been moved into place and another
        // temporary has been opened.
        while (watch.Finished() < saves || !watch.IsSaving()) {
            if (!watch.Poll(kLongestLaunch)) {
                ADD_FAILURE() << "the game does not save";
                break;
            }
        }
        kill(process, SIGKILL);
        game.Finish();
        // Takes in the events still queued from before the kill, or the money check would count
        // too few saves.
        while (watch.Poll(0)) {
        }

        EXPECT_THAT(game.printed, ::testing::Not(::testing::ContainsRegex("Cannot (read|save)|Error|Exception")));
        const Saves after = ReadSaves();
        for (const auto& [file, values] : before) {
            ExpectNothingLost(values, after.at(file));
        }
        // Three finished saves of the money file on top of 5000 must leave 8000. A save cut short
        // must add nothing.
        EXPECT_EQ(MoneyIn(after), MoneyIn(before) + kMoneyForAKey * watch.Finished(kMoneyFile));
        return watch.IsSaving();
    }

    TemporaryFolder _data;
};

TEST_P(Killed, WhileSavingTheProgramKeepsTheOldOrTheNewValueOfEverything) {
    // This first run leaves the saves that KillAfter reads as its starting point; MoneyIn throws
    // if the money file is not among them.
    Launch({.dataFolder = _data.Path(), .date = {2020, 1, 1}, .level = 8});
    Game().Run("console AddAllResources 1");
    Game().Quit();

    const VirtualDisplay display;
    Shell typist("echo $$; exec xdotool key --delay 40 --repeat 1000000 m 2>/dev/null"); // the cheat for money
    const pid_t typistProcess = std::stoi(typist.ReadLine());
    for (const int number : Cases(Size(3, 200))) {
        SCOPED_TRACE(fmt::format("case {}", number));
        const int saves = RandomGenerator(number).Range(0, kMostSavesOfALaunch);
        Report(fmt::format("case {}: to be killed after {} saves", number, saves));
        // A kill that comes too late is checked all the same, but does not count.
        int attempts = 1;
        // At the everyday size the limit is 1, so the program is launched once and not retried. At
        // full size it is launched up to 50 times, until a kill lands inside a save.
        for (; !KillAfter(saves) && attempts < Size(1, 50); ++attempts) {
        }
        Report(fmt::format("case {}: killed after {} saves, in {} attempts", number, saves, attempts));
    }
    kill(typistProcess, SIGTERM);

    // Last, the game loads in this process what the final kill left, and must reach a level
    // without reporting an unreadable file.
    Launch({.dataFolder = _data.Path()});
    Game().Run("onward to level");
    EXPECT_THAT(Logged(), ::testing::Not(::testing::Contains(::testing::HasSubstr("Cannot read"))));
    Game().Quit();
}

INSTANTIATE_TEST_SUITE_P(Abuse, Killed, ::testing::Range(0, AbuseTest::Shards()));

} // namespace
} // namespace quietus
