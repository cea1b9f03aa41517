/*
 * Feeds small JSON files to the content system and checks what is made of them, or the exact file,
 * field and reason given when they are refused. A handful of asset and component types declared
 * here stand for a game's own; Templating registers them, and its tests add content by name, then
 * check, load or instantiate it. Several tables number their files as they go, and some rows name
 * their own file by that number, so the order of rows matters. The JsonText tests at the end need
 * no content and exercise the parser, the writer and the readers of objects directly.
 */
#include "platform/audio/AudioClip.h"
#include "platform/content/Describe.h"
#include "platform/content/TypeRegistry.h"
#include "platform/object/SceneGraph.h"
#include "platform/render/geometry/Model.h"
#include "platform/ui/Sprite.h"
#include "support/PlatformTest.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace quietus {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

// The values are neither contiguous nor all positive, so reading a mood has to go by its name: a
// name taken for an index would turn Angry into 2 instead of 12.
enum class Mood { None = -1, Calm, Angry = 12 };

// An asset that can name another of its own type and two templates. The two differ in when they
// are looked at: a broken dish refuses whatever holds the recipe, while a broken later does not,
// since it is marked as set up apart.
struct Recipe final : Asset {
    int sugar = 1;
    Color icing;
    Ref<Recipe> side;
    Template<> dish;
    Template<> later; // made only by a set-up of its own

    void Describe(FieldVisitor& fields) override {
        DESCRIBE(fields, sugar, icing, side, dish, later);
        fields.MayBeEmpty(side);
        fields.MayBeEmpty(dish);
        fields.MayBeEmpty(later);
        fields.SetUpApart(later);
    }
};

// Has a field of each kind that content can fill: a nested struct, an enum, lists and maps,
// references to nodes, components and assets, and a template. References that may stay unset are
// marked with MayBeEmpty; without the mark, an unset one is refused when the node is made, as
// Hitch shows.
struct Gadget final : Component {
    struct Limits {
        float low = 1.f;
        float high = 2.f;

        void Describe(FieldVisitor& fields) {
            DESCRIBE(fields, low);
            // Given by hand rather than through DESCRIBE because it carries a range. A value of
            // 10.5 is refused with the range in the message, while low takes any number.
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
        fields.MayBeEmpty(partner);
        fields.MayBeEmpty(recipe);
        fields.MayBeEmpty(spare);
    }
};

struct Wheel final : Component {};

// Cannot work without a gadget of its own, a wheel below it, a gadget on its mount once it has one, and a wheel on
// each of its spares.
struct Cart final : Component {
    Ref<Node> mount;
    Ref<Node> spares;

    void Describe(FieldVisitor& fields) override {
        DESCRIBE(fields, mount, spares);
        // The four forms of a need: on the cart's own node, on its node or an active node below
        // it, on the node that a field names, and on each child of the node that a field names.
        // The last two ask nothing while their field is unset, so a cart with neither mount nor
        // spares needs just a gadget and a wheel.
        fields.Needs<Gadget>();
        fields.Needs<Wheel>(Below{});
        fields.Needs<Gadget>(mount);
        fields.NeedsOnEachChild<Wheel>(spares);
    }
};

// Cannot work without something to pull, which what extends it may give.
struct Hitch final : Component {
    Ref<Node> to;

