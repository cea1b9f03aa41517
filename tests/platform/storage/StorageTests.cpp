#include "platform/storage/FileOperations.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Storage.h"
#include "support/FailingDisk.h"
#include "support/FilesUnder.h"
#include "support/PlatformTest.h"
#include "support/StrayFiles.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace quietus {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;
using Path = std::filesystem::path;

std::string ContentsOf(const Path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::vector<std::string> Messages(const std::vector<LogEntry>& log) {
    std::vector<std::string> messages;
    for (const LogEntry& entry : log) {
        messages.push_back(entry.message);
    }
    return messages;
}

// Marks a file or folder immutable, which even its owner cannot write to, for as long as this lasts. Only a privileged
// process can, on a file system that knows the mark.
class Immutable {
public:
    explicit Immutable(const Path& path) : _path(path) { _isMarked = Mark(true); }
    ~Immutable() { Mark(false); }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    bool IsMarked() const { return _isMarked; }

private:
    bool Mark(bool isImmutable) const {
        const int descriptor = open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        const bool isDone = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                            ioctl(descriptor, FS_IOC_SETFLAGS,
                                  &(flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL)) == 0;
        if (descriptor >= 0) {
            close(descriptor);
        }
        return isDone;
    }

    Path _path;
    bool _isMarked = false;
};

class Saves : public PlatformTest {
protected:
    Path File() const { return DataFolder() / "save.json"; }
    SaveFile Reopened() { return {File(), _disk}; }

    FileOperations _disk{false};
};

// Both the file and its backup are whole wherever the disk fills or fails, so that one damaged later still has a good
// copy, and a save that fails is reported and takes its temporary away.
TEST_F(Saves, FailedAtAnyByteOrCallReadBackAsTheOldValuesOrTheNewAndLeaveAWholeBackup) {
    struct Way {
        const char* name;
        std::function<void(FailingDisk& disk, int at)> fail;
        const char* error;
        bool countsBytes = false;
    };
    const std::initializer_list<Way> ways = {
        {"filled after so many bytes", [](FailingDisk& disk, int at) { disk.Fill(at); }, "No space left", true},
        {"failing that open or rename", [](FailingDisk& disk, int at) { disk.FailOpenOrRename(at); }, "Input/output"},
    };
    for (const Way& way : ways) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(fmt::format("{}: {}", way.name, at));
            Reopened().Save("level", 1);
            Reopened().Save("mission", 1);
            FailingDisk disk;
            bool isReported = false;
            SaveFile save(File(), disk, {this, [&isReported] { isReported = true; }});
            way.fail(disk, at);
            {
                const SaveTransaction together(save);
                save.Save("level", 2);
                save.Save("mission", 2);
            }
            const int expected = isReported ? 1 : 2;
            EXPECT_EQ(Reopened().Load("level", 0), expected);
            EXPECT_EQ(Reopened().Load("mission", 0), expected);
            for (const auto& [file, contents] : FilesUnder(DataFolder())) {
                EXPECT_NE(file.extension(), ".tmp") << "left taking room";
            }
            if (!disk.HasFailed()) {
                if (way.countsBytes) {
                    EXPECT_GE(at, ContentsOf(File()).size() + ContentsOf(File().string() + ".bak").size());
                }
                break;
            }
            std::ofstream(File()) << "{";
            EXPECT_EQ(Reopened().Load("level", 0), 1) << "from the backup";
            if (!isReported) {
                EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "only the folder was not flushed, after the rename";
                continue;
            }
            EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr(way.error)));
            disk.Mend();
            save.Save("other", true);
            EXPECT_EQ(Reopened().Load("level", 0), 2) << "the lost change goes out with the next write";
        }
    }
}

