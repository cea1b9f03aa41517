/*
 * Runs routines and tweens on a runner component and records the frame number at chosen points, so
 * that a test can compare lists of frames. Frames are a sixtieth of a second long, which is why
 * half a second shows up as 30 of them. Starting a routine runs it up to its first wait at once;
 * the later steps need RunFrames or RunSeconds.
 */
#include "platform/object/Component.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using ::testing::ElementsAre;

class Runner final : public Component {};

class Routines : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        runner = Node::Create("Runner")->AddComponent<Runner>();
    }

    void Mark() { frames.push_back(Time::FrameCount()); }

    Routine EveryWait() {
        Mark();
        AWAIT(Seconds{0.f});
        Mark();
        AWAIT(Until{[] { return true; }});
        AWAIT(HalfASecond());
        Mark();
        Time::SetScale(0.f);
        AWAIT(RealSeconds{0.5f});
        Mark();
        // The scale is still 0 here, so this scaled wait never ends and the Mark after it must not
        // show up in the list.
        AWAIT(Seconds{0.01f});
        Mark();
    }

    static Routine HalfASecond() { AWAIT(Seconds{0.5f}); }

    Routine Doing(std::function<void()> deed) {
        AWAIT(NextFrame{});
        // The deed may destroy the runner. Mark still works afterwards because this coroutine
        // belongs to the fixture, not to the runner.
        deed();
        Mark();
        AWAIT(NextFrame{});
        Mark();
    }

    Ref<Runner> runner;
    std::vector<std::int64_t> frames;
};

TEST_F(Routines, WaitsResumeOnTheRightFrames) {
    runner->StartRoutine(EveryWait());
    RunSeconds(3.f);
    EXPECT_THAT(frames, ElementsAre(0, 1, 31, 61));
}

TEST_F(Routines, OneThatEndsItsOwnOwnerFinishesItsStepAndNoMore) {
    const std::function<void()> endings[] = {
        [&] { runner->GetNode().DestroyNow(); },
        [&] { runner->GetNode().SetActive(false); },
        [&] { runner->StopAllRoutines(); },
    };
    // The endings read runner when they are called, so they act on the one made in this pass.
    for (const auto& ending : endings) {
        frames.clear();
        runner = Node::Create("Runner")->AddComponent<Runner>();
        const RoutineHandle handle = runner->StartRoutine(Doing(ending));
        RunFrames(3);
        EXPECT_EQ(frames.size(), 1U);
        EXPECT_FALSE(handle.IsRunning());
        handle.Stop();
    }
}

TEST_F(Routines, AServicesRoutineEndsWithTheServiceWhoeverRunsIt) {
    struct Service final : Object {
        Routine Count(int* steps) {
            for (;;) {
                ++*steps;
                AWAIT(NextFrame{});
            }
        }
    };
    auto service = std::make_unique<Service>();
    int steps = 0;
    runner->StartRoutine(service->Count(&steps));
    RunFrames();
    service.reset();
    RunFrames(2);
    // One step ran at the start and one in the frame before the reset; the two frames after it add
    // none, though the runner lives on.
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine) {
    runner->StartRoutine(Doing([] { throw std::runtime_error("broken"); }));
    runner->StartRoutine(Doing([] {}));
    RunFrames(3);
    // The throwing routine ends before its Mark, so both entries come from the second one.
    EXPECT_THAT(frames, ElementsAre(1, 2));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

using Tweening = Routines;

TEST_F(Tweening, ASequenceStartsEachPartFromWhereTheLastEnded) {
    Node& node = runner->GetNode();
    Tweens::Sequence(node)
        .Append(Tweens::Move(node, {2.f, 0.f, 0.f}, 0.5f))
        .Join(Tweens::Scale(node, 3.f, 0.25f))
        .AppendCallback([&] { Mark(); })
        .Append(Tweens::Move(node, {2.f, 4.f, 0.f}, 0.5f).SetEase(Ease::Linear))
        .OnComplete({this, [&] { Mark(); }});
    RunSeconds(0.75f);
    // At 0.75 s the second move is halfway, so y is 2. That x is already 2 shows that the part
    // took its start when its turn came, not when the sequence was built.
    EXPECT_LT(Distance(node.Position(), {2.f, 2.f, 0.f}), 1e-4f);
    EXPECT_EQ(node.LocalScale(), Vec3(3.f));
    RunSeconds(1.f);
    EXPECT_EQ(node.Position(), Vec3(2.f, 4.f, 0.f));
    EXPECT_THAT(frames, ElementsAre(30, 60));
}

TEST_F(Tweening, LoopsRepeatCallbacksAndAYoyoComesHome) {
    Node& node = runner->GetNode();
    Tweens::Sequence(node).AppendInterval(0.25f).AppendCallback([&] { Mark(); }).SetLoops(3);
    Tweens::Scale(node, 2.f, 0.25f).SetLoops(2, LoopType::Yoyo);
    RunSeconds(2.f);
    EXPECT_THAT(frames, ElementsAre(15, 30, 45));
    EXPECT_EQ(node.LocalScale(), Vec3(1.f));
}

TEST_F(Tweening, DelayedCallsHeedThePauseAndTheirOwner) {
    Time::SetScale(0.f);
    runner->After(0.f, [&] { Mark(); });
    // Scaled time stands still until the runner is gone, so this call never comes due, while the
    // zero delay above fires in frame 1 even under the pause.
    runner->After(0.1f, [] { ADD_FAILURE() << "its owner is gone by then"; });
    Tweens::Delay(this, 0.5f, [&] { Mark(); }).InRealTime();
    RunSeconds(1.f);
    runner->GetNode().DestroyNow();
    Time::SetScale(1.f);
    RunSeconds(1.f);
    EXPECT_THAT(frames, ElementsAre(1, 30));
}

} // namespace
} // namespace quietus
