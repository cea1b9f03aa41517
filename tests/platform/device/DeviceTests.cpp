/*
 * Checks the platform layer from outside: window sizes, the opening of pages, the settings file
 * and the kept id. The tests built on the fixture share its data folder, and Relaunch and Quit let
 * them play out several launches over the same files. A FailingDisk handed to Relaunch limits the
 * room for writing, while pipes, links and huge files take the place of files that the code
 * expects to read.
 */
#include "platform/device/LinuxFacts.h"
#include "platform/device/Settings.h"
#include "platform/storage/Storage.h"
#include "support/FailingDisk.h"
#include "support/FilesUnder.h"
#include "support/PlatformTest.h"
#include "support/StrayFiles.h"

#include <fstream>

namespace quietus {
namespace {

using DeviceTest = PlatformTest;

TEST(Surface, StaysPortraitOnAnyDisplayAndIsShownWithBars) {
    // A wide display gets 9:16, where 1080 * 9 / 16 = 607.5 is cut to 607. 1080 by 2340 lies
    // between the limits and is filled. 900 by 3000 is held to 7:3, so 900 * 7 / 3 = 2100.
    EXPECT_EQ(Surface::SizeFor({1920, 1080}), IntVec2(607, 1080));
    EXPECT_EQ(Surface::SizeFor({1080, 2340}), IntVec2(1080, 2340));
    EXPECT_EQ(Surface::SizeFor({900, 3000}), IntVec2(900, 2100));

    // The height decides the scale, 480 / 960 = 0.5, which gives 270 by 480. The 730 columns left
    // over are split into two bars of 365.
    const PixelArea shown = Surface::Fit({540, 960}, {1000, 480});
    EXPECT_EQ(shown.origin, IntVec2(365, 0));
    EXPECT_EQ(shown.size, IntVec2(270, 480));

    // The last of these has the right form but a height that no 32-bit int can hold.
    for (const char* bad : {"", "540", "540x", "0x960", "-540x960", "540x960x2", "540x99999999999"}) {
        EXPECT_FALSE(Surface::ParseSize(bad)) << bad;
    }
}

TEST_F(DeviceTest, OpensOnlyWebPages) {
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a b", "https://localhost/terms"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(Devices().openedUrls, ::testing::ElementsAre("https://localhost/terms"));
}

TEST_F(DeviceTest, SettingsOverrideShippedValuesAndBrokenOnesAreIgnored) {
    const std::filesystem::path file = DataFolder() / "settings.json";
    std::ofstream(file) << R"({"address": )";
    Settings::Load(file);
    EXPECT_EQ(Settings::Text("address", "shipped"), "shipped");

    // A value of the wrong type counts as absent, and one wrong entry turns down a whole list:
    // "mixed" yields the fallback, not its "a".
    std::ofstream(file) << R"({"address": "mine", "endpoints": ["a:1"], "key": 5, "mixed": ["a", 2]})";
    Settings::Load(file);
    EXPECT_EQ(Settings::Text("address", "shipped"), "mine");
    EXPECT_EQ(Settings::Text("key", "shipped"), "shipped");
    EXPECT_THAT(Settings::List("endpoints", {"shipped"}), ::testing::ElementsAre("a:1"));
    EXPECT_THAT(Settings::List("mixed", {"shipped"}), ::testing::ElementsAre("shipped"));

    const std::filesystem::path link = DataFolder() / "linked.json"; // as a manager of dotfiles leaves it
    std::ofstream(file) << R"({"address": "read through the link"})";
    std::filesystem::create_symlink(file, link);
    Settings::Load(link);
    EXPECT_EQ(Settings::Text("address", "shipped"), "read through the link");

    // Nothing there is waited on or read without end, wherever the link leads.
    for (const auto& stray : {MakePipe, LinkToZeros, MakeHuge}) {
        // A failed load keeps what the last good one read. Falling back to "shipped" here would
        // mean that the old values had been dropped.
        stray(file);
        Settings::Load(link);
        EXPECT_EQ(Settings::Text("address", "shipped"), "read through the link") << Described(file);
    }
}

TEST_F(DeviceTest, TheUniqueIdIsKeptAsASaveIsAndLastsAsLongAsItsFile) {
    EXPECT_GT(ReadLinuxFacts().memoryMegabytes, 0);
    const std::filesystem::path file = DataFolder() / "device-id";
    for (const std::size_t room : {0, 10}) { // a disk that is full, and one that fills while the id is written
        SCOPED_TRACE(room);
        const auto before = FilesUnder(DataFolder());
        Relaunch(std::make_shared<FailingDisk>(room));
        // An id that cannot be written is still handed out, and its save stays pending so that
        // Quit can try again.
        EXPECT_EQ(KeptUniqueId().size(), 32U) << "for this launch";
        EXPECT_TRUE(Storage::IsAnySavePending());
        Quit();
        EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Cannot save")))
            << "at the launch, and not again at the quit's try";
        // Comparing the whole folder also catches a half-written id or a temporary file left
        // behind.
        EXPECT_EQ(FilesUnder(DataFolder()), before);
    }

    Relaunch();
    const std::string id = KeptUniqueId();
    EXPECT_EQ(FilesUnder(DataFolder()).at(file), id + '\n');
    // With no room at all the id can only come from the file, and reading it must not queue a new
    // save.
    Relaunch(std::make_shared<FailingDisk>(0));
    EXPECT_EQ(KeptUniqueId(), id);
    EXPECT_FALSE(Storage::IsAnySavePending());

    std::filesystem::remove(file);
    Relaunch();
    EXPECT_NE(KeptUniqueId(), id) << "a fresh folder draws its own";

    std::filesystem::remove(file);
    MakePipe(file);
    // No relaunch comes between, so this very call meets the pipe, moves it aside under ".damaged"
    // and draws a new id.
    EXPECT_EQ(KeptUniqueId().size(), 32U) << "without waiting on the pipe";
    EXPECT_EQ(Described(file.string() + ".damaged"), "a pipe");
}

} // namespace
} // namespace quietus