// Whatever has become of a file, its last good copy is used, and what was there is kept beside it as it was.
TEST_F(Saves, ThatAreDamagedOrMissingAreSetAsideAndTheLastGoodCopyIsUsed) {
    struct Damage {
        const char* name;
        std::function<void(const Path&)> apply;
    };
    const auto write = [](const char* text) { return [text](const Path& file) { std::ofstream(file) << text; }; };
    const TemporaryFolder outside;
    const Path elsewhere = outside.Path() / "linked.json";
    std::ofstream(elsewhere) << R"({"level": 7})";
    const std::initializer_list<Damage> damages = {
        {"emptied", write("")},
        {"cut short", write("{\"level\": 3")},
        {"filled with noise", write("\xff\xfe garbage")},
        {"not an object", write("[1, 2]")},
        {"a pipe", MakePipe},
        {"a folder", MakeFolder},
        {"a link to an endless device", LinkToZeros},
        {"a link to a good save elsewhere",
         [&](const Path& file) { std::filesystem::create_symlink(elsewhere, file); }},
        {"larger than any save", MakeHuge},
        {"removed", [](const Path&) {}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const Path file = DataFolder() / damage.name / "save.json"; // so that no row sees what another left
        std::filesystem::create_directory(file.parent_path());
        const auto reopened = [&] { return SaveFile(file, _disk); };
        reopened().Save("level", 1);
        reopened().Save("level", 2);
        std::filesystem::remove(file);
        damage.apply(file);
        const std::string damaged = Described(file);

        EXPECT_EQ(reopened().Load("level", 0), 1);
        EXPECT_EQ(reopened().Load("level", 0), 1) << "and again at the next launch";
        if (damaged == "nothing") {
            EXPECT_EQ(Logged().back().message, file.string() + " is missing; using its backup");
        } else {
            EXPECT_EQ(Described(FileOperations::DamagedCopy(file, 1)), damaged);
        }
    }
    EXPECT_EQ(Described(elsewhere), R"("{"level": 7}")");
}

// A folder, a pipe or a link where a save's backup or temporary goes is kept aside, and the save goes through.
TEST_F(Saves, SetAsideWhatStandsWhereTheirBackupOrTemporaryGoes) {
    const TemporaryFolder outside;
    const Path elsewhere = outside.Path() / "elsewhere";
    std::ofstream(elsewhere) << "not ours";
    struct Case {
        const char* suffix;
        std::function<void(const Path&)> apply;
    };
    for (const Case& test : std::initializer_list<Case>{
             {".bak", MakeFolder},
             {".bak", MakePipe},
             {".tmp", MakeFolder},
             {".tmp", MakePipe},
             {".tmp", [&elsewhere](const Path& place) { std::filesystem::create_symlink(elsewhere, place); }}}) {
        const Path place = File().string() + test.suffix;
        Reopened().Save("level", 1);
        test.apply(place);
        const std::string stray = Described(place);
        SCOPED_TRACE(stray + " at " + test.suffix);

        Reopened().Save("level", 2);
        EXPECT_EQ(Reopened().Load("level", 0), 2);
        EXPECT_THAT(ContentsOf(File().string() + ".bak"), HasSubstr("\"level\": 1"));
        EXPECT_EQ(Described(FileOperations::DamagedCopy(place, 1)), stray);
        std::filesystem::remove_all(FileOperations::DamagedCopy(place, 1));
    }
    EXPECT_EQ(ContentsOf(elsewhere), "not ours");
}

// Whatever keeps the saves' folder from being made or looked into fails each save, with a word on which folder and why,
// and stays as it is. No name for a damaged copy is looked for without end: once all are taken, the file stays too.
TEST_F(Saves, WhoseFolderCannotBeUsedFailAndLeaveWhatStandsThere) {
    struct Case {
        const char* name;
        std::function<void(const Path&)> apply;
        const char* why;
    };
    const std::initializer_list<Case> cases = {
        {"a file", [](const Path& folder) { std::ofstream(folder) << "mine"; }, "Not a directory"},
        {"a pipe", MakePipe, "Not a directory"},
        {"a link to itself", [](const Path& folder) { std::filesystem::create_symlink(folder.filename(), folder); },
         "Too many levels of symbolic links"},
        {"a folder that may not be searched",
         [](const Path& folder) {
             MakeFolder(folder);
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read);
         },
         "Permission denied"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Path folder = DataFolder() / test.name / "data";
        std::filesystem::create_directory(folder.parent_path());
        test.apply(folder);
        if (geteuid() == 0 && test.why == std::string_view("Permission denied")) {
            continue; // this process may search anything
        }
        const std::string before = Described(folder);

        Storage::EnsureFolder(folder);
        Storage::File(folder / "save.json").Save("level", 1);
        EXPECT_THAT(Messages(Logged()),
                    Contains(AllOf(HasSubstr("Cannot use " + folder.string()), HasSubstr(test.why))));
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, AllOf(Not(::testing::IsEmpty()), Each(HasSubstr(test.why))));
        for (int time = 1; time <= 3; ++time) {
            Storage::File(test.name + std::string(".json")).Save("time", time);
        }
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "tried again at each write that went through, told once";
        EXPECT_EQ(Described(folder), before);
        std::error_code ignored; // so that the folder can be cleared
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    }
    EXPECT_TRUE(Storage::IsAnySavePending());

    // So too for a data folder named as a file, whether or not it may be run: the game plays on unlocked, and the file
    // is kept as it is.
    using std::filesystem::perms;
    for (const perms mode : {perms::owner_read | perms::owner_write, perms::owner_all}) {
        const Path file = DataFolder() / fmt::format("named {:o}", static_cast<int>(mode));
        std::ofstream(file) << "mine";
        std::filesystem::permissions(file, mode);
        EXPECT_FALSE(Storage::Hold(file)->lock) << file;
        EXPECT_EQ(ContentsOf(file), "mine");
    }

    std::ofstream(File()) << "{";
    for (int number = 1; number <= FileOperations::kMostDamagedCopies; ++number) {
        std::ofstream(FileOperations::DamagedCopy(File(), number)) << "{";
    }
    Reopened().Save("level", 1);
    EXPECT_THAT(TakeErrors(), Each(HasSubstr(fmt::format("{} damaged copies", FileOperations::kMostDamagedCopies))));
    EXPECT_EQ(Described(File()), "\"{\"");
}

