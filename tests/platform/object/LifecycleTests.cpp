/*
 * Checks when the platform calls the hooks of components, from creation to quit, and what it does
 * when one of them throws. Witness writes each hook into the Diary kept in Statics, then runs the
 * plan a test has set for it; the test drives frames, loads or the quit and compares what
 * TakeDiary returns. Since taking also empties the diary, an expectation covers only what happened
 * since the last one. Failures show up through TakeErrors or as exceptions.
 */
#include "platform/content/Content.h"
#include "platform/content/Describe.h"
#include "platform/content/TypeRegistry.h"
#include "platform/device/Surface.h"
#include "platform/input/Input.h"
#include "platform/object/Halt.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> lines;
    std::string breakingLine; // the hook that throws, by its line
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Statics::Get<Diary>().lines, {});
}

class IWitness {
public:
    virtual ~IWitness() = default;
};

// Writes each of its hooks in the diary, and then does what the test has planned for that hook.
class Witness final : public Component, public IWitness {
public:
    // Keyed by the word passed to Note, such as "frame" or "routine". The tests set plans after
    // AddComponent has returned, which is too late for create and enable; those two are made to
    // throw through breakingLine.
    std::map<std::string, std::function<void()>> plans;
    int order = 0;

    void Describe(FieldVisitor& fields) override { DESCRIBE(fields, order); }
    // Read from the live field, so a test can change the order after the component exists, as the
    // quit test does.
    int ExecutionOrder() const override { return order; }
    void StartGoing() { StartRoutine(Going()); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    // Notes its line before the first wait, so a throw there arises inside the routine, and the
    // report names the routine rather than the hook that started it.
    Routine Going() {
        Note("routine");
        AWAIT(NextFrame{});
    }

    void Note(const std::string& hook) {
        Diary& diary = Statics::Get<Diary>();
        // The line goes in before anything can throw, so the diary shows even a hook that fails.
        diary.lines.push_back(GetNode().Name() + " " + hook);
        if (diary.lines.back() == diary.breakingLine) {
            throw std::runtime_error("broken");
        }
        if (plans.contains(hook)) {
            plans[hook]();
        }
    }
};

class Lifecycle : public PlatformTest {
protected:
    GameDefinition Game() const override {
        return {.registerTypes = [](TypeRegistry& types) { types.Add<Witness>(); }};
    }

    static Ref<Witness> AddWitness(std::string name) { return Node::Create(std::move(name))->AddComponent<Witness>(); }
};

TEST_F(Lifecycle, HooksFollowTheDeclaredOrderAndSkipInactiveNodes) {
    // The child has order -5 and the parent the default 0, so the child's hooks come first
    // although it lies deeper in the tree.
    const Ref<Node> root = Spawn(R"({"name": "late", "Witness": {}, "children": [
        {"name": "early", "Witness": {"order": -5}}, {"name": "asleep", "active": false, "Witness": {}}]})");
    EXPECT_THAT(TakeDiary(), ElementsAre("early create", "early enable", "late create", "late enable"));
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("early start", "late start", "early frame", "late frame"));

    root->SetActive(false);
    RunFrames();
    root->SetActive(true);
    RunFrames();
    // No second start follows the reactivation, and the frame spent inactive adds no line.
    EXPECT_THAT(TakeDiary(), ElementsAre("early disable", "late disable", "early enable", "late enable", "early frame",
                                         "late frame"));
    root->DestroyNow();
    // Destruction goes parent first, not by the declared order, and disables the whole tree before
    // it destroys any of it.
    EXPECT_THAT(TakeDiary(), ElementsAre("late disable", "early disable", "late destroy", "early destroy"));
}

TEST_F(Lifecycle, RefsAndConnectionsEndWithTheirTarget) {
    const Ref<Witness> witness = AddWitness("a");
    const Ref<IWitness> face = static_cast<IWitness*>(witness.Get());
    Signal<int> signal;
    int heard = 0;
    signal.Connect(witness, [&](int value) { heard += value; });

    // Destroy takes effect only when the frame runs: until then the connection hears the 1 and
    // refs still hold. Afterwards the 10 finds no listener, so heard stays at 1, and even the ref
    // to the interface equals null.
    witness->GetNode().Destroy();
    signal.Raise(1);
    EXPECT_TRUE(face);
    RunFrames();
    signal.Raise(10);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(face, nullptr);
    EXPECT_THROW(witness->GetNode(), NullReferenceError);
}

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    AddWitness("a")->plans["frame"] = [] { throw std::runtime_error("broken"); };
    AddWitness("b");
    RunFrames();
    // The frame reaches b after a, so this line shows that the throw ended only a's hook.
    EXPECT_EQ(TakeDiary().back(), "b frame");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken (in Witness::OnFrame of a)")));
}