    // Not marked as one that may be empty, so a hitch made without it is refused. A template that
    // leaves it unset can still be loaded and extended.
    void Describe(FieldVisitor& fields) override { DESCRIBE(fields, to); }
};

class Templating : public PlatformTest {
protected:
    // Content can name a type only once it is registered; a component name that is not, such as
    // Gizmo below, is refused as neither a field nor a component.
    GameDefinition Game() const override {
        return {.registerTypes = [](TypeRegistry& types) { types.Add<Gadget, Recipe, Wheel, Cart, Hitch>(); }};
    }
};

TEST_F(Templating, NestedCopiesKeepTheirOwnReferencesAndOverrides) {
    // Arm names itself as its spare, a loop that must not keep it from being made. Robot uses Arm
    // twice with different changes, which merge field by field: Left sets high to 9 and keeps the
    // low of 5 that Arm gives. The layer set on Robot reaches down to the hands.
    AddContent("test/parts", R"({"templates": {
        "Arm": {"Gadget": {"limits": {"low": 5}, "targets": ["Hand"], "spare": ":Arm"}, "children": [{"name": "Hand"}]},
        "Robot": {"layer": "Enemy", "children": [
            {"template": ":Arm", "name": "Left", "Gadget": {"partner": "#Right", "limits": {"high": 9}}},
            {"template": ":Arm", "name": "Right", "Gadget": {"mood": "Angry", "scores": {"None": 4}},
             "overrides": {"Hand": {"active": false}}}]}}})");
    const Ref<Node> first = Template<>("test/parts:Robot").Instantiate();
    // The checks run on a clone of an instance, so every reference has passed through two copies.
    // Each must point into the clone itself: a partner still pointing at the Right of the first
    // robot would fail the comparison.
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
    // Cake and Pie name each other, so loading one must hand out the same object again when the
    // loop comes back to it. Pie extends Cake, replaces its sugar and side, and takes over the
    // gold icing.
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
    // A row's place in the table is part of the test: the files are numbered from 0, and the row
    // whose child names test/Broken10 is number 10, so it is a template that contains itself. A
    // row added above it needs that name changed.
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
        {R"({"children": [{"template": "test/Cake"}]})", R"(children[0].template: "test/Cake" is an asset, not a)"},
        {R"({"Gadget": {"limits": {"high": 10.5}}})", "Gadget.limits.high: 10.5 lies outside 0..10"},
        {R"({"Gadget#x": {}})", R"(Gadget#x: "x" is not a component's number, which counts from 1)"},
        {R"({"Gadget#0": {}})", R"(Gadget#0: "0" is not a component's number)"},
        {R"({"Gadget#-1": null})", R"(Gadget#-1: "-1" is not a component's number)"},
        {R"({"Gadget#1x": {}})", R"(Gadget#1x: "1x" is not a component's number)"},
        {R"({"Gadget": {}, "Gadget#3": {}})", "Gadget#3: the node has 1 Gadget, so a new one is #2"},
        {R"({"Gad\u0000get\n": {}})", "Gad\\u0000get\\u000a: this is neither"},
        {R"({"Gadget": {"recipe": {"icing": "Re\u0000d"}}})", R"(Gadget.recipe.icing: "Re\u0000d" is neither)"},
        {R"({"layer": "No\u0000ne"})", R"(layer: there is no layer "No\u0000ne")"},
    };
    // Has to be there before the loop, since one row names it as a template to show that an asset
    // is refused in that place. With no assets member, the file is itself a single recipe.
    AddContent("test/Cake", R"({"type": "Recipe", "sugar": 3})");
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string name = fmt::format("test/Broken{}", number++);
        AddContent(name, json);
        EXPECT_THAT([&] { Content::Check(name); }, ThrowsMessage<ContentError>(HasSubstr(name + ".json: " + message)));
    }
    // Gadget and Gadget#1 are two spellings of the first gadget, so the later one changes its mood
    // from Angry to None rather than adding a third. Gadget#2 is the next free number and adds a
    // component.
    const Ref<Node> twice = Spawn(R"({"Gadget": {"mood": "Angry"}, "Gadget#2": {}, "Gadget#1": {"mood": "None"}})");
    ASSERT_EQ(twice->GetComponents<Gadget>().size(), 2U);
    EXPECT_EQ(twice->GetComponents<Gadget>()[0]->mood, Mood::None);
}

// Whatever stands where a content file goes, other than a regular file or a link to one, is refused unread by its path
// and by the field that named it; so is a file larger than any authored one, and a NUL where it stands.
TEST_F(Templating, AContentFileThatIsNotARegularFileOfASaneSizeIsRefusedUnreadByItsPath) {
    const std::filesystem::path root = DataFolder() / "content";
    std::filesystem::create_directories(root / "Folder.json");
    std::ofstream(root / "Plain.json") << R"({"Gadget": {}})";
    // The JSON text is 14 characters long, so the first NUL stands at column 15, as the parse
    // error below says. Reading must not stop at the NUL and take the file for a whole one.
    std::ofstream(root / "Padded.json") << R"({"Gadget": {}})" << std::string(100, '\0');
    std::ofstream(root / "Huge.json") << "{}";
    std::filesystem::resize_file(root / "Huge.json", Content::kLargestFile + 1); // sparse
    // Opening a pipe that nobody writes to would wait without end, and /dev/zero below never runs
    // out, so a loader that read first and judged later would hang here instead of failing.
    ASSERT_EQ(mkfifo((root / "Pipe.json").c_str(), 0600), 0);
    for (const auto& [link, target] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Linked", "Plain.json"},
                                                                    {"Loop", "Loop.json"},
                                                                    {"Zero", "/dev/zero"},
                                                                    {"Top", "/"},
                                                                    {"Gone", "None.json"}}) {
        std::filesystem::create_symlink(target, root / fmt::format("{}.json", link));
    }
    // From here on names are looked up in this folder, so what the test needs from the real
    // content, such as Arrow.svg, has to be copied in.
    Content::SetRoot(root);

    const std::pair<const char*, std::string> cases[] = {
        {"Folder", "is a folder, not a regular file"},
        {"Pipe", "is a pipe, not a regular file"},
        {"Loop", "cannot be reached: Too many levels of symbolic links"},
        {"Zero", "is a device, not a regular file"},
        {"Top", "is a folder, not a regular file"},
        {"Gone", "is a link to nothing, not a regular file"},
        {"Huge", fmt::format("holds {} bytes, and a content file holds at most {}", Content::kLargestFile + 1,
                             Content::kLargestFile)},
    };
    for (const auto& [name, problem] : cases) {
        // The refusal names the content file as it was asked for and then the full path on disk:
        // for a link, that is the path of the link and not of its target.
        const std::string refusal = fmt::format("{}.json: {} {}", name, (root / name).string() + ".json", problem);
        EXPECT_THAT([&] { Content::Check(name); }, ThrowsMessage<ContentError>(HasSubstr(refusal)));
    }
    EXPECT_THAT([] { Content::Check("Padded"); },
                ThrowsMessage<ContentError>(HasSubstr("Padded.json: parse error at line 1, column 15: a NUL byte")));
    // Here the folder is reached through a field, so the message gives the asking file and field
    // first and the folder's own refusal after it.
    AddContent("test/AsksFolder", R"({"Gadget": {"spare": "Folder"}})");
    EXPECT_THAT([] { Content::Check("test/AsksFolder"); },
                ThrowsMessage<ContentError>(HasSubstr(R"(test/AsksFolder.json: Gadget.spare: "Folder" cannot be made: )"
                                                      R"(Folder.json: )")));
    EXPECT_NO_THROW(Content::Check("Linked"));

    // Pictures and sounds by the same rule.
    std::filesystem::copy_file(std::filesystem::path(SourceFolder()) / "content/ui/icons/Arrow.svg",
                               root / "Arrow.svg");
    std::ofstream(root / "Huge.svg") << "<svg/>";
    std::filesystem::resize_file(root / "Huge.svg", Content::kLargestFile + 1);
    std::filesystem::create_directories(root / "Folder.ogg");
    // The number in the message is Content::kLargestFile + 1 written out, so it has to follow if
    // that limit changes.
    EXPECT_THAT([] { Content::Load<Sprite>("Huge.svg"); },
                ThrowsMessage<ContentError>(HasSubstr("Huge.svg holds 4194305 bytes")));
    EXPECT_THAT([] { Content::Load<AudioClip>("Folder.ogg"); },
                ThrowsMessage<ContentError>(HasSubstr("Folder.ogg is a folder, not a regular file")));
    EXPECT_NO_THROW(Content::Load<Sprite>("Arrow.svg"));
}

// A folder that is not there holds nothing; whatever else stands where a listed folder goes and cannot be walked, a
// file say, is refused by its path rather than taken for an empty folder.
TEST_F(Templating, AFolderThatCannotBeListedIsRefusedByItsPath) {
    const std::filesystem::path root = DataFolder() / "content";
    std::filesystem::create_directories(root / "Tables/base");
    std::ofstream(root / "Tables/base/EN.json") << "{}";
    std::ofstream(root / "File") << "{}";
    Content::SetRoot(root);
    // The listing goes down into subfolders and gives names as content is asked for, from the root
    // and without the extension.
    EXPECT_THAT(Content::List("Tables"), ElementsAre("Tables/base/EN"));
    EXPECT_THAT(Content::List("None"), IsEmpty());
    EXPECT_THAT([] { Content::List("File"); }, ThrowsMessage<ContentError>(HasSubstr(
                                                   (root / "File").string() + " cannot be listed: Not a directory")));
}

// A library is an object like any other, however its entries are reached.
TEST_F(Templating, ALibraryOfTooManyEntriesIsRefusedWhenAnyEntryIsRead) {
    // Tries the largest size allowed and the one just past it. Only entry E1 is asked for, yet the
    // whole library is refused, whether the entry is reached as a template or as an asset.
    for (const std::size_t entries : {kMostEntries, kMostEntries + 1}) {
        std::vector<std::string> listed;
        for (std::size_t i = 0; i < entries; ++i) {
            listed.push_back(fmt::format(R"("E{}": {{}})", i));
        }
        const std::string name = fmt::format("test/Library{}", entries);
        AddContent(name + "T", fmt::format(R"({{"templates": {{{}}}}})", fmt::join(listed, ", ")));
        AddContent(name + "A", fmt::format(R"({{"type": "Recipe", "assets": {{{}}}}})", fmt::join(listed, ", ")));
        const auto template_ = [&] { Templates::Prototype(name + "T:E1"); };
        const auto asset = [&] { Content::Load<Recipe>(name + "A:E1"); };
        if (entries == kMostEntries) {
            EXPECT_NO_THROW(template_());
            EXPECT_NO_THROW(asset());
        } else {
            // The counts are spelled out here, so they have to change together with kMostEntries.
            const std::string refusal = "templates: it holds 4097 entries, and at most 4096 are allowed";
            EXPECT_THAT(template_, ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}T.json: {}", name, refusal))));
            EXPECT_THAT(asset, ThrowsMessage<ContentError>(HasSubstr("A.json: assets: it holds 4097 entries")));
        }
    }
}

// The template's own file alone would not say which field asked for it: a prefab slot, say, that names a plain shape.
TEST_F(Templating, ATemplateThatAFieldNamesIsRefusedAtThatFieldWhenItsHolderIsCheckedOrMade) {
    AddContent("test/SpareBroken", R"({"Gadget": {"mood": "Sad"}})");
    AddContent("test/SparePlain", R"({"name": "Plain"})");
    AddContent("test/AsksBroken", R"({"Gadget": {"spare": "test/SpareBroken"}})");
    AddContent("test/AsksPlain", R"({"Gadget": {"spare": "test/SparePlain"}})");
    // Both files appear in the message: the one whose field asks, then the one at fault. The same
    // text is expected from a check and from making the holder, so the two paths cannot drift
    // apart.
    const std::string broken = R"(test/AsksBroken.json: Gadget.spare: "test/SpareBroken" cannot be made: )"
                               R"(test/SpareBroken.json: Gadget.mood: "Sad" is not one of)";
    EXPECT_THAT([] { Content::Check("test/AsksBroken"); }, ThrowsMessage<ContentError>(HasSubstr(broken)));
    EXPECT_THAT([] { Template<Gadget>("test/AsksBroken").Instantiate()->spare.Instantiate(); },
                ThrowsMessage<ContentError>(HasSubstr(broken)));
    // SparePlain is a sound template by itself. It is refused because the slot is a
    // Template<Gadget>, which wants a Gadget on the root of whatever it names.
    EXPECT_THAT([] { Template<Gadget>("test/AsksPlain").Instantiate()->spare.Instantiate(); },
                ThrowsMessage<ContentError>(
                    HasSubstr(R"(test/AsksPlain.json: Gadget.spare: the root of "test/SparePlain" has no Gadget)")));

    // Made whole with what names it, so that it is refused before the holder is made, not when a copy of it first makes
    // it: through a template that it names, past loops, by an asset that it names or holds in place; but not what is
    // set up apart.
    AddContent("test/Cupboard", R"({"type": "Recipe", "assets": {
        "Bad": {"dish": "test/SpareBroken"}, "Loop": {"side": ":Loop", "later": "test/SpareBroken"}}})");
    const std::string inCupboard = R"(test/Cupboard.json: assets.Bad.dish: "test/SpareBroken" cannot be made: )";
    // Files are numbered from 0, so Holder1 and Holder4 name themselves as their spare. The walk
    // has to get past that loop: in Holder1 it must still find the broken spare of the child, and
    // in Holder4 it must end with nothing to refuse. Both also use Cupboard:Loop, whose broken
    // template lies in later and so does not count. An empty refusal marks the holder that can be
    // made.
    const std::pair<const char*, std::string> holders[] = {
        {R"({"Gadget": {"spare": "test/AsksBroken"}})", broken},
        {R"({"Gadget": {"spare": "test/Holder1", "recipe": "test/Cupboard:Loop"},
            "children": [{"name": "Spares", "Gadget": {"spare": "test/AsksBroken"}}]})",
         broken},
        {R"({"children": [{"name": "Pantry", "Gadget": {"recipe": "test/Cupboard:Bad"}}]})", inCupboard},
        {R"({"Gadget": {"recipe": {"dish": "test/SpareBroken"}}})",
         R"(test/Holder3.json: Gadget.recipe.dish: "test/SpareBroken" cannot be made: )"},
        {R"({"Gadget": {"spare": "test/Holder4", "recipe": "test/Cupboard:Loop"}})", ""},
    };
    int number = 0;
    for (const auto& [json, refusal] : holders) {
        const std::string name = fmt::format("test/Holder{}", number++);
        AddContent(name, json);
        if (refusal.empty()) {
            EXPECT_TRUE(Template<>(name).Instantiate()) << name;
            continue;
        }
        // Counts the nodes at the top of the world to show that a refused holder leaves nothing
        // behind, not even a node made before the fault was met.
        const int before = SceneGraph::Instance().World().ChildCount();
        EXPECT_THAT([&] { Template<>(name).Instantiate(); }, ThrowsMessage<ContentError>(HasSubstr(refusal))) << name;
        EXPECT_EQ(SceneGraph::Instance().World().ChildCount(), before) << name;
        EXPECT_THAT([&] { Content::Check(name); }, ThrowsMessage<ContentError>(HasSubstr(refusal))) << name;
    }
    EXPECT_THAT([] { Content::Check("test/Cupboard"); }, ThrowsMessage<ContentError>(HasSubstr(inCupboard)));

    // An asset likewise, whose own file may be sound but not of the kind that the field wants.
    AddContent("test/AsksForARecipe", R"({"Gadget": {"recipe": "test/SparePlain"}})");
    EXPECT_THAT([] { Content::Check("test/AsksForARecipe"); },
                ThrowsMessage<ContentError>(HasSubstr(R"(test/AsksForARecipe.json: Gadget.recipe: "test/SparePlain" )"
                                                      R"(cannot be loaded: test/SparePlain.json: )")));
}