// A file that size is read and written, whole; one byte more is refused unread, as damage, and never written.
TEST_F(Saves, AreReadAndWrittenUpToTheLargestSizeAndNoFurther) {
    const auto ofSize = [](std::uintmax_t size) {
        const std::string frame = R"({"level": 2, "text": ""})";
        return std::string(frame).insert(frame.size() - 2, size - frame.size(), 'x');
    };
    Reopened().Save("level", 1);
    Reopened().Save("level", 2);
    std::ofstream(File()) << ofSize(FileOperations::kLargestFile);
    EXPECT_EQ(Reopened().Load("level", 0), 2);
    std::ofstream(File()) << ofSize(FileOperations::kLargestFile + 1);
    EXPECT_EQ(Reopened().Load("level", 0), 1) << "from the backup";

    SaveFile save = Reopened();
    save.Save("text", ofSize(FileOperations::kLargestFile));
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr("larger than any save may be")));
    EXPECT_FALSE(Reopened().KeyExists("text"));
    EXPECT_EQ(Reopened().Load("level", 0), 1);

    // Lines added to a file may bring it to that size too, and no further.
    const Path journal = DataFolder() / "journal.jsonl";
    std::ofstream(journal) << std::string(FileOperations::kLargestFile - 2, 'x');
    EXPECT_THROW(_disk.Append(journal, "{}\n"), std::system_error);
    EXPECT_EQ(std::filesystem::file_size(journal), FileOperations::kLargestFile - 2);
    _disk.Append(journal, "\n\n");
    EXPECT_EQ(_disk.Read(journal)->size(), FileOperations::kLargestFile);
    const Path newJournal = DataFolder() / "new.jsonl";
    EXPECT_THROW(_disk.Append(newJournal, std::string(FileOperations::kLargestFile + 1, '\n')), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(newJournal));
}