// What a set-up that must succeed whole makes starts at its end, when all of it is there; what waited before it waits
// on.
TEST_F(Lifecycle, AWholeSetUpStartsWhatItMadeAtItsEndAndAThrowingHookInItUndoesAllOfIt) {
    // Created outside the set-up, so its start is left for the next frame.
    AddWitness("waiting");
    // First made and last are created and enabled, then their starts run in order of creation. The
    // start of made adds born, whose create and enable run at once while its own start queues
    // behind that of last.
    Scenes::SetUpWhole([this] {
        AddWitness("made")->plans["start"] = [] {
            EXPECT_TRUE(Scenes::FindNode("last"));
            AddWitness("born"); // by a start, and so in the set-up too
        };
        Spawn(R"({"name": "last", "Witness": {}})");
    });
    EXPECT_THAT(TakeDiary(),
                ElementsAre("waiting create", "waiting enable", "made create", "made enable", "last create",
                            "last enable", "made start", "born create", "born enable", "last start", "born start"));
    RunFrames();
    EXPECT_EQ(TakeDiary().front(), "waiting start");

    // Each round breaks a different hook of the same node. Start and routine run only once the
    // body of the set-up has ended.
    for (const std::string hook : {"create", "enable", "start", "routine"}) {
        Statics::Get<Diary>().breakingLine = "broken " + hook;
        Ref<Node> made;
        // The report names the hook by its method: "create" gives "broken (in Witness::OnCreate of
        // broken)".
        EXPECT_THAT(
            [&] {
                Scenes::SetUpWhole([&, this] {
                    made = AddWitness("made")->GetNode();
                    const Ref<Witness> broken = Spawn(R"({"name": "broken", "Witness": {}})")->GetComponent<Witness>();
                    broken->plans["start"] = [broken] { broken->StartGoing(); };
                    // In the rounds for start and routine this would fail before the hook had run,
                    // and would itself be the cause.
                    if (hook == "create" || hook == "enable") {
                        Scenes::FindNode("nothing")->Name(); // what goes wrong after the hook is not the cause
                    }
                });
            },
            ThrowsMessage<std::runtime_error>(hook == "routine"
                                                  ? "broken (in a routine of Witness on broken)"
                                                  : fmt::format("broken (in Witness::On{}{} of broken)",
                                                                char(std::toupper(hook[0])), hook.substr(1))));
        EXPECT_FALSE(made) << hook;
        EXPECT_FALSE(Scenes::FindNode("broken")) << hook;
    }
    RunFrames();
    // The caller has received the exceptions, so nothing is logged besides.
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

// Whatever the platform runs of the game's code, a refusal of content that escapes it halts the game, as a hook's does,
// once: the code that needed it would otherwise meet it again at each use, while the rest plays on.
TEST_F(Lifecycle, ARefusalOfContentHaltsTheGameOnceWhereverTheGamesCodeMeetsIt) {
    using Fault = std::function<void()>;
    // Each site plants the fault where the platform, not the test, calls it, so the throw has to
    // pass through the platform's own handling.
    const std::vector<std::pair<std::string, std::function<void(const Fault&)>>> sites = {
        {"a hook", [&](const Fault& fault) { AddWitness("a")->plans["frame"] = fault; }},
        {"a delayed call", [](const Fault& fault) { Tweens::Delay(Owner::Forever(), 0.f, fault); }},
        {"a tween",
         [](const Fault& fault) { Tweens::Value<float>(Owner::Forever(), 0.f, 1.f, 1.f, [=](float) { fault(); }); }},
        {"an interface callback",
         [&](const Fault& fault) {
             Spawn(R"({"Canvas": {}, "children": [{"name": "Go", "rect": {"size": [216, 192]}, "Button": {}}]})");
             Scenes::FindFirst<Button>()->OnClick.Connect(Owner::Forever(), fault);
             Input::PostPointerDown(Surface::Size() / 2.f);
             Input::PostPointerUp(Surface::Size() / 2.f);
         }},
    };
    const std::string message = "ui/Broken.json: color: this is no colour";
    for (const auto& [site, meet] : sites) {
        // The same text is thrown as two types: the halt must depend on the type, not on the
        // message.
        for (const bool isRefusal : {true, false}) {
            SCOPED_TRACE(site + (isRefusal ? ", a refusal" : ", another error"));
            // A halt from the round before must not carry over.
            Relaunch();
            meet([&] {
                if (isRefusal) {
                    throw ContentError(message);
                }
                throw std::runtime_error(message); // only logged, as ever
            });
            // The frame hook would throw in each of the three frames; a single logged error shows
            // that the halt stopped the later calls.
            RunFrames(3);
            EXPECT_EQ(Halt::IsHalted(), isRefusal);
            const std::vector<std::string> errors = TakeErrors();
            EXPECT_THAT(errors, Contains(HasSubstr(message)));
            if (isRefusal) {
                EXPECT_EQ(Halt::Reason(), message);
                EXPECT_EQ(errors.size(), 1u);
            }
        }
    }
}

TEST_F(Lifecycle, ASceneAskedForFromTheDyingSceneLoadsAtTheNextBoundary) {
    AddContent("scenes/Second", R"({"children": [{"name": "second", "Witness": {}}]})");
    AddContent("scenes/Third", R"({"children": [{"name": "third"}]})");
    const Ref<Node> kept = Node::Create("kept");
    Scenes::KeepAcrossLoads(*kept);
    // This request arises while the first scene is being torn down for Second. It must neither be
    // lost nor disturb that load.
    AddWitness("first")->plans["destroy"] = [] { Scenes::Load("Third"); };
    RunFrames();
    TakeDiary();

    // Of two requests before one boundary the later wins, so this one is dropped. Third is loaded
    // in the end only through the plan above.
    Scenes::Load("Third");
    Scenes::Load("Second");
    RunFrames();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("first frame", "first disable", "first destroy", "second create", "second enable"));
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "Third");
    EXPECT_THAT(Scenes::Roots(), ElementsAre(kept, Scenes::FindNode("third")));
}