TEST_F(Templating, ATemplateLackingWhatAComponentNeedsIsRefusedByNameBeforeAnythingIsMade) {
    // Whole meets the two needs that do not depend on a field, with its wheel two levels down.
    // Mounted sets both fields: Arm has the gadget that mount asks for, and Hub, the one child of
    // Axle, has the wheel that spares asks for.
    AddContent("test/carts", R"({"templates": {
        "Whole": {"Cart": {}, "Gadget": {}, "children": [{"name": "Axle", "children": [{"name": "Hub", "Wheel": {}}]}]},
        "Mounted": {"template": ":Whole", "Cart": {"mount": "Arm", "spares": "Axle"},
                    "children": [{"name": "Arm", "Gadget": {}}]}}})");
    for (const char* whole : {"test/carts:Whole", "test/carts:Mounted"}) {
        EXPECT_NO_THROW(Templates::Prototype(whole)) << whole;
    }

    // Numbering starts at 1 and the root takes its name from the file, which is how Cart3 to Cart6
    // come into the messages. A wheel stops counting when its node or a node above it is inactive,
    // or when an override removes it with null. In the last row spares names the root, so its
    // child Axle needs a wheel of its own; the one on Hub below it is not enough.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Cart": {}, "children": [{"Wheel": {}}]})", "Cart: it needs a Gadget on its node"},
        {R"({"Cart": {}, "Gadget": {}, "children": [{"active": false, "Wheel": {}}]})",
         "Cart: it needs a Wheel on its node or an active node below it"},
        {R"({"template": "test/carts:Whole", "Cart": {"mount": "Axle"}})",
         "Cart: it needs a Gadget on \"Cart3/Axle\", which mount names"},
        {R"({"children": [{"name": "L", "template": "test/carts:Whole", "overrides": {"Axle/Hub": {"Wheel": null}}}]})",
         "the Cart of \"Cart4/L\" needs a Wheel"},
        {R"({"template": "test/carts:Whole", "overrides": {"Axle": {"active": false}}})", "the Cart of \"Cart5\""},
        {R"({"template": "test/carts:Whole", "Cart": {"spares": "."}})",
         "Cart: it needs a Wheel on \"Cart6/Axle\", a child of what spares names"},
    };
    int number = 1;
    for (const auto& [json, message] : cases) {
        const std::string name = fmt::format("test/Cart{}", number++);
        AddContent(name, json);
        EXPECT_THAT([&] { Content::Check(name); }, ThrowsMessage<ContentError>(HasSubstr(name + ".json: " + message)));
    }
    const int before = SceneGraph::Instance().World().ChildCount();
    EXPECT_THROW(Template<Cart>("test/Cart1").Instantiate(), ContentError);
    EXPECT_EQ(SceneGraph::Instance().World().ChildCount(), before);
}