// A kill can leave a save's temporary beside it, or a backup cut short. When the game next opens the file it takes the
// one away, keeping what is not a file, and writes the other anew from its file; a file that is itself damaged is left
// to its loading. Nothing else is touched, as the folder may be one that other programs keep their files in too.
TEST_F(Saves, LeftByAKillAreTidiedWhenNextOpenedAndNothingElseIs) {
    const Path other = DataFolder() / "data" / "other.json";
    const Path broken = DataFolder() / "broken.json";
    const Path single = DataFolder() / "data" / "single.json"; // written once, and so with no backup
    std::filesystem::create_directories(DataFolder() / "notes" / "deep");
    std::filesystem::create_directory(other.parent_path());
    for (const Path& file : {File(), other}) {
        SaveFile(file, _disk).Save("level", 1);
        SaveFile(file, _disk).Save("level", 2);
    }
    std::ofstream(File().string() + ".tmp") << "{\"level\": 3";
    std::ofstream(DataFolder() / "device-id.tmp") << "0123";
    std::ofstream(File().string() + ".bak") << "{\"lev";
    MakeFolder(other.string() + ".bak");
    MakePipe(other.string() + ".tmp");
    std::ofstream(broken) << "{";
    std::ofstream(broken.string() + ".bak") << "[";
    SaveFile(single, _disk).Save("level", 1);
    std::ofstream(DataFolder() / "notes" / "deep" / "draft.tmp") << "not ours";
    std::ofstream(DataFolder() / "photo.tmp") << "not ours";
    MakeFolder(DataFolder() / "build.tmp");
    std::ofstream(DataFolder() / "config.json") << R"({"theme": "dark"})";
    std::ofstream(DataFolder() / "config.json.bak") << "theme = light";
    const auto files = [&] {
        return FilesUnder(DataFolder(), [](const Path& file) { return file.filename() != ".lock"; });
    };
    auto expected = files();

    Relaunch();
    EXPECT_EQ(files(), expected) << "not before the game opens them";
    for (const Path& file : {File(), other, broken, single}) {
        Storage::File(file);
    }
    Storage::Read("device-id");
    expected.erase(File().string() + ".tmp");
    expected.erase(DataFolder() / "device-id.tmp");
    expected[File().string() + ".bak"] = expected[File()];
    expected[other.string() + ".bak"] = expected[other];
    expected[other.string() + ".bak.damaged/kept"] = expected.extract(other.string() + ".bak/kept").mapped();
    expected[broken.string() + ".damaged"] = expected[broken];
    expected[broken] = "{}";
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(Described(other.string() + ".tmp.damaged"), "a pipe");
}

// So that after a power cut the old save comes back or the new one, and never one whose rename was lost.
TEST_F(Saves, AreFlushedAndSoIsTheirFolderOnceRenamed) {
    class Recording final : public FileOperations {
    public:
        Recording() : FileOperations(false) {}
        void Rename(const Path& from, const Path& to) override {
            calls.push_back("rename to " + to.filename().string());
            FileOperations::Rename(from, to);
        }
        std::vector<std::string> calls;

    protected:
        int Sync(int descriptor) override {
            struct stat status {};
            fstat(descriptor, &status);
            calls.emplace_back(S_ISDIR(status.st_mode) ? "flush the folder" : "flush the file");
            return FileOperations::Sync(descriptor);
        }
    } disk;
    Reopened().Save("level", 1);
    SaveFile(File(), disk).Save("level", 2);
    EXPECT_THAT(disk.calls, ::testing::ElementsAre("flush the file", "rename to save.json.bak", "flush the folder",
                                                   "flush the file", "rename to save.json", "flush the folder"));
}

TEST_F(Saves, ThatAreDamagedOnAFullDiskAreSetAsideNotOverwrittenAndEachFailedWriteIsReported) {
    std::ofstream(File()) << "garbage";
    FailingDisk disk(0);
    int failures = 0;
    SaveFile save(File(), disk, {this, [&failures] { ++failures; }});
    EXPECT_EQ(failures, 1) << "writing the last good copy in its place";
    save.Save("level", 2);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(ContentsOf(File().string() + ".damaged"), "garbage");
    EXPECT_EQ(save.Load("level", 0), 2);
    EXPECT_FALSE(TakeErrors().empty());
}

