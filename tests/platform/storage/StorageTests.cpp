#include "platform/storage/FileOperations.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Storage.h"
#include "support/FailingDisk.h"
#include "support/FilesUnder.h"
#include "support/PlatformTest.h"

#include <fstream>
#include <sstream>

namespace quietus {
namespace {

using ::testing::HasSubstr;
using Path = std::filesystem::path;

std::string ContentsOf(const Path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class Saves : public PlatformTest {
protected:
    Path File() const { return DataFolder() / "save.json"; }
    SaveFile Reopened() { return {File(), _disk}; }

private:
    FileOperations _disk{false};
};

// Both the file and its backup are whole wherever the disk fills, so that one damaged later still has a good copy.
TEST_F(Saves, FailedAtAnyByteReadBackAsTheOldValuesOrTheNewAndLeaveAWholeBackup) {
    for (std::size_t room = 0;; ++room) {
        SCOPED_TRACE(room);
        Reopened().Save("level", 1);
        Reopened().Save("mission", 1);
        FailingDisk disk(room);
        SaveFile save(File(), disk);
        {
            const SaveTransaction together(save);
            save.Save("level", 2);
            save.Save("mission", 2);
        }
        const int expected = disk.HasFailed() ? 1 : 2;
        EXPECT_EQ(Reopened().Load("level", 0), expected);
        EXPECT_EQ(Reopened().Load("mission", 0), expected);
        for (const auto& [file, contents] : FilesUnder(DataFolder())) {
            EXPECT_NE(file.extension(), ".tmp") << "left taking room";
        }
        if (!disk.HasFailed()) {
            EXPECT_GE(room, ContentsOf(File()).size() + ContentsOf(File().string() + ".bak").size());
            break;
        }
        EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr("No space left")));

        std::ofstream(File()) << "{";
        EXPECT_EQ(Reopened().Load("level", 0), 1) << "from the backup";
        disk.Mend();
        save.Save("other", true);
        EXPECT_EQ(Reopened().Load("level", 0), 2) << "the lost change goes out with the next write";
    }
}

TEST_F(Saves, ThatAreDamagedAreSetAsideAndTheLastGoodCopyIsUsed) {
    int number = 0;
    for (const char* damage : {"", "{\"level\": 3", "\xff\xfe garbage", "[1, 2]"}) {
        Reopened().Save("level", 1);
        Reopened().Save("level", 2);
        std::ofstream(File()) << damage;

        EXPECT_EQ(Reopened().Load("level", 0), 1) << damage;
        EXPECT_EQ(Reopened().Load("level", 0), 1) << "and again at the next launch";
        ++number;
        EXPECT_EQ(ContentsOf(File().string() + ".damaged" + (number == 1 ? "" : std::to_string(number))), damage);
    }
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