TEST_F(Templating, ANodePlacedOrScaledFarOutOnceItsParentsApplyIsRefusedByTheFieldThatTookItThere) {
    AddContent("test/far", R"({"templates": {
        "Crate": {"children": [{"name": "Box", "position": [0, 1, 0], "BoxCollider": {}}]},
        "Outpost": {"children": [{"name": "Post", "position": [600, 0, 0]}]}}})");
    // Sits right on the bounds and must pass. The child's x of -2000 is multiplied by a scale of 0
    // and stays at 1000. Its y scale becomes -1000 * 0.001 = -1, so the Box at y = 1 ends at -999
    // - 1 = -1000.
    const std::string largest = R"({"position": [1000, -999, 0], "scale": [0, -1000, 1], "children": [
        {"template": "test/far:Crate", "position": [-2000, 0, 0], "scale": [1, 0.001, 1]}]})";
    // Two rules are at work. A single number must lie within a million either way, and a node's
    // place and scale, once its parents apply, within 1000: 100 * 10.5 = 1050 is too much, as is
    // 999 + 2 = 1001. In the last three rows the node too far out comes from the Outpost template,
    // but the blame falls on the field of the checked file that moved or scaled it there.
    const std::pair<std::string, std::string> cases[] = {
        {largest, ""},
        {R"({"children": [{"template": "test/far:Crate", "overrides": {"Box": {"position": [1e20, 0, 1e20]}}}]})",
         "children[0].overrides.Box.position[0]: 1e+20 lies outside -1000000..1000000"},
        {R"({"children": [{"name": "Lid", "scale": 1e30, "children": [{"BoxCollider": {}}]}]})",
         "children[Lid].scale: 1e+30 lies outside -1000000..1000000"},
        {R"({"scale": 100, "children": [{"name": "Lid", "scale": [1, 1, 10.5]}]})",
         "children[Lid].scale: this puts \"Far3/Lid\" at a scale of [100, 100, 1050]"},
        {R"({"position": [0, 0, 999], "children": [{"name": "Lid", "position": [0, 0, 2]}]})",
         "children[Lid].position: this puts \"Far4/Lid\" at [0, 0, 1001]"},
        {R"({"scale": 2, "children": [{"template": "test/far:Outpost"}]})",
         "scale: this puts \"Far5/Outpost/Post\" at [1200, 0, 0]"},
        {R"({"children": [{"template": "test/far:Outpost", "position": [500, 0, 0]}]})",
         "children[0].position: this puts \"Far6/Outpost/Post\" at [1100, 0, 0]"},
        {R"({"children": [{"name": "A", "position": [600, 0, 0], "children": [{"template": "test/far:Outpost"}]}]})",
         "children[A].position: this puts \"Far7/A/Outpost/Post\""},
    };
    int number = 0;
    for (const auto& [json, message] : cases) {
        const std::string name = fmt::format("test/Far{}", number++);
        AddContent(name, json);
        if (message.empty()) {
            EXPECT_NO_THROW(Content::Check(name));
        } else {
            EXPECT_THAT([&] { Content::Check(name); },
                        ThrowsMessage<ContentError>(HasSubstr(name + ".json: " + message)));
        }
    }
}

