/*
 * Bakes a navigation mesh from a small level and checks paths, agents and obstacles on it. The
 * fixture spawns the level, builds the mesh from its colliders and keeps the agent, so each test
 * starts with an open gap and a walker south of the wall. Obstacles carve the baked mesh without a
 * rebuild, and a query sees their latest state. The last test builds meshes straight from shapes,
 * without a level.
 */
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

// A floor from -10 to 10, cut in two along x by a wall with a gap one unit wide at x = 5.5.
class TwoRooms : public PlatformTest {
protected:
    // The two points face each other across the wall at x = -5, so a path between them has to go
    // round by the gap.
    static constexpr Vec3 kSouth{-5, 0, -5};
    static constexpr Vec3 kNorth{-5, 0, 5};

    void SetUp() override {
        PlatformTest::SetUp();
        // The ground's top is at y = 0. The walls run from x = -10 to 5 and from 6 to 10, both
        // from z = -1 to 1. The door fills the gap between them but starts inactive, so the way is
        // open.
        level = Spawn(
            R"({"NavMeshSurface": {"groundLayers": "Ground", "blockingLayers": "Wall"}, "layer": "Wall", "children": [
            {"layer": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [20, 2, 20]}},
            {"position": [-2.5, 0.6, 0], "BoxCollider": {"size": [15, 1.2, 2]}},
            {"position": [8, 0.6, 0], "BoxCollider": {"size": [4, 1.2, 2]}},
            {"name": "Door", "active": false, "position": [5.5, 0.6, 0], "scale": [1, 1.2, 0.1], "BoxCollider": {}, "NavMeshObstacle": {}},
            {"name": "Walker", "position": [-5, 0, -5], "CapsuleCollider": {}, "NavMeshAgent": {}}]})");
        level->GetComponent<NavMeshSurface>()->BuildNavMesh();
        agent = level->GetComponentInChildren<NavMeshAgent>();
    }

    Ref<Node> level;
    Ref<NavMeshAgent> agent;
};

TEST_F(TwoRooms, AWalkerThatHeadsForItsNextCornerGetsThroughTheGap) {
    NavMeshPath path;
    int steps = 0;
    // The limit on steps ends the loop if the walker gets stuck on a corner, and the length check
    // below then fails.
    for (; Distance(agent->Position(), kNorth) > 0.1f && steps < 1000; ++steps) {
        ASSERT_TRUE(agent->CalculatePath(kNorth, path));
        ASSERT_TRUE(path.IsComplete());
        ASSERT_LT(Distance(path.corners.front(), agent->Position()), 1e-3f);
        // The first corner is where the agent stands, so the second is the one to head for.
        agent->Move(Normalized(path.corners.at(1) - agent->Position()) * 0.05f);
        ASSERT_NEAR(agent->Position().y, 0.f, 1e-4f);
    }
    EXPECT_LT(steps * 0.05f, 25.5f); // the shortest way is 24.7
}