// What the player was shown must reach the disk once it has room again, though that file does not change again: at
// the next write of any file, when the game is paused and when it quits.
TEST_F(Saves, WhoseWriteFailedAreWrittenAtTheNextWriteOfAnyFileAtAPauseAndAtTheQuit) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"another file saved", [] { Storage::File("settings.json").Save("sound", true); }},
        {"a pause", [this] { App().Pause(); }},
        {"the quit", [this] { Quit(); }},
    };
    int diamonds = 10;
    for (const auto& [name, catchUp] : ways) {
        SCOPED_TRACE(name);
        const auto disk = std::make_shared<FailingDisk>();
        Relaunch(disk);
        int caughtUp = 0;
        Storage::OnCaughtUp().Connect(this, [&caughtUp] { ++caughtUp; });
        disk->Fill();
        Storage::File("wallet.json").Save("diamonds", ++diamonds);
        Storage::Replace("kept", std::to_string(diamonds));
        Storage::File("other.json").Save("diamonds", diamonds);
        EXPECT_TRUE(Storage::IsAnySavePending());
        EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("Cannot save"))));

        disk->Mend();
        catchUp();
        EXPECT_EQ(caughtUp, 1);
        for (const char* file : {"wallet.json", "other.json"}) {
            EXPECT_EQ(SaveFile(DataFolder() / file, _disk).Load("diamonds", 0), diamonds) << file;
        }
        EXPECT_EQ(ContentsOf(DataFolder() / "kept"), std::to_string(diamonds));
    }
}

TEST_F(Saves, ReadAValueOfTheWrongTypeAsItsDefault) {
    std::ofstream(File()) << R"({"text": "7", "huge": 9000000000, "half": 1.5, "mixed": [1, "2"], "list": [1, 2]})";
    const SaveFile save = Reopened();
    for (const char* key : {"text", "huge", "half", "list"}) {
        EXPECT_EQ(save.Load(key, -1), -1) << key;
    }
    EXPECT_EQ(save.Load<std::int64_t>("huge", -1), 9'000'000'000);
    EXPECT_EQ(save.Load("mixed", std::vector{5}), std::vector{5});
    EXPECT_EQ(save.Load("list", std::vector{5}), (std::vector{1, 2}));
}

TEST_F(Saves, CannotLeaveTheDataFolder) {
    EXPECT_THROW(Storage::File("../save.json"), std::invalid_argument);
    EXPECT_THROW(Storage::File("data/../../save.json"), std::invalid_argument);
    EXPECT_THROW(Storage::File("/etc/save.json"), std::invalid_argument);
}

TEST_F(Saves, HoldTheirFolderUntilTheApplicationEndsAndAgainAfterARelaunch) {
    EXPECT_THROW(Storage::Hold(DataFolder()), DataFolderInUse);
    Relaunch();
    EXPECT_THROW(Storage::Hold(DataFolder()), DataFolderInUse);
    Quit();
    EXPECT_TRUE(Storage::Hold(DataFolder())->lock);
}

// As where the disk was full at their launch, with no room for a lock file, and has room again when they save: the
// first to write takes the lock, and the other, which read the folder before that write, writes nothing at all.
TEST_F(Saves, ThatLaunchedWithoutTheirLockTakeItAtTheirFirstWriteOrWriteNothing) {
    Quit();
    std::filesystem::remove(DataFolder() / ".lock");
    const auto unlocked = [this] { return std::make_shared<DataFolderHold>(DataFolderHold{.folder = DataFolder()}); };
    auto first = unlocked();
    const auto second = unlocked();
    const auto everyWrite = [](int value) {
        Storage::File("save.json").Save("bought", value);
        Preferences::SetInt("bought", value);
        Storage::Replace("device-id", "0\n");
        Storage::EnsureFolder("analytics");
    };

    Relaunch(nullptr, first);
    everyWrite(1);
    EXPECT_TRUE(first->lock);
    EXPECT_THROW(Storage::Hold(DataFolder()), DataFolderInUse) << "a third copy";
    EXPECT_FALSE(Storage::IsAnySavePending());

    Relaunch(nullptr, second);
    const auto before = EverythingUnder(DataFolder());
    everyWrite(2);
    EXPECT_TRUE(Storage::IsAnySavePending());
    first.reset();
    everyWrite(3);
    EXPECT_FALSE(second->lock) << "not even once the other has let go";
    Quit();
    EXPECT_EQ(EverythingUnder(DataFolder()), before) << "nor at the quit";
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("another copy may have written there since")));
    EXPECT_THAT(Logged(), Not(Contains(Field(&LogEntry::message, HasSubstr("Cannot use")))))
        << "a folder that is there already needs no making";
}