// Each list is within its bound, but a child repeated enough times, each a template of its own, would make more nodes
// than a level can play at speed.
TEST_F(Templating, ATemplateThatWouldMakeTooManyNodesIsRefusedAtTheChildThatTakesItPast) {
    const auto copies = [](int count, std::string_view child) {
        return fmt::format(R"({{"children": [{}]}})",
                           fmt::join(std::vector<std::string>(count, std::string(child)), ", "));
    };
    // A Row is 201 nodes, its root and 200 cells. 81 rows and their root make 81 * 201 + 1 =
    // 16282, within the limit of 16384; 82 rows make 16483. The lists themselves stay far below
    // the number of entries allowed.
    AddContent("test/Row", copies(200, R"({"name": "Cell"})"));
    AddContent("test/Rows81", copies(81, R"({"template": "test/Row"})"));
    AddContent("test/Rows82", copies(82, R"({"template": "test/Row"})"));
    EXPECT_NO_THROW(Content::Check("test/Rows81"));
    EXPECT_THAT([] { Content::Check("test/Rows82"); },
                ThrowsMessage<ContentError>(HasSubstr("a template makes at most 16384 nodes")));
}

// A library of as many entries as one may hold, each but the first written as `link` with the number of the one before
// it.
std::string ChainOf(std::string_view kind, std::string_view first, std::string_view link) {
    constexpr int kLength = kMostEntries;
    std::string entries = fmt::format(R"("E0": {})", first);
    for (int i = 1; i < kLength; ++i) {
        // The link is itself a format string, known only at run time, so the braces meant for the
        // JSON are doubled in it and its single {} takes the number of the entry before.
        entries += fmt::format(R"(, "E{}": {})", i, fmt::format(fmt::runtime(link), i - 1));
    }
    // The kind goes in as it is, quotes included, so it can bring further members along, such as a
    // type ahead of the assets.
    return fmt::format(R"({{{}: {{{}}}}})", kind, entries);
}