TEST_F(TwoRooms, OpenGroundIsCrossedInOneLineAndEndsAreSnapped) {
    EXPECT_EQ(Navigation::CalculatePath({-9, 0, -9}, {9, 0, -2}).corners.size(), 2U);

    // This goal lies inside the wall. The mesh keeps 0.375 away from walls and edges, so the path
    // ends at -1 - 0.375 = -1.375, down on the floor.
    const NavMeshPath toWall = Navigation::CalculatePath(kSouth, {-5, 1, -0.9f});
    ASSERT_TRUE(toWall.IsComplete());
    EXPECT_LT(Distance(toWall.corners.back(), {-5, 0, -1.375f}), 0.01f);

    // A goal 20 units off the floor is too far to be snapped, so there is no path at all, not even
    // a partial one. NearestPoint still answers, with the mesh's edge at 10 - 0.375 = 9.625.
    const NavMeshPath toNowhere = Navigation::CalculatePath(kSouth, {30, 0, -5});
    EXPECT_EQ(toNowhere.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(toNowhere.corners.empty());
    EXPECT_LT(Distance(*Navigation::NearestPoint({30, 0, -5}), {9.625f, 0, -5}), 0.01f);
}

TEST_F(TwoRooms, ADoorCarvesAndFreesTheMeshAtOnce) {
    const Ref<Node> door = level->Find("Door");
    door->SetActive(true);
    // The rebuild with the door shut must not bake the door in for good, or hiding it below would
    // not open the way.
    level->GetComponent<NavMeshSurface>()->BuildNavMesh();
    const NavMeshPath blocked = Navigation::CalculatePath(kSouth, kNorth);
    EXPECT_EQ(blocked.status, NavMeshPathStatus::Partial);
    EXPECT_LT(blocked.corners.back().z, 0.f);

    door->SetActive(false);
    EXPECT_TRUE(Navigation::CalculatePath(kSouth, kNorth).IsComplete());
    // No frame runs between these changes and the queries, so the carving has to be brought up to
    // date by the time a path is asked for.
    door->SetActive(true);
    EXPECT_FALSE(Navigation::CalculatePath(kSouth, kNorth).IsComplete());
    door->Translate({0, 0, 5});
    EXPECT_TRUE(Navigation::CalculatePath(kSouth, kNorth).IsComplete());
}

TEST_F(TwoRooms, AnObstacleThatCannotBeCarvedIsLeftOutWithOneWarningAndTheOthersStayTrue) {
    const Ref<Node> stray = Spawn(R"({"name": "Stray", "NavMeshObstacle": {}})");
    const Ref<Node> door = level->Find("Door");
    const auto isOpen = [] { return Navigation::CalculatePath(kSouth, kNorth).IsComplete(); };
    // First the place is out of reach, then the size. In both cases the door's own carving has to
    // keep working.
    stray->SetPosition({1e20f, 0, 0});
    door->SetActive(true);
    EXPECT_FALSE(isOpen());
    stray->SetPosition({-5, 0, 5});
    stray->SetLocalScale({30'000, 1, 1});
    EXPECT_FALSE(isOpen());
    door->SetActive(false);
    EXPECT_TRUE(isOpen());

    // With the mesh's room for carvings nearly taken, one over the gap that runs out of it midway leaves no piece.
    for (int i = 0; i < 7; ++i) {
        Spawn(R"({"position": [100, 0, 0], "NavMeshObstacle": {"size": [20, 1, 20]}})");
    }
    EXPECT_TRUE(isOpen());
    stray->SetPosition({5.5f, 0, 0});
    // Centred on the gap, this reaches from -5.5 to 16.5 along x. If only some of its pieces were
    // carved, the way could be shut by an obstacle that is reported as left out.
    stray->SetLocalScale({22, 1, 22});
    EXPECT_TRUE(isOpen());
    // At its plain size it fits into the room that is left, so it is carved again without being
    // spawned anew.
    stray->SetLocalScale(1.f);
    EXPECT_FALSE(isOpen());

    // The stray was refused for its place, its length and the lack of room, yet it is reported a
    // single time.
    EXPECT_EQ(std::ranges::count_if(Logged(),
                                    [](const LogEntry& entry) {
                                        return entry.level == LogLevel::Warning &&
                                               entry.message.starts_with("Stray is left out");
                                    }),
              1);
}

TEST_F(TwoRooms, ATurnedObstacleCarvesAlongItsOwnLength) {
    Spawn(R"({"position": [0, 0, -5], "rotation": [0, 45, 0], "NavMeshObstacle": {"size": [0.2, 1, 6]}})");
    // Turned by 45 degrees the obstacle runs from about (-2.1, -7.1) to (2.1, -2.9) in x and z.
    // The first point lies on it and the second, its mirror image, is clear. Turning the wrong way
    // would swap the two.
    EXPECT_GT(Distance(*Navigation::NearestPoint({1.5f, 0, -3.5f}), {1.5f, 0, -3.5f}), 0.3f);
    EXPECT_LT(Distance(*Navigation::NearestPoint({-1.5f, 0, -3.5f}), {-1.5f, 0, -3.5f}), 0.01f);
}

TEST_F(TwoRooms, AnObstacleAsLongAsTheRoomLeavesNoGap) {
    // The strip covers x from -10 to 10 just before the goal at z = 5. A sliver of mesh left at
    // either end would let the path slip by.
    Spawn(R"({"position": [0, 0, 4], "NavMeshObstacle": {"size": [20, 1, 0.1]}})");
    EXPECT_EQ(Navigation::CalculatePath(kSouth, kNorth).status, NavMeshPathStatus::Partial);
}

TEST_F(TwoRooms, AnAgentSlidesAlongAWallWithoutLosingPace) {
    agent->Warp({-9, 0, -1.4f});
    // Each step pushes into the wall as much as along it. 120 steps of 0.1 lead from x = -9 to 3
    // only if the part along the wall is kept whole, while z stays at the mesh's edge.
    for (int step = 0; step < 120; ++step) {
        agent->Move({0.1f, 0, 0.1f});
    }
    EXPECT_LT(Distance(agent->Position(), {3, 0, -1.375f}), 0.15f);
}

TEST_F(TwoRooms, OnlyAnEnabledAgentIsPutBackOnTheMesh) {
    // This is the top of the wall, 1.2 up, where there is no mesh to stand on.
    const Vec3 onTheWall{-5, 1.2f, -0.5f};
    agent->GetNode().SetPosition(onTheWall);
    RunFrames();
    EXPECT_LT(Distance(agent->Position(), {-5, 0, -1.375f}), 0.01f);

    agent->SetEnabled(false);
    agent->GetNode().SetPosition(onTheWall);
    RunFrames();
    EXPECT_EQ(agent->Position(), onTheWall);
}

TEST_F(TwoRooms, TheMeshGoesWithItsLevel) {
    level->DestroyNow();
    RunFrames();
    EXPECT_EQ(Navigation::CalculatePath(kSouth, kNorth).status, NavMeshPathStatus::Invalid);
    EXPECT_FALSE(Navigation::NearestPoint(kSouth));
}

// Levels may come from anywhere, so the mesh is refused at once where cells would overflow or the tiles run to
// millions.
TEST(NavMesh, RefusesGroundOutOfReachOrTooWideAndBakesOnlyTheTilesUnderIt) {
    const auto slab = [](Vec3 center, Vec3 size) { return Shape::Box(center, kNoRotation, size / 2.f); };
    constexpr float kHuge = 1e30f;
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const Shape floor = slab({0, -1, 0}, {10, 2, 10});
    // A geometry lists its ground first and its blockers second, and the message tells which of
    // them is at fault. NaN needs its own case because it fails every comparison, so a plain check
    // for "greater than the limit" would let it through.
    for (const auto& [geometry, complaint] : std::vector<std::pair<NavMeshGeometry, std::string>>{
             {{{floor, slab({kHuge, -1, kHuge}, {1, 2, 1})}, {}}, "ground at [1e+30, -1, 1e+30] reaches beyond 100000"},
             {{{slab({0, -1, 0}, {kEndless, 2, 1})}, {}}, "ground at [0, -1, 0] reaches beyond"},
             {{{slab({std::nanf(""), -1, 0}, {1, 2, 1})}, {}}, "reaches beyond"},
             {{{floor}, {slab({0, 0, 0}, {1, kEndless, 1})}}, "a blocker at [0, 0, 0] reaches beyond"},
             {{{slab({0, -1, 0}, {3000, 2, 3000})}, {}}, "its ground lies under more than 4096 tiles"},
             {{{floor, slab({100, -1, 0}, {260, 2, 260})}, {}}, "its ground lies under more than 4096 tiles"},
         }) {
        ASSERT_THAT([&] { NavMesh(geometry, {}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }

    // The two floors are some 40'000 units apart on each axis. Only tiles with ground under them
    // count towards the limit, so the empty span between is no reason to refuse. Each floor can be
    // walked on, but no path joins them.
    const NavMesh islands({{floor, slab({40'000, -1, 40'000}, {10, 2, 10})}, {}}, {});
    NavMeshPath path;
    islands.CalculatePath({40'004, 0, 40'004}, {39'996, 0, 39'996}, path);
    EXPECT_TRUE(path.IsComplete());
    islands.CalculatePath({4, 0, 4}, {40'004, 0, 40'004}, path);
    EXPECT_FALSE(path.IsComplete());
}

} // namespace
} // namespace quietus