// A copy's lock is only as good as the lock file it holds: once the folder or that file is removed or replaced under
// it, the copy takes the lock again before it writes, by making the lock file, or, where another copy has made one
// since, writes nothing more.
TEST_F(Saves, WhoseLockFileIsTakenAwayLockAgainBeforeWritingOrWriteNothingMore) {
    const auto removeFolder = [this] { std::filesystem::remove_all(DataFolder()); };
    const auto removeLockFile = [this] { std::filesystem::remove(DataFolder() / ".lock"); };
    struct Case {
        const char* name;
        std::function<void()> takeAway;
        bool byAnotherCopy; // which then launches on the folder
        bool locksAgain;
    };
    int money = 0;
    for (const Case& test : std::initializer_list<Case>{
             {"the folder removed", removeFolder, false, true},
             {"the lock file removed", removeLockFile, false, true},
             {"the lock file replaced",
              [&] {
                  removeLockFile();
                  std::ofstream(DataFolder() / ".lock") << "";
              },
              false, false},
             {"the folder removed, and another copy launched", removeFolder, true, false},
             {"the lock file removed, and another copy launched", removeLockFile, true, false},
         }) {
        SCOPED_TRACE(test.name);
        Relaunch();
        test.takeAway();
        auto other = test.byAnotherCopy ? Storage::Hold(DataFolder()) : nullptr;
        const auto before = test.locksAgain ? std::map<Path, std::string>{} : EverythingUnder(DataFolder());
        Storage::File("save.json").Save("money", ++money);
        if (test.locksAgain) {
            EXPECT_THROW(Storage::Hold(DataFolder()), DataFolderInUse);
            EXPECT_EQ(SaveFile(File(), _disk).Load("money", 0), money);
            continue;
        }
        other.reset();
        Storage::File("save.json").Save("money", ++money);
        EXPECT_TRUE(Storage::IsAnySavePending());
        Quit();
        EXPECT_EQ(EverythingUnder(DataFolder()), before) << "nothing more, not even once the other has let go";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost its lock file, and another copy")))
            << "once, though it was tried at each save and at the quit";
    }
}

// What stands in place of the lock file, and what a hold on its folder then comes to.
struct LockCase {
    enum class Outcome { Locked, Refused, Unlocked };

    const char* name;
    std::function<void(const Path& folder)> prepare;
    Outcome outcome;
    const char* immutable = nullptr; // what to mark so, inside the folder; "." for the folder
};

std::function<void(const Path& folder)> LockFileOfMode(mode_t mode) {
    return [mode](const Path& folder) {
        std::ofstream(folder / ".lock") << "left by an old version";
        chmod((folder / ".lock").c_str(), mode);
    };
}

// Holds a data folder prepared so, beside another folder that a link may lead to, and checks that nothing else changed
// anywhere. Skips the test where a mark cannot be set.
void ExpectHold(const LockCase& test) {
    using Outcome = LockCase::Outcome;
    SCOPED_TRACE(test.name);
    const TemporaryFolder scratch;
    const Path folder = scratch.Path() / "data";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(scratch.Path() / "elsewhere");
    std::ofstream(scratch.Path() / "elsewhere" / "file") << "not ours";
    std::ofstream(folder / "save.json") << "{}";
    test.prepare(folder);
    const std::optional<Immutable> mark =
        test.immutable ? std::optional<Immutable>(std::in_place, folder / test.immutable) : std::nullopt;
    if (mark && !mark->IsMarked()) {
        GTEST_SKIP() << "this process cannot mark files immutable";
    }
    const auto before = EverythingUnder(scratch.Path());

    if (test.outcome == Outcome::Refused) {
        try {
            Storage::Hold(folder);
            ADD_FAILURE() << "not refused";
        } catch (const DataFolderUnlockable& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("the data folder {} cannot be locked", folder.string())));
        }
    } else {
        const auto hold = Storage::Hold(folder);
        EXPECT_EQ(hold->lock.has_value(), test.outcome == Outcome::Locked);
        if (hold->lock) {
            EXPECT_THROW(Storage::Hold(folder), DataFolderInUse) << "a real lock, which a second hold meets";
        }
    }
    auto after = EverythingUnder(scratch.Path());
    if (!before.contains(folder / ".lock") && test.outcome == Outcome::Locked) {
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::file_size(folder / ".lock"), 0);
        EXPECT_EQ(std::filesystem::status(folder / ".lock").permissions(), perms::owner_read | perms::owner_write);
        after.erase(folder / ".lock");
    }
    EXPECT_EQ(after, before) << "nothing else changed, inside the folder or out";
}