// Far past what anyone writes, as a slip or a generator could: templates that are each the template of the next, models
// that each include the next, and nodes that each hold the next. Each is refused by its file and place before the stack
// runs out, while the deepest nesting allowed still loads.
TEST_F(Templating, NestingPastItsLimitIsRefusedByFileAndPlace) {
    const auto prototype = [](const std::string& name) { Templates::Prototype(name); };
    const auto model = [](const std::string& name) { Content::Load<Model>(name); };
    // One chain to load. The two numbers are entries of the same file: deepestAllowed is the last
    // that must load, and the one after it must fail, while tooDeep is the one whose refusal is
    // compared word for word.
    struct Chain {
        std::string file;
        std::function<void(const std::string&)> load;
        int deepestAllowed;
        int tooDeep;
        std::string refusal;
    };
    constexpr int kDeepest = Content::kDeepestNesting;
    // E0 is one deep, so E63 is 64 deep and the last allowed. Starting from E4095, the 64th entry
    // is E4032 and the 65th E4031, where the refusal falls; for extends it falls on the field of
    // E4032 that asks for one more. In the third chain each link adds two nodes, so En is 2n + 1
    // deep: E31 gives 63 and E32 gives 65.
    const Chain chains[] = {
        {ChainOf(R"("templates")", R"({"Gadget": {}})", R"({{"template": ":E{}"}})"), prototype, kDeepest - 1, 4095,
         "templates.E4031: templates and assets nest at most 64 deep"},
        {ChainOf(R"("type": "Model", "assets")", R"({"box": 1})", R"({{"include": ":E{}"}})"), model, kDeepest - 1,
         4095, "assets.E4031: templates and assets nest at most 64 deep"},
        {ChainOf(R"("templates")", "{}", R"({{"children": [{{"children": [{{"template": ":E{}"}}]}}]}})"), prototype,
         (kDeepest - 1) / 2, kDeepest / 2, "templates.E32.children[0].children[0]: nodes nest at most 64 deep"},
        {ChainOf(R"("type": "Recipe", "assets")", "{}", R"({{"extends": ":E{}"}})"),
         [](const std::string& name) { Content::Load<Recipe>(name); }, kDeepest - 1, 4095,
         "assets.E4032.extends: assets extend one another at most 64 deep"},
    };
    int number = 0;
    for (const auto& [file, load, deepestAllowed, tooDeep, refusal] : chains) {
        const std::string name = fmt::format("test/Chain{}", number++);
        AddContent(name, file);
        // Comes first, while nothing of this chain has been loaded, so the whole depth has to be
        // walked from the top.
        EXPECT_THAT([&] { load(fmt::format("{}:E{}", name, tooDeep)); },
                    ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}.json: {}", name, refusal))));
        EXPECT_THROW(load(fmt::format("{}:E{}", name, deepestAllowed + 1)), ContentError) << name;
        EXPECT_NO_THROW(load(fmt::format("{}:E{}", name, deepestAllowed))) << name;
    }
    // The loop is noticed where it closes: A leads to B, and it is the extends of B that returns
    // to A and gets the blame.
    AddContent("test/Loop", R"({"type": "Recipe", "assets": {"A": {"extends": ":B"}, "B": {"extends": ":A"}}})");
    EXPECT_THAT([] { Content::Load<Recipe>("test/Loop:A"); },
                ThrowsMessage<ContentError>(HasSubstr("test/Loop.json: assets.B.extends: the asset extends itself")));

    // What an asset extends is an asset of its type, which a link may also leave to what it extends in turn.
    AddContent("test/Shapes", R"({"type": "Model", "assets": {"Box": {"box": 1}}})");
    AddContent("test/Parts", R"({"templates": {"Gadget": {"Gadget": {}}}})");
    AddContent("test/Kinds",
               R"({"type": "Recipe", "assets": {"Base": {}, "OfATemplate": {"extends": "test/Parts:Gadget"},
                                                              "OfAModel": {"extends": "test/Shapes:Box"}}})");
    AddContent("test/Loose", R"({"extends": "test/Kinds:Base"})");
    EXPECT_THAT(
        [] { Content::Load<Recipe>("test/Kinds:OfATemplate"); },
        ThrowsMessage<ContentError>(HasSubstr(
            "test/Kinds.json: assets.OfATemplate.extends: it names no asset, and an asset extends only another")));
    EXPECT_THAT([] { Content::Load<Recipe>("test/Kinds:OfAModel"); },
                ThrowsMessage<ContentError>(HasSubstr("test/Kinds.json: assets.OfAModel.extends: it names a Model, "
                                                      "and a Recipe extends only another Recipe")));
    EXPECT_NO_THROW(Content::Load<Recipe>("test/Loose"));
}

