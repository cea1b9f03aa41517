#include "platform/content/Describe.h"
#include "platform/content/TypeRegistry.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

enum class Mood { None = -1, Calm, Angry = 12 };

struct Recipe final : Asset {
    int sugar = 1;
    Color icing;
    Ref<Recipe> side;

    void Describe(FieldVisitor& fields) override { DESCRIBE(fields, sugar, icing, side); }
};

struct Gadget final : Component {
    struct Limits {
        float low = 1.f;
        float high = 2.f;

        void Describe(FieldVisitor& fields) {
            DESCRIBE(fields, low);
            fields("high", high, Within{0, 10});
        }
    };

    Limits limits;
    Mood mood = Mood::Calm;
    std::vector<Ref<Node>> targets;
    std::map<Mood, int> scores;
    Ref<Gadget> partner;
    Ref<Recipe> recipe;
    Template<Gadget> spare;

    void Describe(FieldVisitor& fields) override {
        DESCRIBE(fields, limits, mood, targets, scores, partner, recipe, spare);
    }
};

class Templating : public PlatformTest {
protected:
    GameDefinition Game() const override {
        return {.registerTypes = [](TypeRegistry& types) { types.Add<Gadget, Recipe>(); }};
    }
};

TEST_F(Templating, NestedCopiesKeepTheirOwnReferencesAndOverrides) {
    AddContent("test/parts", R"({"templates": {
        "Arm": {"Gadget": {"limits": {"low": 5}, "targets": ["Hand"], "spare": ":Arm"}, "children": [{"name": "Hand"}]},
        "Robot": {"layer": "Enemy", "children": [
            {"template": ":Arm", "name": "Left", "Gadget": {"partner": "#Right", "limits": {"high": 9}}},
            {"template": ":Arm", "name": "Right", "Gadget": {"mood": "Angry", "scores": {"None": 4}},
             "overrides": {"Hand": {"active": false}}}]}}})");
    const Ref<Node> first = Template<>("test/parts:Robot").Instantiate();
    const Ref<Node> robot = Templates::Clone(*first);

    const Ref<Gadget> left = robot->Find("Left")->GetComponent<Gadget>();
    const Ref<Gadget> right = robot->Find("Right")->GetComponent<Gadget>();
    EXPECT_EQ(left->partner, right);
    EXPECT_EQ(left->targets.at(0), robot->Find("Left/Hand"));
    EXPECT_EQ(left->limits.low, 5.f);
    EXPECT_EQ(left->limits.high, 9.f);
    EXPECT_EQ(right->mood, Mood::Angry);
    EXPECT_EQ(right->scores.at(Mood::None), 4);
    EXPECT_FALSE(right->targets.at(0)->IsActive());
    EXPECT_EQ(right->targets.at(0)->GetLayer(), Layer::Named("Enemy"));
    EXPECT_EQ(left->spare.Instantiate(Vec3(3.f))->Position(), Vec3(3.f));
}

TEST_F(Templating, AssetsAreSharedExtendedAndMayReferToEachOther) {
    AddContent("test/recipes", R"({"type": "Recipe", "assets": {
        "Cake": {"sugar": 3, "icing": "gold", "side": ":Pie"},
        "Pie": {"extends": ":Cake", "sugar": 4, "side": ":Cake"}}})");
    const Ref<Recipe> cake = Content::Load<Recipe>("test/recipes:Cake");
    EXPECT_EQ(cake->side->side, cake);
    EXPECT_EQ(cake->side->sugar, 4);
    EXPECT_EQ(cake->side->icing, Color::Hex(0xFFC531));
    EXPECT_EQ(Spawn(R"({"Gadget": {"recipe": {"sugar": 8}}})")->GetComponent<Gadget>()->recipe->sugar, 8);
}

TEST_F(Templating, BrokenContentNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gizmo": {}})", "Gizmo: this is neither"},
        {R"({"Gadget": {"limit": 1}})", "Gadget.limit: there is no such field"},
        {R"({"Gadget": {"limits": {"low": "1"}}})", "Gadget.limits.low: expected a number"},
        {R"({"Gadget": {"mood": "Sad"}})", "Gadget.mood: \"Sad\" is not one of: None, Calm, Angry"},
        {R"({"Gadget": {"recipe": {"sugar": 1e30}}})", "Gadget.recipe.sugar: expected a whole number"},
        {R"({"Gadget": {"recipe": "../CMakePresets"}})", "Gadget.recipe: there is no content named"},
        {R"({"children": [{"name": "A", "Gadget": {"partner": ".."}}]})", "children[A].Gadget.partner: "},
        {R"({"Gadget": {"targets": ["Nose"]}})", "Gadget.targets[0]: there is no node"},
        {R"({"position": [1, 2]})", "position: expected 3 values"},
        {R"({"overrides": {"Nose": {}}})", "overrides.Nose: there is no such node"},
        {R"({"children": [{"template": "test/Broken10"}]})", "children[0].template: the template"},
        {R"({"Gadget": {"limits": {"high": 10.5}}})", "Gadget.limits.high: 10.5 lies outside 0..10"},
    };
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string name = fmt::format("test/Broken{}", number++);
        AddContent(name, json);
        EXPECT_THAT([&] { Content::Check(name); }, ThrowsMessage<ContentError>(HasSubstr(name + ".json: " + message)));
    }
}

TEST(JsonText, SurvivesARoundTripAndRefusesWhatIsNotJson) {
    const std::string text = R"({"z":9007199254740993,"a":[0.5,"é\n",null,true]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    for (const std::string& broken : {std::string(), text.substr(0, 20), std::string(R"({"a":1,"a":2})"),
                                      std::string(100'000, '['), std::string("1e999")}) {
        EXPECT_THROW(Json::Parse(broken), JsonError);
    }
}

} // namespace
} // namespace quietus
