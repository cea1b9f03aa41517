/*
 * Checks how the JSON of a level turns into a scene, and how a faulty level is refused. The first
 * tests spawn a plan and inspect the blocks, nodes, routes and links that come of it. The others
 * store a text under a fresh name and run Content::Check, which must either accept it or throw a
 * ContentError that names the file and the field. In a plan the column is x and the last row is z
 * = 0, so positions count from the bottom left.
 */
#include "app/Game.h"
#include "flow/levels/Level.h"
#include "level/props/CustomPath.h"
#include "platform/content/Describe.h"
#include "platform/content/TypeRegistry.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "support/PlatformTest.h"

#include <fmt/ranges.h>

namespace quietus {
namespace {

// Keeps what the loader wires into it, so that a test can read back the route, the link and the
// mode.
class PlanProbe final : public Component {
public:
    void Describe(FieldVisitor& fields) override {
        DESCRIBE(fields, route, target, mode);
        // Many probes below are placed by a bare position, with neither a path nor a target, and
        // must still load.
        fields.MayBeEmpty(route);
        fields.MayBeEmpty(target);
    }

    Ref<CustomPath> route;
    Ref<Node> target;
    // Changes to "Walking" only through the path entry of the Probe kind, so it tells whether that
    // entry was applied.
    std::string mode = "Still";
};

class LevelFile : public PlatformTest {
protected:
    GameDefinition Game() const override {
        GameDefinition game;
        game.registerTypes = [](TypeRegistry& types) {
            RegisterGameTypes(types);
            // The Probe kind below names this component, so its type is registered next to the
            // game's own.
            types.Add<PlanProbe>();
            // In the Probe kind "$" takes the route built from a thing's path. The Pane kind turns
            // to follow the walls beside it and stretches over neighbouring cells.
            AddContent("levelkit/kinds/Probes", R"({"type": "LevelKind", "assets": {
                "Probe": {"component": "PlanProbe", "routes": {"path": {"route": "$", "mode": "Walking"}}},
                "Pane": {"alignsWithWalls": true, "fit": "Stretch"}}})");
        };
        return game;
    }
};

TEST_F(LevelFile, BecomesAFewBlocksThatCanBeSeenAndWalked) {
    const Ref<Level> level = Spawn(R"({"set": {"TutorialID": 2}, "plan": [
        "#######",
        "#.....#",
        "###.###",
        "#P....",
        "######"]})")
                                 ->GetComponent<Level>();
    level->Initialize(nullptr);

    EXPECT_EQ(level->TutorialID, 2);
    // P is in column 1 of the second row from the bottom.
    EXPECT_EQ(level->PlayerPoint->Position(), Vec3(1, 0, 1));
    // The 5 + 1 + 5 = 11 floor cells, the player's included, merge into one block per row; the 22
    // wall cells may take no more than 7 blocks.
    EXPECT_EQ(level->FloorsContainer->ChildCount(), 3);
    EXPECT_LE(level->WallsContainer->ChildCount(), 7);

    const LayerMask walls = LayerMask::Named({"Wall"});
    // Cells are centred on whole numbers, so the wall at z = 2 begins at 1.5, half a unit ahead.
    // In column 3 the ray passes the gap and meets the wall at z = 4, which begins at 3.5, after
    // 2.5 units.
    EXPECT_FLOAT_EQ(Physics::Raycast({1, 0.5f, 1}, kForward, 9.f, walls)->distance, 0.5f);
    EXPECT_FLOAT_EQ(Physics::Raycast({3, 0.5f, 1}, kForward, 9.f, walls)->distance, 2.5f);
    EXPECT_FLOAT_EQ(Physics::Raycast({5, 3, 1}, kDown, 9.f, LayerMask::Named({"Ground"}))->point.y, 0.f);
    // The player's row is only six cells long, so there is no ground in column 6. Rows of a plan
    // may differ in length.
    EXPECT_FALSE(Physics::Raycast({6, 3, 1}, kDown, 9.f, LayerMask::Named({"Ground"})));
    // The gap in column 3 is the only link between the two rows, so a complete path proves that it
    // can be walked.
    EXPECT_TRUE(Navigation::CalculatePath({1, 0, 1}, {5, 0, 3}).IsComplete());
}