// A lock needs no write access, so whatever stands at the lock file's place and may not be written is locked as it is,
// and left so. A link is not followed, as the file would be made or locked wherever it leads. Where no lock can be had,
// a folder that could be written to is refused.
TEST_F(Saves, LockTheirFolderWhateverStandsInPlaceOfItsLockFile) {
    using Outcome = LockCase::Outcome;
    const auto link = [](const char* target) {
        return [target](const Path& folder) { std::filesystem::create_symlink(folder / target, folder / ".lock"); };
    };
    for (const LockCase& test : std::initializer_list<LockCase>{
             {"nothing", [](const Path&) {}, Outcome::Locked},
             {"a folder", [](const Path& folder) { std::filesystem::create_directory(folder / ".lock"); },
              Outcome::Locked},
             {"a read-only file", LockFileOfMode(0444), Outcome::Locked},
             {"a file that nobody may read or write", LockFileOfMode(0),
              geteuid() == 0 ? Outcome::Locked : Outcome::Refused},
             {"a pipe", [](const Path& folder) { mkfifo((folder / ".lock").c_str(), 0444); }, Outcome::Locked},
             {"a link to nowhere", link("../elsewhere/lock"), Outcome::Refused},
             {"a link to a file", link("../elsewhere/file"), Outcome::Refused},
             {"a link to a file of the folder", link("save.json"), Outcome::Refused},
         }) {
        ExpectHold(test);
    }
}

// As above, with marks that only a privileged process can set.
TEST_F(Saves, LockTheirFolderWhereItOrItsLockFileIsImmutable) {
    using Outcome = LockCase::Outcome;
    for (const LockCase& test : std::initializer_list<LockCase>{
             {"an immutable file", LockFileOfMode(0644), Outcome::Locked, ".lock"},
             {"nothing, in an immutable folder", [](const Path&) {}, Outcome::Unlocked, "."},
             {"a file, in an immutable folder", LockFileOfMode(0644), Outcome::Locked, "."},
         }) {
        ExpectHold(test);
        if (IsSkipped()) {
            return;
        }
    }
}

// On a network share a lock needs the file open for writing, so only a refusal to write leads to reading alone.
TEST_F(Saves, OpenTheirLockFileForWritingAndForReadingOnlyWhereWritingIsRefused) {
    struct Case {
        int firstError; // what the first attempt fails with, if anything
        std::vector<std::string> attempts;
        int error = 0; // what the hold then throws with, if anything
    };
    const std::string readWrite = "read and write, making it";
    const std::string readOnly = "read";
    const std::initializer_list<Case> cases = {
        {0, {readWrite}},
        {EACCES, {readWrite, readOnly}},
        {EPERM, {readWrite, readOnly}},
        {EROFS, {readWrite, readOnly}},
        {EISDIR, {readWrite, readOnly}},
        {ENOSPC, {readWrite}, ENOSPC},
        {EDQUOT, {readWrite}, EDQUOT},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::strerror(test.firstError));
        const TemporaryFolder folder;
        std::ofstream(folder.Path() / ".lock") << ""; // which a refusal to write leaves to be read
        std::vector<std::string> attempts;
        const auto open = [&](const Path& file, int flags) {
            const bool isReadOnly = (flags & O_ACCMODE) == O_RDONLY;
            attempts.push_back(isReadOnly ? readOnly : (flags & O_CREAT) != 0 ? readWrite : "read and write");
            if (attempts.size() == 1 && test.firstError != 0) {
                errno = test.firstError;
                return -1;
            }
            return ::open(file.c_str(), flags, S_IRUSR | S_IWUSR);
        };
        try {
            EXPECT_TRUE(FolderLock::TryHold(folder.Path(), open));
            EXPECT_EQ(test.error, 0) << "not thrown";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), test.error);
        }
        EXPECT_EQ(attempts, test.attempts);
    }
}

TEST_F(Saves, PreferencesOutlastARelaunch) {
    Preferences::SetFloat("health", 0.1f);
    Preferences::SetString("name", "Zoë \"Z\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Preferences::GetFloat("health"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

} // namespace

} // namespace quietus