// Taking away what a cart's mount names, from a sibling of the cart or from a node found by name, is refused too; and
// so is a hitch left with nothing to pull, once it is made as it stands.
TEST_F(Templating, EveryNeedIsCheckedAfterOverridesAndAFieldThatMustBeSetIsOnceTheTemplateIsWhole) {
    // Pair reaches its Arm by a path through the parent, Named by a search for the name. Both arms
    // lie outside the cart, so a check of the cart's own branch alone would miss that one is gone.
    AddContent("test/yard", R"({"templates": {
        "Cart": {"Cart": {}, "Gadget": {}, "children": [{"name": "Hub", "Wheel": {}}]},
        "Pair": {"children": [{"name": "Cart", "template": ":Cart", "Cart": {"mount": "../Arm"}},
                              {"name": "Arm", "Gadget": {}}]},
        "Named": {"children": [{"name": "Cart", "template": ":Cart", "Cart": {"mount": "#Arm"}},
                               {"name": "Box", "children": [{"name": "Arm", "Gadget": {}}]}]},
        "Loose": {"Hitch": {}},
        "Hitched": {"template": ":Loose", "Hitch": {"to": "."}}}})");
    // Null in an override takes the component away. The entry being extended is sound, so the need
    // must be checked again after the overrides are applied.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"template": "test/yard:Pair", "overrides": {"Arm": {"Gadget": null}}})",
         R"(the Cart of "Yard1/Cart" needs a Gadget on "Yard1/Arm", which mount names)"},
        {R"({"template": "test/yard:Named", "overrides": {"Box/Arm": {"Gadget": null}}})",
         R"(the Cart of "Yard2/Cart" needs a Gadget on "Yard2/Box/Arm")"},
    };
    int number = 1;
    for (const auto& [json, message] : cases) {
        const std::string name = fmt::format("test/Yard{}", number++);
        AddContent(name, json);
        EXPECT_THAT([&] { Content::Check(name); }, ThrowsMessage<ContentError>(HasSubstr(name + ".json: " + message)));
    }
    EXPECT_NO_THROW(Content::Check("test/yard")) << "an entry of a library may be left for others to extend";
    // Only a scene or a level is made as it stands when checked; another file may leave a field to what places it.
    AddContent("test/Yard3", R"({"template": "test/yard:Loose"})");
    EXPECT_NO_THROW(Content::Check("test/Yard3"));
    // The folder makes the difference here: the same loose hitch passes in a file under test and
    // is refused in one under scenes.
    AddContent("scenes/Yard", R"({"children": [{"template": "test/yard:Loose"}]})");
    EXPECT_THAT(
        [] { Content::Check("scenes/Yard"); },
        ThrowsMessage<ContentError>(HasSubstr(R"(scenes/Yard.json: the Hitch of "Yard/Loose" needs "to" to name)")));
    AddContent("test/shed", R"({"templates": {
        "Cart": {"Cart": {}, "Gadget": {}, "children": [{"name": "Hub", "Wheel": {}}]},
        "Bare": {"template": ":Cart", "overrides": {"Hub": {"active": false}}}}})");
    EXPECT_THAT(
        [] { Content::Check("test/shed"); },
        ThrowsMessage<ContentError>(HasSubstr(R"(test/shed.json: templates.Bare: the Cart of "Bare" needs a Wheel)")))
        << "an entry is checked as it is built, not as a whole file is";
    // Making a template is the last chance to set the field, so what the check above let pass is
    // refused now. Hitched fills it with its own node and can be made.
    EXPECT_THAT([] { Template<>("test/yard:Loose").Instantiate(); },
                ThrowsMessage<ContentError>(HasSubstr(R"(the Hitch of "Loose" needs "to" to name something)")));
    EXPECT_TRUE(Template<Hitch>("test/yard:Hitched").Instantiate()->to);
}

