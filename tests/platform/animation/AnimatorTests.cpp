/*
 * Plays a two-layer controller on a puppet of three bones and compares bone transforms, raised
 * events and reported state with numbers worked out from the clips. SetUp writes the clips and the
 * controller, spawns the puppet and records its events as text; the Puppet tests set parameters,
 * let frames run and read the result, so a changed clip shifts the numbers of several tests. The
 * last test samples a track without a scene.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Content.h"
#include "platform/time/Time.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

class Puppet : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A position track is an offset from where the bone rests, and a scale track a factor on
        // its resting scale: Leg rests at x = 10, so Walk puts it at 11. Run extends Walk and
        // keeps its Step events.
        AddContent("Clips", R"({"type": "AnimationLibrary", "clips": {
            "Idle": {"loop": true},
            "Walk": {"loop": true, "events": [[0, "Step", -1], [0.5, "Step", 1]],
                     "bones": {"Leg.position": [1], "Arm.position": [1], "Tail": [90]}},
            "Run": {"extends": "Walk", "length": 0.5, "bones": {"Leg.position": [3]}},
            "Slash": {"length": 0.5, "events": [[0.2, "Hit"]], "bones": {"Arm.position": [5], "Leg.position": [9]}},
            "Fall": {"length": 0.5, "bones": {"Spine": [[0, 0], [1, 80]], "Spine.scale": [[0, 1], [1, 0.5]]}}}})");
        AddContent(
            "Moves",
            R"({"libraries": ["Clips"], "bools": ["IsDead"], "triggers": ["Strike"], "floats": {"Stick": 0, "Pace": 1},
            "layers": [
              {"name": "Base",
               "states": {"Idle": "Idle", "Move": {"blend": "Stick", "clips": {"Walk": 0.5, "Run": 1}, "speedBy": "Pace"}, "Dead": "Fall"},
               "transitions": [{"from": "*", "to": "Dead", "when": "IsDead", "fade": 0},
                               {"from": "Idle", "to": "Move", "when": "Stick > 0.1 && !IsDead", "fade": 0.2},
                               {"from": "Move Dead", "to": "Idle", "when": "Stick <= 0.1 && !IsDead || Pace == 0", "fade": 0.2}]},
              {"name": "Attack", "mask": ["Spine"], "states": {"None": {}, "Slash": "Slash"},
               "transitions": [{"from": "*", "to": "Slash", "when": "Strike", "fade": 0}, {"from": "Slash", "to": "None", "exit": 1, "fade": 0}]}]})");
        model = Spawn(R"({"Animator": {"controller": "Moves"}, "children": [
            {"name": "Leg", "position": [10, 0, 0]}, {"name": "Spine", "scale": 2, "children": [{"name": "Arm"}]}]})");
        animator = model->GetComponent<Animator>();
        animator->OnEvent.Connect(
            this, [this](const AnimationEvent& event) { events += fmt::format("{}{} ", event.name, event.argument); });
    }

    float XOf(std::string_view bone) const { return model->FindDescendant(bone)->LocalPosition().x; }

    Ref<Node> model;
    Ref<Animator> animator;
    std::string events;
};

// Stick 0.75 lies halfway between Walk at 0.5 and Run at 1, which blends the Leg offsets 1 and 3
// into 2. Six frames are 0.1 seconds, half of the 0.2 second fade, so half of 2 is added to 10.
TEST_F(Puppet, FadesIntoABlendAndBackWithoutAJump) {
    animator->SetFloat("Stick", 0.75f);
    RunFrames(6);
    EXPECT_NEAR(XOf("Leg"), 11.f, 1e-3f);

    // Turning back in mid-fade keeps the weight reached so far. Stick 0.1 lies below Walk's 0.5,
    // so the blend is Walk alone, and its offset 1 at about half weight gives 10.5.
    animator->SetFloat("Stick", 0.1f);
    RunFrames();
    EXPECT_NEAR(XOf("Leg"), 10.5f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(XOf("Leg"), 10.f);
}

// Pace 2 plays Run's 0.5 seconds in 0.25. 28 frames are about 0.467 seconds, or 1.87 cycles, which
// pass the marks 0, 0.5, 1 and 1.5: four steps.
TEST_F(Puppet, RaisesEachEventOnceACycleAtTheParametersPace) {
    animator->SetFloat("Stick", 1.f);
    animator->SetFloat("Pace", 2.f);
    RunFrames(28);
    EXPECT_EQ(events, "Step-1 Step1 Step-1 Step1 ");
    EXPECT_EQ(animator->CurrentState().clipName, "Run");
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.25f);

    Time::SetScale(0.f);
    events.clear();
    RunSeconds(1.f);
    EXPECT_EQ(events, "");
}

// Fall does not loop: 1.5 seconds over its length of 0.5 give a normalized time of 3, while the
// pose stays at the last key, where the scale factor 0.5 on the Spine's own 2 gives 1.
TEST_F(Puppet, HoldsTheLastPoseWhileTheStatesTimeGrows) {
    animator->SetBool("IsDead", true);
    RunSeconds(1.5f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 3.f, 0.05f);
    const Ref<Node> spine = model->Find("Spine");
    EXPECT_NEAR(spine->LocalEulerAngles().x, 80.f, 0.01f);
    EXPECT_EQ(spine->LocalScale(), Vec3{1.f});

    animator->SetController(animator->Controller());
    EXPECT_EQ(spine->LocalScale(), Vec3{2.f});
}

TEST_F(Puppet, AnUpperLayerMovesItsMaskByItsWeightAndStillRaisesEvents) {
    animator->SetTrigger("Strike");
    RunSeconds(0.6f);
    EXPECT_EQ(events, "") << "a layer of weight 0 is silent";
    EXPECT_EQ(animator->CurrentState(1).name, "None");

    // Weight 0 does not silence the base layer. Arm lies under the masked Spine and mixes Walk's 1
    // with Slash's 5: 0.75 * 1 + 0.25 * 5 = 2. Leg lies outside the mask, so Slash's 9 is ignored
    // and Walk alone gives 10 + 1.
    animator->SetLayerWeight(0, 0.f);
    animator->SetLayerWeight(*animator->FindLayer("Attack"), 0.25f);
    animator->SetFloat("Stick", 0.5f);
    animator->SetTrigger("Strike");
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(XOf("Arm"), 2.f);
    EXPECT_FLOAT_EQ(XOf("Leg"), 11.f);
    EXPECT_THAT(events, testing::HasSubstr("Hit"));

    animator->SetTrigger("Strike");
    RunFrames();
    EXPECT_LT(animator->CurrentState(1).normalizedTime, 0.1f) << "a trigger restarts its state";
}

// Played past the frame rate, a clip is a blur: its events come a few cycles a frame, not one for every cycle.
TEST_F(Puppet, RaisesAFewCyclesOfEventsAFrameHoweverFastItPlays) {
    animator->SetFloat("Stick", 0.5f);
    RunSeconds(0.3f);
    animator->SetFloat("Pace", 100'000.f);
    events.clear();
    RunFrames();
    const auto steps = std::ranges::count(events, ' '); // one for each event
    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, 20) << "a cycle has two steps";
}

TEST_F(Puppet, ComplainsOfSlipsByName) {
    animator->SetBool("IsDaed", true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("IsDaed")));

    int count = 0;
    // Each controller extends Moves, so its parameters, Pace among them, are still known and the
    // slip in the added part is what gets reported.
    for (const auto& [entries, complaint] : std::vector<std::pair<std::string, std::string>>{
             {R"("layers": [{"states": {"A": "Jog"}}])", "layers[0].states.A: there is no clip \"Jog\""},
             {R"("layers": [{"states": {"A": {}}, "transitions": [{"from": "A", "to": "B"}]}])",
              "transitions[0]: there is no state \"B\""},
             {R"("layers": [{"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": "Pace > x"}]}])",
              "\"x\" is not a number"},
             {R"("clips": {"Bad": {"bones": {"Leg": [[0.5, 1], [0.2, 1]]}}})", "clips.Bad.bones.Leg[1]"},
         }) {
        const std::string name = fmt::format("Broken{}", ++count);
        AddContent(name, fmt::format(R"({{"extends": "Moves", {}}})", entries));
        EXPECT_THAT([&] { Content::Load<AnimatorController>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

TEST(AnimationTracks, PassThroughTheirKeysWithoutOvershootAndLoopSeamlessly) {
    const AnimationTrack track({{0.1f, Vec3{0.f}}, {0.2f, Vec3{10.f}}, {0.7f, Vec3{11.f}}}, true);
    EXPECT_NEAR(track.Sample(0.2f).x, 10.f, 1e-4f);
    EXPECT_NEAR(track.Sample(0.f).x, track.Sample(0.99999f).x, 0.01f);

    // Derived takes a factor for each axis and a shift in cycles: y changes sign, and what the
    // track holds at 0.1 appears at 0.6. Repeat wraps 0.7 + 0.5 round to 0.2.
    const AnimationTrack mirrored = track.Derived({1.f, -1.f, -1.f}, 0.5f);
    for (int percent = 0; percent < 100; ++percent) {
        const float time = static_cast<float>(percent) / 100.f;
        EXPECT_THAT(track.Sample(time).x, testing::AllOf(testing::Ge(-1e-4f), testing::Le(11.0001f)));
        EXPECT_NEAR(mirrored.Sample(Repeat(time + 0.5f, 1.f)).y, -track.Sample(time).y, 1e-2f);
    }
}

} // namespace
} // namespace quietus
