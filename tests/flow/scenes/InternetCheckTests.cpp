/*
 * Checks when the game decides that it is offline or online again, by scripting whether the link
 * is up and whether pings are answered. A failed check gets a second chance before the state
 * changes, while a lost link counts at once.
 */
#include "flow/network/InternetCheckService.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

class InternetAccess : public GameplayTest {
protected:
    void SetUp() override {
        Launch({.level = 1});
        // Lets the check made at launch finish before listening starts and the pings are cleared,
        // so that the tests see their own events alone.
        RunSeconds(2.f);
        ASSERT_TRUE(Internet().IsInternetActive());
        Internet().OnInternetAccessChanged.Connect(this, [this](bool isOnline) { changes.push_back(isOnline); });
        Link().pinged.clear();
    }

    static InternetCheckService& Internet() { return Service<InternetCheckService>(); }
    ScriptedLink& Link() { return Game().Devices().link; }

    std::vector<bool> changes;
};

TEST_F(InternetAccess, SurvivesOneFailedCheckButNotTwo) {
    Link().answersPings = false;
    Internet().ForceCheck();
    ASSERT_TRUE(RunUntil([&] { return Logged().back() == "Temporary failure (1/2), waiting..."; }, 12.f));
    // One check that fails has pinged three times, and the first such failure is still forgiven.
    EXPECT_EQ(Link().pinged.size(), 3U);
    EXPECT_TRUE(Internet().IsInternetActive());

    EXPECT_TRUE(RunUntil([] { return !Internet().IsInternetActive(); }, 16.f));
    Link().answersPings = true;
    EXPECT_TRUE(RunUntil([] { return Internet().IsInternetActive(); }, 6.f));
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_F(InternetAccess, ALostLinkCountsAtOnceAndEndsTheCheckUnderWay) {
    Link().answersPings = false;
    Internet().ForceCheck();
    // Gets the check under way, so that the link drops in the middle of it.
    RunFrames(2);
    Link().isUp = false;
    RunFrames();
    EXPECT_EQ(changes, std::vector{false});

    Link().isUp = true;
    Link().answersPings = true;
    Link().pinged.clear();
    RunSeconds(12.f);
    EXPECT_EQ(Link().pinged.size(), 1U) << "the old check must not go on beside the new one";
    EXPECT_EQ(changes, (std::vector{false, true}));
}

} // namespace

} // namespace quietus