TEST(JsonText, SurvivesARoundTripAndRefusesWhatIsNotJson) {
    // The first number is 2^53 + 1, which a double cannot hold, so integers must be kept as
    // integers. The key z stands before a to show that members keep their order and are not
    // sorted.
    const std::string text = R"({"z":9007199254740993,"a":[0.5,"é\n",null,true]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // Written with the fewest digits that give the float back, not as the longer double nearest to
    // it.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // In turn: no text at all, text cut short, a key given twice, nesting deep enough to exhaust
    // the stack of a parser that recursed freely, a number too large for a double, and a NUL after
    // a complete value. The explicit length 3 keeps that NUL in the string.
    for (const std::string& broken : {std::string(), text.substr(0, 20), std::string(R"({"a":1,"a":2})"),
                                      std::string(100'000, '['), std::string("1e999"), std::string("{}\0{", 3)}) {
        EXPECT_THROW(Json::Parse(broken), JsonError);
    }
}

// Large enough that a repeated key is no longer found by comparing it with each member.
std::string ObjectText(int keys, std::string_view repeatedKey = {}, std::string_view value = "0") {
    // Each member ends in a comma, and the last comma is turned into the closing brace, so at
    // least one member must be written. The repeated key goes in last, as far as possible from the
    // first use of an early key.
    std::string text = "{";
    for (int number = 0; number < keys; ++number) {
        text += fmt::format(R"("key{}":{},)", number, value);
    }
    if (!repeatedKey.empty()) {
        text += fmt::format(R"("{}":{},)", repeatedKey, value);
    }
    text.back() = '}';
    return text;
}

TEST(JsonText, KeepsTheOrderOfALargeObjectAndRefusesARepeatedKeyAnywhereInIt) {
    const std::string large = ObjectText(100);
    EXPECT_EQ(Json::Parse(large).Dump(), large);
    EXPECT_EQ(Json::Parse(ObjectText(100, {}, large)).Dump(), ObjectText(100, {}, large));

    // Sizes on both sides of the change of method, with the repeat near the front or at the end.
    // Where objects are nested, the inner key40 is reported even if the outer object repeats a key
    // too, since the inner one is complete first. In the array both objects share their keys,
    // which is no repeat; only the second key0 within one object is.
    const std::pair<std::string, const char*> cases[] = {
        {ObjectText(3, "key1"), "key1"},
        {ObjectText(16, "key2"), "key2"},
        {ObjectText(100, "key2"), "key2"},
        {ObjectText(100, "key99"), "key99"},
        {ObjectText(100, {}, ObjectText(50, "key40")), "key40"},
        {ObjectText(2, "key1", ObjectText(50, "key40")), "key40"},
        {fmt::format("[{},{}]", large, ObjectText(100, "key0")), "key0"},
    };
    for (const auto& [text, key] : cases) {
        EXPECT_THAT([&] { Json::Parse(text); },
                    ThrowsMessage<JsonError>(fmt::format("the key \"{}\" is given twice in one object", key)))
            << text.substr(0, 60);
    }
}

TEST(JsonText, AnObjectBuiltWithAKeyTwiceIsWrittenAndReadWithTheLastValueInTheFirstPlace) {
    Json::Members members;
    for (int number = 0; number < 100; ++number) {
        // 100 members share 60 keys, so key0 to key39 come twice. key3 is given 3 and then 63 and
        // must read 63 in fourth place, while key59 comes once and keeps 59.
        members.push_back({fmt::format("key{}", number % 60), number});
    }
    const Json twice = Json::MakeObject(std::move(members));

    const Json written = Json::Parse(twice.Dump());
    ASSERT_EQ(written.AsObject().size(), 60);
    EXPECT_EQ(written.AsObject()[3].key, "key3");
    EXPECT_EQ(written.At("key3").AsInteger(), 63);
    EXPECT_EQ(written.At("key59").AsInteger(), 59);
    // Reads the object as built, without passing through text, so the reader has to settle the
    // repeated keys by itself.
    const auto read = FieldReader(twice, "test").As<std::map<std::string, int>>();
    EXPECT_EQ(read.at("key3"), 63);
}

// Code may build an object that gives a key again, as an override appended to defaults: whatever reads it by key sees
// the override, in the place of the default. Both a small object, which is searched, and a large one, which is not.
TEST(JsonText, EveryReaderOfAKeyGivenAgainInCodeTakesTheLastValueInTheFirstPlace) {
    using Read = std::function<Json(const Json& object, const std::string& key)>;
    const std::pair<const char*, Read> readers[] = {
        {"Find", [](const Json& object, const std::string& key) { return *object.Find(key); }},
        {"At", [](const Json& object, const std::string& key) { return object.At(key); }},
        {"[]", [](Json object, const std::string& key) { return object[key]; }},
        {"Dump", [](const Json& object, const std::string& key) { return Json::Parse(object.Dump()).At(key); }},
        {"Member",
         [](const Json& object, const std::string& key) { return FieldReader(object, "test").Member(key).Value(); }},
        {"Members",
         [](const Json& object, const std::string& key) {
             // Gathers every member of that name and returns the value alone if there is exactly
             // one. Otherwise the whole list comes back, so a reader that showed the key twice
             // would fail the comparison instead of passing on its first match.
             Json found;
             for (const auto& [name, member] : FieldReader(object, "test").Members()) {
                 if (name == key) {
                     found.Append(member.Value());
                 }
             }
             return found.AsArray().size() == 1 ? found.AsArray()[0] : found;
         }},
        {"As<map>",
         [](const Json& object, const std::string& key) {
             return Json(FieldReader(object, "test").As<std::map<std::string, Json>>().at(key));
         }},
    };
    for (const int size : {4, 40}) {
        Json::Members members;
        for (int number = 0; number < size; ++number) {
            members.push_back({fmt::format("key{}", number), number});
        }
        // The copy is taken before the repeats are added and then given the last value in place,
        // which makes it the plain object that the repeated one must equal.
        Json::Members once = members;
        members.push_back({"key1", "middle"});
        members.push_back({"key1", "last"});
        once[1].value = "last";
        const Json object = Json::MakeObject(std::move(members));

        for (const auto& [reader, read] : readers) {
            EXPECT_EQ(read(object, "key1").Dump(), R"("last")") << reader << " of " << size;
        }
        EXPECT_EQ(Json::Parse(object.Dump()).AsObject()[1].key, "key1") << size;
        EXPECT_EQ(FieldReader(object, "test").Members()[1].first, "key1") << size;
        // Compared both ways round, since either side may be the one whose members are walked
        // while the other is searched. The value middle, which was overridden, must not count as a
        // match.
        EXPECT_TRUE(object == Json::MakeObject(once)) << size;
        EXPECT_TRUE(Json::MakeObject(once) == object) << size;
        once[1].value = "middle";
        EXPECT_FALSE(object == Json::MakeObject(once)) << size;

        Json written = object;
        // Writing has to reach the value that readers take. Had it changed only the first key1,
        // reading would still give the older override.
        written["key1"] = "written";
        EXPECT_EQ(written.At("key1").Dump(), R"("written")") << size;
        EXPECT_EQ(Json::Parse(written.Dump()).At("key1").Dump(), R"("written")") << size;
    }
}

} // namespace
} // namespace quietus