TEST_F(LevelFile, PlacesThingsWithTheirRoutesAndLinks) {
    const Ref<Node> level = Spawn(R"({"legend": {"|": "Pane"}, "plan": [
        "#######",
        "#A.|.B#",
        "#P.|..#",
        "#######"], "things": [
        {"kind": "Probe", "path": ["A", "B", [5, 1, 45]], "set": {"target": "#Goal"}},
        {"kind": "Point", "name": "Goal", "at": [2.5, 1], "height": 2}]})");

    const Ref<PlanProbe> probe = level->GetComponentInChildren<PlanProbe>();
    EXPECT_EQ(probe->mode, "Walking");
    // A thing with a path stands on the first point, here A, and faces the next one, B, to the
    // east.
    EXPECT_EQ(probe->Position(), Vec3(1, 0, 2));
    EXPECT_LT(Distance(probe->Forward(), kRight), 1e-4f);
    // Goal is listed after the probe that links to it, so links may point forward. Its height
    // becomes y.
    EXPECT_EQ(probe->target->Position(), Vec3(2.5f, 2, 1));
    ASSERT_EQ(probe->route->GetPointsAmount(), 3);
    EXPECT_EQ(probe->route->GetPointPos(1), Vec3(5, 0, 2));
    // A point without an angle looks towards its successor: from B at (5, 2) to (5, 1) is straight
    // back. The last point keeps the 45 degrees it was given.
    EXPECT_LT(Distance(probe->route->GetPointForward(1), -kForward), 1e-4f);
    EXPECT_NEAR(YawOf(probe->route->GetPointForward(2)), 45.f, 1e-3f);

    const Ref<Node> pane = level->FindDescendant("Pane");
    // The two cells at z = 1 and z = 2 become a single pane, centred at 1.5, turned by 90 degrees
    // to run along z and stretched to a length of 2.
    EXPECT_EQ(pane->Position(), Vec3(3, 0, 1.5f));
    EXPECT_NEAR(pane->EulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(pane->LocalScale(), Vec3(2, 1, 1));
}

