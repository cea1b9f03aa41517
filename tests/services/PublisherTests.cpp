/*
 * Checks the publisher library led by VTManager: the sessions it posts, the level records,
 * milestones and samples it keeps, and its XML editing. Most tests connect with ConnectTo, play
 * through OnGameStarted and OnGameFinished, and send the app to the background, which posts the
 * session as JSON. They read it from the requests kept by the test link, or from a loopback server
 * when the real CurlLink is put in. Without the address and key that ConnectTo sets, nothing is
 * posted.
 */
#include "platform/content/Content.h"
#include "platform/device/Settings.h"
#include "platform/net/CurlLink.h"
#include "platform/storage/Preferences.h"
#include "services/ServicesTest.h"
#include "services/ads/ADSManager.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTXmlHandler.h"
#include "services/pubcore/analytics/RequestManager.h"
#include "services/pubcore/attribution/ABTestingManager.h"
#include "support/LoopbackServer.h"

namespace quietus::pubcore {
namespace {

class Library : public ServicesTest {
protected:
    // Relaunches, because the settings must be in place before start-up. The address ends in "/v"
    // and the library adds the rest, so a post arrives at /v6/analytics/session.
    void ConnectTo(const std::string& endpoint) {
        Restart([endpoint] {
            Settings::Set("webApiUrl", "http://" + endpoint + "/v");
            Settings::Set("gameKey", "open sesame");
        });
    }

    // Goes to the background and comes back.
    Json PostedSession() {
        App().Pause();
        App().Resume();
        // Takes the newest request, so ConnectTo must have been called before: with nothing sent,
        // back() would have no element to give.
        return Json::Parse(Devices().link.sent.back().body).At("session");
    }

    // "5 START, 5 WIN, "
    static std::string Summary(const Json& games) {
        std::string text;
        for (const Json& game : games.AsArray()) {
            text += game.At("level").Dump() + " " + game.At("status").AsString() + ", ";
        }
        return text;
    }