TEST_F(Lifecycle, ABrokenSceneLeavesTheOldOneAndReleasesWhoeverWaits) {
    const Ref<Node> old = Node::Create("old");
    const SceneLoad load = Scenes::LoadAsync("Nowhere");
    RunFrames(2);
    EXPECT_TRUE(old);
    // A failed load counts as done too, or a routine waiting for it would never go on.
    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Nowhere.json")));
}

TEST_F(Lifecycle, AtQuitTheLowestOrderGoesLast) {
    std::vector<std::string> gone;
    // The nodes "scene" and "kept" share order 0, yet the one not kept across loads goes first;
    // "root", at -100, outlasts both.
    for (const auto& [name, order] : {std::pair{"root", -100}, {"kept", 0}, {"scene", 0}}) {
        const Ref<Witness> witness = AddWitness(name);
        witness->order = order;
        witness->plans["destroy"] = [&gone, name = name] { gone.emplace_back(name); };
        // The name is a plain character pointer, so one side has to be a std::string for the text
        // to be compared and not the addresses.
        if (name != std::string("scene")) {
            Scenes::KeepAcrossLoads(witness->GetNode());
        }
    }
    Quit();
    EXPECT_THAT(gone, ElementsAre("scene", "kept", "root"));
}

// Memory running out at the quit can make even the report of a failure fail: the rest of the quit still runs, and
// nothing leaves the application's destructor, which would end the program.
TEST_F(Lifecycle, AFailureAtQuitThatCannotEvenBeLoggedEndsOnlyItsStep) {
    std::vector<std::string> gone;
    const Ref<Witness> witness = AddWitness("a");
    witness->plans["quit"] = [] { throw std::runtime_error("broken"); };
    witness->plans["destroy"] = [&gone] { gone.emplace_back("a"); };
    // Reporting the broken quit hook now throws as well; the destroy hook below shows that the
    // quit went on past both failures.
    Log::SetSink([](const LogEntry&) { throw std::bad_alloc(); });
    Quit();
    EXPECT_THAT(gone, ElementsAre("a"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacement) {
    const Ref<Node> parent = Spawn(R"({"position": [1, 0, 0], "rotation": 90, "scale": 2})");
    const Ref<Node> child = Spawn(R"({"position": [5, 0, 0]})");
    child->SetParent(parent);
    // The child lies 4 units along world x from the parent. Undoing the turn of 90 degrees and the
    // scale of 2 makes that 2 units along local z.
    EXPECT_LT(Distance(child->LocalPosition(), {0.f, 0.f, 2.f}), 1e-5f);
    EXPECT_LT(Distance(child->WorldScale(), Vec3(1.f)), 1e-5f);

    // With the parent's turn gone, local z is world z again: 2 * 2 = 4 units. The child keeps the
    // local turn of -90 degrees that had cancelled the parent's, read back as 270.
    parent->SetEulerAngles({});
    EXPECT_LT(Distance(child->Position(), {1.f, 0.f, 4.f}), 1e-5f);
    EXPECT_NEAR(child->EulerAngles().y, 270.f, 1e-3f);
    // A node under its own child would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

} // namespace
} // namespace quietus