TEST_F(LevelFile, SaysWhatIsWrongAndWhere) {
    int count = 0;
    // Each entry is the body of a level without its outer braces, paired with a part of the
    // expected message. A plan without P is reported through the link to #PlayerPoint that finds
    // no node. [3, 0] in "#P.#" is a wall, hence no floor, and the marker A is refused because it
    // occurs twice.
    for (const auto& [entries, complaint] : std::vector<std::pair<std::string, std::string>>{
             {R"("plan": ["#P.Q"])", "plan: 'Q' at [3, 0] is neither"},
             {R"("plan": ["P..."])", "nothing may stand at [0, 0]"},
             {R"("plan": ["#..."])", "there is no node \"#PlayerPoint\""},
             {R"("plan": ["#P.#"], "things": [{"kind": "Gaurd", "at": [2, 0]}])",
              "things[0]: there is no kind \"Gaurd\""},
             {R"("plan": ["#P.#"], "things": [{"kind": "Probe", "at": [3, 0]}])",
              "things[0]: there is no floor at [3, 0]"},
             {R"("plan": ["#PAA"], "things": [{"kind": "Probe", "at": "A"}])", "things[0].at: the marker 'A'"},
             {R"("plan": ["#P.."], "things": [{"kind": "Probe", "at": [2, 0], "set": {"target": "#Gone"}}])",
              "[Probe].PlanProbe.target"},
             {R"("plan": ["#P.."], "thing": [])", "thing: this is neither"},
         }) {
        const std::string name = fmt::format("levels/Broken{}", ++count);
        AddContent(name, "{" + entries + "}");
        EXPECT_THAT([&] { Content::Check(name); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith(name + ".json"), testing::HasSubstr(complaint))));
    }
}

// Walls round a floor, with the player's start near the bottom left.
Json WalledPlan(int columns, int rows) {
    Json plan;
    // Counts down because the first entry of a plan is its farthest row. The first and last rows
    // stay solid wall. At least two columns are needed, since row.size() - 2 is unsigned and would
    // wrap.
    for (int z = rows - 1; z >= 0; --z) {
        std::string row(static_cast<std::size_t>(columns), '#');
        if (z > 0 && z < rows - 1) {
            row.replace(1, row.size() - 2, row.size() - 2, z == 1 ? 'P' : '.');
        }
        plan.Append(row);
    }
    return plan;
}

TEST_F(LevelFile, RefusesAbsurdSizesByTheirFieldAndTakesTheLargestSaneOnes) {
    struct Case {
        std::string kit; // its own fields, over the default kit's
        // The default is the smallest plan with a floor cell inside its walls, so a case about the
        // kit need not give a size.
        int columns = 3;
        int rows = 3;
        std::string complaint; // none for a level that loads
    };
    int count = 0;
    // The first case takes several limits at once: the narrowest spacing, the most skyline rows,
    // the highest and lowest wall and a plan of 64 by 256. The messages contain the running
    // number, as in Sized3 for the third case, so a case inserted in the middle renumbers those
    // after it. Faults in the kit are reported under the kit's file, faults in the plan under the
    // level's.
    for (const auto& [fields, columns, rows, complaint] : std::vector<Case>{
             {R"("backdrop": {"spacing": 1, "skylineRows": 20}, "surfaces": {"wall": {"top": 20, "bottom": -20}})", 64,
              256, ""},
             {R"("backdrop": {"spacing": 100, "skylineRows": 0})"},
             {R"("backdrop": {"spacing": 0.99})", 3, 3,
              "levelkit/Sized3.json: backdrop.spacing: 0.99 lies outside 1..100"},
             {R"("backdrop": {"spacing": 1e-06})", 3, 3,
              "levelkit/Sized4.json: backdrop.spacing: 1e-06 lies outside 1..100"},
             {R"("backdrop": {"spacing": 101})", 3, 3,
              "levelkit/Sized5.json: backdrop.spacing: 101 lies outside 1..100"},
             {R"("backdrop": {"skylineRows": 21})", 3, 3,
              "levelkit/Sized6.json: backdrop.skylineRows: 21 lies outside 0..20"},
             {R"("backdrop": {"skylineRows": -1})", 3, 3,
              "levelkit/Sized7.json: backdrop.skylineRows: -1 lies outside 0..20"},
             {R"("surfaces": {"floor": {"bottom": -20.5}})", 3, 3,
              "levelkit/Sized8.json: surfaces.floor.bottom: -20.5 lies outside -20..20"},
             {"", 65, 3, "levels/Sized9.json: plan[0]: a row has at most 64 cells, not 65"},
             {"", 3, 257, "levels/Sized10.json: plan: a plan has at most 256 rows, not 257"},
         }) {
        const std::string kit = fmt::format("levelkit/Sized{}", ++count);
        const std::string name = fmt::format("levels/Sized{}", count);
        // The comma is added only when there are fields to follow it; otherwise the kit would not
        // be valid JSON.
        AddContent(kit, fmt::format(R"({{"extends": "levelkit/Kit"{}{}}})", fields.empty() ? "" : ", ", fields));
        AddContent(name, Json::MakeObject({{"kit", kit}, {"plan", WalledPlan(columns, rows)}}).Dump());
        // A bound that gives way lets the next, more absurd case run for minutes: stop at the first.
        if (complaint.empty()) {
            ASSERT_NO_THROW(Content::Check(name)) << fields;
        } else {
            ASSERT_THAT([&] { Content::Check(name); },
                        testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
        }
    }
}

TEST_F(LevelFile, RefusesThingsOutOfReachOrOfAbsurdSizeByTheirFieldAndTakesTheLargestSaneOnes) {
    // Every number here that has a bound sits on it or well inside: 300 for positions, 360 for
    // angles, 20 for heights, 0.01 and 100 for scales. The text is checked as the first case and
    // really spawned at the end.
    const std::string largest = R"("things": [
        {"kind": "levelkit/Pieces:Floor", "at": [300, 300, -360], "scale": [100, 1, 100], "needsFloor": false},
        {"kind": "Probe", "at": [-300, -300, 360], "height": -20, "scale": 0.01, "needsFloor": false},
        {"kind": "Probe", "path": [[2, 1], [2, 1, 45]], "height": 20, "yaw": -360}])";
    const auto probes = [](int count) {
        // The player counts as a thing too, so 511 probes make 512 and pass, while 512 probes make
        // 513 and are refused.
        std::vector<std::string> things(count, R"({"kind": "Probe", "at": [2, 1]})");
        return fmt::format(R"("things": [{}])", fmt::join(things, ", "));
    };
    int count = 0;
    // A message leads to the exact number: path[1][0] is the x of the second point. A raw position
    // may be any number up to a million as a field, yet 5000 is still refused for where it puts
    // the node. That case expects the name Placed16 because it is the sixteenth, so keep its place
    // or change the name with it.
    for (const auto& [entries, complaint] : std::vector<std::pair<std::string, std::string>>{
             {largest, ""},
             {probes(511), ""}, // and the player
             {probes(512), "things: a level places at most 512 things, not 513"},
             {R"("things": [{"kind": "Probe", "at": [1e30, 1e30], "needsFloor": false}])",
              "things[0].at[0]: 1e+30 lies outside -300..300"},
             {R"("things": [{"kind": "Probe", "at": [40000, 40000], "needsFloor": false}])",
              "things[0].at[0]: 40000 lies outside -300..300"},
             {R"("things": [{"kind": "Probe", "at": [2, -300.5], "needsFloor": false}])",
              "things[0].at[1]: -300.5 lies outside -300..300"},
             {R"("things": [{"kind": "Probe", "path": [[2, 1], [300.5, 1]]}])",
              "things[0].path[1][0]: 300.5 lies outside -300..300"},
             {R"("things": [{"kind": "Probe", "at": [2, 1, 360.5]}])", "things[0].at[2]: 360.5 lies outside -360..360"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "yaw": -1e300}])",
              "things[0].yaw: -1e+300 lies outside -360..360"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "height": 20.5}])",
              "things[0].height: 20.5 lies outside -20..20"},
             {R"("things": [{"kind": "levelkit/Pieces:Floor", "at": [2, 1], "scale": [3000, 1, 3000]}])",
              "things[0].scale[0]: 3000 lies outside 0.01..100"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "scale": [1, -1, 1]}])",
              "things[0].scale[1]: -1 lies outside 0.01..100"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "scale": 0}])",
              "things[0].scale: 0 lies outside 0.01..100"},
             {R"("legend": {"Q": {"kind": "Probe", "scale": 101}}, "plan": ["#####", "#P.Q#", "#####"])",
              "legend.Q.scale: 101 lies outside 0.01..100"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "position": [1e20, 0, 1e20]}])",
              "overrides.Things.children[Probe].position[0]: 1e+20 lies outside -1000000..1000000"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "position": [5000, 0, 0]}])",
              "overrides.Things.children[Probe].position: this puts \"Placed16/Things/Probe\" at [5000, 0, 0]"},
             {R"("things": [{"kind": "Probe", "at": [2, 1], "children": [{"name": "Lid", "scale": [1, 1e30, 1]}]}])",
              "overrides.Things.children[Probe].children[Lid].scale[1]: 1e+30 lies outside -1000000..1000000"},
         }) {
        const std::string name = fmt::format("levels/Placed{}", ++count);
        // Adds a small plan, in which [2, 1] is the free floor cell, unless the entries bring
        // their own. The search finds the word "plan" anywhere in the text.
        AddContent(name,
                   "{" + entries +
                       (entries.find("plan") == std::string::npos ? R"(, "plan": ["####", "#P.#", "####"]})" : "}"));
        // A refusal that has gone missing would build the navigation mesh of a level 40,000 units wide.
        if (complaint.empty()) {
            ASSERT_NO_THROW(Content::Check(name));
        } else {
            // The complaint has to follow the file name directly, so it must begin with the path
            // of the field.
            ASSERT_THAT([&] { Content::Check(name); },
                        testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".json: " + complaint)));
        }
    }

    const Ref<Level> level = Spawn(R"({"plan": ["####", "#P.#", "####"], )" + largest + "}")->GetComponent<Level>();
    level->Initialize(nullptr);
    // The floor piece centred on (300, 300) with a scale of 100 has to carry a path that starts
    // and ends 45 units from its middle along each axis.
    EXPECT_TRUE(Navigation::CalculatePath({255, 0.5f, 255}, {345, 0.5f, 345}).IsComplete());
}

} // namespace
} // namespace quietus