    // Keeps the order of the object and puts a space after each key, the last one too, so a
    // comparison also catches keys that are moved, added or missing.
    static std::string KeysOf(const Json& object) {
        std::string keys;
        for (const auto& [key, value] : object.AsObject()) {
            keys += key + " ";
        }
        return keys;
    }
};

TEST_F(Library, AsShippedNothingIsPosted) {
    // Goes through frames, a trip to the background and quitting, so that a post made at any of
    // these points would be seen.
    RunFrames(3);
    App().Pause();
    App().Resume();
    Quit();
    EXPECT_THAT(Devices().link.sent, IsEmpty());
}

TEST_F(Library, APlayedThenBackgroundedRunPostsItsSessionToTheServer) {
    LoopbackServer server;
    std::future<std::string> received = server.Answer(200);
    CurlLink realLink;
    // Devices holds the address of a local object, so the test calls Quit itself while realLink
    // still exists.
    Devices().otherLink = &realLink;
    ConnectTo(server.endpoint);

    Publisher().OnGameStarted(5);
    // These two seconds become time_no_ads and the level's playtime, and the six seconds under the
    // video become time_ads.
    RunSeconds(2.f);
    Publisher().OnGameFinished(true, 1.5f);
    apps::ADSManager::ShowRewardedVideo("revive_reward", nullptr);
    RunSeconds(6.f);
    Tap("AdContinue");
    App().Pause();
    // Blocks until the server has the request, so that quitting cannot cut the post short.
    const std::string request = received.get();
    Quit();

    EXPECT_THAT(request, testing::StartsWith("POST /v6/analytics/session "));
    EXPECT_THAT(request, HasSubstr("Content-Type: application/json"));
    // The body starts at the first brace, after the request line and the headers.
    const Json app = Json::Parse(request.substr(request.find('{')));
    EXPECT_EQ(KeysOf(app), "device_key device_platform device_advertising_id device_model device_os_version "
                           "device_memory_size device_processor_count device_processor_frequency device_processor_type "
                           "game_key game_version game_ab_testing sdk_version session ");
    EXPECT_EQ(app.At("game_key"), "open sesame");

    const Json& session = app.At("session");
    EXPECT_EQ(KeysOf(session),
              "key is_first is_consent_flow_shown consent_flow_status levelsData nb_start nb_win nb_lose "
              "playtime time_load time_no_ads time_ads fps fps_no_ads fps_ads app_tracking_status "
              "push_notif_status attribution bundleID mmp mediation installerName subplatform events "
              "customEvents games ads_interstitial ads_rewarded ads_banner ads_inapp ");
    // Only the values that this run determines are compared; the other keys are checked for
    // presence and order above. Dump makes the comparison one of JSON text, so null has to be null
    // and not 0 or an empty text.
    const Json expected = Json::Parse(R"({"is_first": true, "nb_start": 0, "nb_win": 1, "time_no_ads": 2, "time_ads": 6,
        "fps": 60, "push_notif_status": null, "mediation": "HOUSE", "events": {"banner_show": 1, "rewarded_show": 1},
        "customEvents": [{"key": "revive_reward", "value": 1}]})");
    for (const auto& [key, value] : expected.AsObject()) {
        EXPECT_EQ(session.At(key).Dump(), value.Dump()) << key;
    }
    EXPECT_EQ(Summary(session.At("levelsData").At("levels")), "5 START, 5 WIN, ");
    const Json& game = session.At("games").AsArray().at(0);
    // The score travels as JSON inside a string, so it is compared as text and not as an object.
    EXPECT_EQ(game.At("data"), R"({"score":1.5})");
    // In milliseconds: two seconds of play give 2000, with a margin of little more than one frame
    // at 60 a second.
    EXPECT_NEAR(game.At("playtime").AsNumber(), 2000., 20.);
    EXPECT_EQ(session.At("ads_rewarded").AsArray().at(0).At("ad_unit_id"), "house-rewarded");
}

// The fault would show as a test that never ends.
TEST_F(Library, AServerThatNeverAnswersDoesNotKeepTheGameFromQuitting) {
    // Answer is not called on this server, so a post gets no reply and Quit has to return without
    // one.
    const LoopbackServer silent;
    CurlLink realLink;
    Devices().otherLink = &realLink;
    ConnectTo(silent.endpoint);
    Quit();
}

TEST_F(Library, TheBackgroundSplitsALevelAndCountsAsNoFrameTime) {
    ConnectTo("localhost");
    Publisher().OnGameStarted(2);
    // The video is still open when the app goes to the background, as nothing taps it away.
    apps::ADSManager::ShowRewardedVideo("ads_spin", nullptr);
    RunSeconds(3.f);
    App().Pause();
    // These 30 seconds may turn up in neither time: a time_ads of 33 instead of 3 would mean that
    // the background had been counted.
    Clock().Advance(TimeSpan::FromSeconds(30));
    App().Resume();
    // Read before the level ends, while the newest request is still the one from the first trip to
    // the background.
    const Json first = Json::Parse(Devices().link.sent.back().body).At("session");
    Publisher().OnGameFinished(false);
    const Json second = PostedSession();

    EXPECT_EQ(Summary(first.At("levelsData").At("levels")), "2 START, 2 PAUSE, ");
    EXPECT_EQ(Summary(second.At("levelsData").At("levels")), "2 UNPAUSE, 2 LOSE, ");
    // The game began in the first session, so its end adds no entry to the games of the second,
    // though the list of levels records it.
    EXPECT_EQ(Summary(second.At("games")), "");
    EXPECT_NE(first.At("key"), second.At("key"));
    EXPECT_EQ(second.At("time_no_ads"), 0);
    EXPECT_EQ(second.At("time_ads"), 3);
}

TEST_F(Library, ALevelLeftUnfinishedDoesNotTakeTheNextOnesWin) {
    ConnectTo("localhost");
    // No level is running yet, so this loss must leave no trace in the games or in their count.
    Publisher().OnGameFinished(false);
    // Starting 8 again while it is unfinished opens no second game, but 6 does. That makes two
    // games, and the win goes to 6 while 8 stays at START.
    for (const int level : {8, 8, 6}) {
        Publisher().OnGameStarted(level);
    }
    Publisher().OnGameFinished(true);
    EXPECT_EQ(Summary(PostedSession().At("games")), "8 START, 6 WIN, ");
    EXPECT_EQ(Preferences::GetInt("VT_PLAYER_GAME_COUNT1"), 2);
}

TEST_F(Library, AFailedPostAnswersNothingAndTheLogHoldsNoKey) {
    ConnectTo("localhost");
    Publisher().vtConfig->activeLogs = {VTLogCategories::PBRequests};
    // Called for its request alone, which is logged now that the category is active.
    PostedSession();
    EXPECT_THAT(WholeLog(), HasSubstr(R"("game_key":"****")"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("open sesame")));

    // The reply has a body as well as an error, and the caller must be given no text at all rather
    // than "garbage".
    Devices().link.response = {.status = 503, .body = "garbage", .error = "refused"};
    std::vector<std::optional<std::string>> answers;
    Publisher().requestManager->SendPost(
        "http://localhost/", "{}", {this, [&](const std::optional<std::string>& text) { answers.push_back(text); }});
    // The answer comes while frames run, and the list shows that it comes exactly once.
    RunFrames(5);
    EXPECT_THAT(answers, ElementsAre(std::nullopt));
}

TEST_F(Library, EachMilestoneIsSentOnceAnInstallation) {
    // Makes the next launch the twentieth. The second round is the twenty-first and also reaches
    // level 5 again, so a repeated milestone would show up twice.
    Publisher().dataManager->SetPlayerLaunchCount(19);
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        for (const int level : {4, 5}) {
            Publisher().OnGameStarted(level);
            Publisher().OnGameFinished(true);
        }
    }
    std::vector<std::string> events = Calls("attribution");
    // The attribution journal holds other calls too, such as connecting, which are left out here.
    std::erase_if(events, [](const std::string& call) { return !call.starts_with("event"); });
    EXPECT_THAT(events, ElementsAre("event 20_game_launch", "event 5_level_reached"));
    EXPECT_THAT(Calls("cloud"), Contains("event vt_5_level_reached {}").Times(1));
    // An ordinary event is not limited like a milestone: two levels in each of two launches give
    // four.
    EXPECT_THAT(Calls("cloud"), Contains("event vt_level_finished {}").Times(4));
}

