/*
 * Drives a small state machine whose states write their calls into a shared diary, so that the
 * order of enter, update and exit can be compared as text. A second test checks that the history
 * of states is bounded.
 */
#include "core/states/UpdateStateMachine.h"

#include <gtest/gtest.h>

namespace quietus {
namespace {

struct Resting final : IState {
    explicit Resting(std::string& diary) : _diary(diary) {}
    void Enter() override { _diary += "rest "; }
    void Exit() override { _diary += "rise "; }

    std::string& _diary;
};

struct Chasing final : IPayloadedState<const std::string&>, IUpdateState {
    explicit Chasing(std::string& diary) : _diary(diary) {}
    void Enter() override { Enter("nobody"); }
    void Enter(const std::string& prey) override { _diary += "chase-" + prey + " "; }
    void Update() override { _diary += "run "; }
    void Exit() override { _diary += "stop "; }

    std::string& _diary;
};

struct Dog final : UpdateStateMachine {
    Dog() {
        // The diary is declared further down but is built before the constructor body runs, so the
        // states may take a reference to it.
        AddState<Resting>(diary);
        AddState<Chasing>(diary);
    }

    std::string diary;
};

TEST(StateMachine, TicksOnlyAStateThatAsksAndReEntersThroughItsExit) {
    Dog dog;
    dog.Update();
    dog.Enter<Resting>();
    dog.Update();
    dog.Enter<Chasing>("cat");
    dog.Update();
    dog.LateUpdate();
    // Entering the current state again leaves it first, hence "stop" before "chase-nobody".
    dog.Enter<Chasing>();
    EXPECT_EQ(dog.diary, "rest rise chase-cat run stop chase-nobody ");
}

TEST(StateMachine, RemembersItsLastTenStates) {
    Dog dog;
    dog.Enter<Chasing>();
    // Ten later entries push the single Chasing out of the history.
    for (int i = 0; i < 10; ++i) {
        dog.Enter<Resting>();
    }
    const std::string text = dog.ToString();
    EXPECT_EQ(std::ranges::count(text, '\n'), 13);
    EXPECT_EQ(text.find("Chasing"), std::string::npos);
}

} // namespace

} // namespace quietus
