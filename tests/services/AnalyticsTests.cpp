/*
 * Drives the game's analytics calls through ServicesTest and checks what each service wrote in its
 * journal, a file of JSON lines under "analytics" in the data folder. Calls reads a journal back
 * as one text per entry, and CallsDuring keeps only those that an action added. Restart stands for
 * a new launch, and its preparation step plants saved values or swaps a back end before start-up
 * runs. The last two tests use CallJournal directly, to check its size cap, what happens to things
 * that stand in its place, and how it behaves on a full disk.
 */
#include "core/data/FieldKey.h"
#include "platform/content/Content.h"
#include "services/ServicesTest.h"
#include "services/analytics/EventsLogger.h"
#include "services/integration/AppsSettings.h"
#include "services/integration/PlayTimeInfo.h"
#include "services/integration/RetentionInfo.h"
#include "services/local/CallJournal.h"
#include "services/outside/OutsideServices.h"
#include "services/trackers/EventsDebug.h"
#include "services/trackers/InstallTrackerServices.h"
#include "support/FailingDisk.h"
#include "support/StrayFiles.h"

namespace quietus::apps {
namespace {

using Analytics = ServicesTest;

// One call to EventsLogger reaches two services that word it differently, so each case states both
// lists in full, and an empty list means that nothing may arrive.
TEST_F(Analytics, EachServiceGetsItsOwnVocabulary) {
    const ProgressStartInfo level{7, "mission_1", "level_2", 7, "easy", 3, false, "standard", "classic"};
    // Left without its closing brace, so that the failed and finished cases can add their own
    // fields before closing it. The false in the level's data is expected as the number 0.
    const std::string levelValues = R"({"level_number":7,"mission_name":"mission_1","level_name":"level_2",)"
                                    R"("level_count":7,"level_diff":"easy","level_loop":3,"level_random":0,)"
                                    R"("level_type":"standard","game_mode":"classic")";
    // The report service splits a custom event at its colons: the first part names the event and
    // the others become nested keys that end in the text null. So UI:GDPR:Showed gives event UI
    // with GDPR holding Showed, and the two colons in a row of the second case give an empty key.
    // The design service gets the text unchanged.
    struct Case {
        // Run twice for each case, once for each service, so it must give the same result when
        // repeated.
        std::function<void()> send;
        std::vector<std::string> design;
        std::vector<std::string> report;
    };
    const Case cases[] = {
        {[] { EventsLogger::CustomEvent("UI:GDPR:Showed"); },
         {"design UI:GDPR:Showed"},
         {R"(event UI {"GDPR":{"Showed":"null"}})"}},
        {[] { EventsLogger::CustomEvent(R"(A::"b)"); }, {R"(design A::"b)"}, {R"(event A {"":{"\"b":"null"}})"}},
        {[] { EventsLogger::SessionEvent("SkinPanel", SessionStatue::Completed); },
         {"design SkinPanel:Completed"},
         {R"(event Session {"SkinPanel":{"Completed":"null"}})"}},
        {[&] { EventsLogger::ProgressStartEvent(level); },
         {"progression Start Level_7"},
         {"event level_start " + levelValues + "}", "send_buffer"}},
        {[&] {
             // The report gets a result of "lose" that is not among these values, while the design
             // service gets the reason and the time as two events of their own beside the
             // progression.
             EventsLogger::ProgressFailedEvent({level, "42", "Laser", 50, 0});
         },
         {"progression Fail Level_7", "design LevelDesign:ReasonFail:Level_7:Laser",
          "design LevelDesign:Time:FailedLevel_7:42"},
         {"event level_failed " + levelValues +
              R"(,"time":"42","reason":"Laser","result":"lose","progress":50,"continue":0})",
          "send_buffer"}},
        {[&] {
             // There is no reason to pass on here, so the design service gets one extra event, the
             // time, where a failure gives two.
             EventsLogger::ProgressCompletedEvent({level, "9", 100, 0});
         },
         {"progression Complete Level_7", "design LevelDesign:Time:CompletedLevel_7:9"},
         {"event level_finish " + levelValues + R"(,"time":"9","result":"win","progress":100,"continue":0})",
          "send_buffer"}},
        {[] { EventsLogger::AdEvent(EventADSName::video_ads_watch, AdType::rewarded, "spin", EventADSResult::fail); },
         {"design ad_failed:spin"},
         {R"(event video_ads_watch {"ad_type":"rewarded","placement":"spin","result":"fail","connection":1})",
          "send_buffer"}},
        {[] { EventsLogger::CustomEvent("Unheard", EventType::Non); }, {}, {}},
        // The report tracker is asked first, and its refusal keeps the event from the other.
        {[] { EXPECT_THROW(EventsLogger::CustomEvent("Edged:"), std::invalid_argument); }, {}, {}},
    };
    for (const Case& test : cases) {
        // CallsDuring watches a single journal, hence one sending for the design service and
        // another for the report.
        EXPECT_EQ(CallsDuring("design", test.send), test.design);
        EXPECT_EQ(CallsDuring("report", test.send), test.report);
    }
}

TEST_F(Analytics, StartsOnceAndReportsRetentionInWholeDays) {
    // The launch has already initialised the services, so this call must change nothing: the list
    // below allows one "initialize" and one of each start-up event.
    AppsIntegration::Initialize();
    EXPECT_THAT(Calls("design"), ElementsAre("initialize", "design KPI:Retention0", "design Track:IsConnected"));

    // 3.01 days is three days and some 14 minutes, which must be reported as the whole number 3.
    Clock().Set(Calendar::Today() + TimeSpan::FromDays(3.01));
    Restart();
    EXPECT_THAT(Calls("design"), Contains("design KPI:Retention3"));

    // Damage in the save, which is warned of and set aside, and taken for a first launch.
    Restart([] { FieldKey<std::string>("FirstLogin", "AppsIntegration").SetValue("last Tuesday"); });
    EXPECT_THAT(Logged(), Contains(testing::AllOf(
                              testing::Field(&LogEntry::level, LogLevel::Warning),
                              testing::Field(&LogEntry::message, "The login is not available to Parse Datetime!..."))));
    EXPECT_EQ(RetentionInfo::RetentionDay(), 0);
}

TEST_F(Analytics, MissingSettingsMakeOneHelperHoweverOftenTheyAreAskedFor) {
    // With the automatic start off, the calls below are the first to initialise anything.
    Restart([] { Content::Load<AppsSettings>(AppsIntegration::AppSettingsName)->AutoInitialize = false; });
    EXPECT_THROW(AppsIntegration::Initialize(nullptr), NullReferenceError);
    // Counted after the first refusal, when the helper already stands, so that another one made by
    // the later calls would raise the number.
    const std::size_t roots = Scenes::Roots().size();
    EXPECT_THROW(AppsIntegration::Initialize(nullptr), NullReferenceError);
    EXPECT_FALSE(AppsIntegration::IsInited());
    // Two refusals must not block a proper start, nor may this one add a root node.
    AppsIntegration::Initialize();
    EXPECT_TRUE(AppsIntegration::IsInited());
    EXPECT_EQ(Scenes::Roots().size(), roots);
}

TEST_F(Analytics, ABackEndThatCannotStartIsLeftOut) {
    struct Broken final : IDesignAnalytics {
        void Initialize() override { throw std::runtime_error("no licence"); }
        // Start-up sends design events such as Track:IsConnected, so this fails the test if a
        // service whose Initialize threw is still sent any.
        void DesignEvent(const std::string&, const Json::Members&) override { ADD_FAILURE(); }
        void ProgressionEvent(Progression, const std::string&) override {}
        void ErrorEvent(Severity, const std::string&) override {}
        void AdShown(AdKind, const std::string&, const std::string&) override {}
    };
    // The swap belongs in the preparation step, which runs just before the game's own start-up
    // step. Made after Restart, it would come too late for Initialize to be called on Broken.
    const auto calls =
        CallsDuring("report", [&] { Restart([] { OutsideServices::Get().design = std::make_unique<Broken>(); }); });
    // The exception ends as one logged error, and the report service still gets its start-up
    // event.
    EXPECT_THAT(TakeErrors(), ElementsAre("e, no licence"));
    EXPECT_THAT(calls, Contains(R"(event Track {"IsConnected":"null"})"));
}

TEST_F(Analytics, PlayTimeKeepsGrowingAfterWeeksOfPlay) {
    // A float of this size moves in steps of 0.5, so adding a frame of about 1/60 second to it
    // would change nothing and the total would stand still. 6,000,055 s is 100,000.9 minutes,
    // reported as 100000; 11 seconds more make 100,001.1.
    Restart([] { FieldKey<float>("Playtime", "AppsIntegration").SetValue(6'000'055.f); });
    EXPECT_EQ(Calls("design").back(), "design KPI:PlayTime100000min");
    EXPECT_THAT(CallsDuring("design", [&] { RunSeconds(11.f); }), ElementsAre("design KPI:PlayTime100001min"));
    Restart();
    // The total has to outlive the relaunch, with at least 9 of the 11 seconds played still in it.
    EXPECT_NEAR(PlayTimeInfo::PlayTime(), 6'000'065., 1.);
}

TEST_F(Analytics, OnlyTheErrorsOfTheFirstTenSecondsAreForwarded) {
    // An error is forwarded as Error and an exception as Critical, while a warning is not
    // forwarded at all. The second wait gives the late error time to show up if it were passed on.
    const auto calls = CallsDuring("design", [&] {
        Log::Error("early");
        Log::Warning("harmless");
        Log::Write(LogLevel::Exception, "thrown");
        RunSeconds(12.f);
        Log::Error("late");
        RunSeconds(12.f);
    });
    EXPECT_THAT(calls, ElementsAre("error Error early", "error Critical thrown"));
    TakeErrors();
}

TEST_F(Analytics, TheOptionalTrackersWorkOnceTheyArePushed) {
    EventsDebug debug;
    EventsLogger::PushEvent(debug);
    // The colon of the name comes out as a slash in the debug tracker's line.
    EventsLogger::SessionEvent("Skin:View", SessionStatue::Started);
    EXPECT_THAT(WholeLog(), HasSubstr("Session-Event, session name: Skin/View, statue: Started"));

    const auto install = Node::Create("Install")->AddComponent<InstallTrackerServices>();
    // The key is set before the tracker is pushed and connected, and must appear as asterisks both
    // in the journal and in the log.
    install->SetUp({.DevKey = "secret-key", .AppID = "app", .GetConversionData = true});
    EventsLogger::PushEvent(install);
    EXPECT_THAT(CallsDuring("attribution", EventsLogger::ConnectTracker),
                ElementsAre(HasSubstr("connect **** app"), "log installData organic"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("secret-key")));
}

TEST_F(Analytics, AJournalStaysUnderItsCapAndNeverStopsTheGame) {
    // An entry takes nearly 60 bytes, so fifty of them come to almost ten times the cap. The
    // journal has to move older entries to small.old.jsonl and drop the oldest, with the newest
    // still last in small.jsonl.
    CallJournal journal("small", 300);
    for (int call = 0; call < 50; ++call) {
        journal.Append("call", {{"number", call}});
    }
    EXPECT_EQ(Calls("small").back(), "call 49");
    EXPECT_LE(std::filesystem::file_size(DataFolder() / "analytics/small.jsonl"), 300U);
    EXPECT_LE(std::filesystem::file_size(DataFolder() / "analytics/small.old.jsonl"), 300U);

    // Whatever stands in a journal's place is kept aside, unread, and a new journal begun.
    using Make = void (*)(const std::filesystem::path&);
    for (const auto& [name, make] : {std::pair<const char*, Make>{"folder", MakeFolder},
                                     {"pipe", MakePipe},
                                     {"huge", MakeHuge},
                                     {"link", LinkToZeros}}) {
        const std::filesystem::path file = DataFolder() / "analytics" / (std::string(name) + ".jsonl");
        make(file);
        // Described before the journal touches it, since the same description must be found at the
        // ".damaged" path afterwards, which shows that the thing was moved and not changed.
        const std::string stray = Described(file);
        CallJournal(name).Append("call");
        EXPECT_THAT(Calls(name), ElementsAre("call")) << stray;
        EXPECT_EQ(Described(file.string() + ".damaged"), stray);
    }
}

TEST_F(Analytics, AJournalHoldsOnlyWholeLinesWhereverTheDiskFillsOrTheGameStops) {
    const auto disk = std::make_shared<FailingDisk>();
    Relaunch(disk);
    const std::filesystem::path file = DataFolder() / "analytics/full.jsonl";
    CallJournal("full").Append("first");
    // The size with one whole line in it, to which each failed attempt must return.
    const auto before = std::filesystem::file_size(file);
    std::size_t room = 0;
    // Gives the disk one byte more in each round, so that the write is cut at each possible place
    // in the line. The loop ends at the first round that fits, which leaves room equal to the
    // length of the line.
    for (;; ++room) {
        disk->Fill(room);
        CallJournal journal("full");
        journal.Append("call", {{"room", static_cast<int>(room)}});
        if (!disk->HasFailed()) {
            break;
        }
        // Even with the disk working again, a journal that has failed once must write nothing
        // more, so "dropped" may not appear. The next round starts with a new CallJournal.
        disk->Mend();
        journal.Append("dropped");
        ASSERT_EQ(std::filesystem::file_size(file), before) << room;
    }
    EXPECT_EQ(std::filesystem::file_size(file), before + room) << "the line that fits is added whole";

    disk->Mend();

    std::ofstream(file, std::ios::app) << R"({"time":"2026-03-10T10:00:00Z","ca)"; // as a crash may leave it
    // The new journal has to remove the half line first; otherwise "after" would be joined to it
    // and Calls would meet a line that is not valid JSON.
    CallJournal("full").Append("after");
    EXPECT_THAT(Calls("full"), ElementsAre("first", fmt::format("call {}", room), "after"));
}

} // namespace
} // namespace quietus::apps