TEST_F(Library, ThePlayersSampleIsDrawnOnceAndIsEmptyWithoutSamples) {
    EXPECT_EQ(Publisher().abTestingManager->GetABPercent(), 0.f);
    EXPECT_EQ(Publisher().abTestingManager->GetPlayerSample(), "");
    EXPECT_FALSE(Publisher().abTestingManager->IsPlayerSample("control"));

    // Clears the stored sample, so that the next launch draws one from the new list.
    Publisher().abTestingManager->SetSample(std::nullopt);
    Restart([] { VTConfig::Create()->ABSamples = {"a", "b"}; });
    const std::string sample = Publisher().abTestingManager->GetPlayerSample();
    EXPECT_THAT(sample, testing::AnyOf("1-CONTROL", "1-A", "1-B"));
    // This launch has a sample stored already and must keep it, not draw again.
    Restart();
    EXPECT_EQ(Publisher().abTestingManager->GetPlayerSample(), sample);
}

TEST_F(Library, ASecondRootRemovesItself) {
    const Ref<VTManager> first = VTManager::Instance();
    // Held so that the check below can tell whether the refused copy replaced the first root's
    // managers.
    const Ref<AdsManager> ads = first->adsManager;
    EXPECT_FALSE(Template<VTManager>("services/VTManager").Instantiate());
    EXPECT_TRUE(VTManager::Instance() == first && first->adsManager == ads);
}

TEST_F(Library, XmlElementsAreMatchedByAllTheirAttributes) {
    Content::SetRoot(DataFolder());
    // The android prefix is not declared in this text, and the document must be read all the same.
    std::ofstream(DataFolder() / "app.xml")
        << R"(<app><main><meta android:name="old"/><meta name="kept"/></main></app>)";
    // The value holds an apostrophe and double quotes, so a search that wrapped it in either kind
    // of quote would break.
    const VTXmlElement quoted{"main", "meta", {{"name", VTAttributeType::Android, "it's \"new\""}}};
    const VTXmlAttribute value[] = {{"value", VTAttributeType::Tools, "1"}};
    // The second pass must find the element that the first one added and leave it single.
    // Otherwise there would be three metas in the end instead of two.
    for (int pass = 0; pass < 2; ++pass) {
        VTXmlHandler::UpdateDocument("app.xml", [&](XmlElement root) {
            VTXmlHandler::UpdateElement(root, quoted, value, true, true);
            VTXmlHandler::DeleteNode(root, {"main", "meta", {{"name", VTAttributeType::Android, "old"}}});
        });
    }
    // Read again from the disk, so the test sees what was saved and not what was changed in
    // memory.
    const XmlDocument saved(DataFolder() / "app.xml");
    const std::vector<XmlElement> metas = saved.Root().Select("main/meta");
    ASSERT_EQ(metas.size(), 2U);
    EXPECT_EQ(metas[0].AttributeByLocalName("value"), "1");
    EXPECT_EQ(metas[1].AttributeByLocalName("name"), "kept");
}

} // namespace
} // namespace quietus::pubcore
