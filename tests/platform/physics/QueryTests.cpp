/*
 * Checks rays, sphere checks and overlaps of shapes against known distances and outlines. The
 * query tests spawn colliders and ask Physics straight away, without running a frame, so queries
 * have to see the latest state of the nodes. The last test needs no scene and hands Shape values
 * directly to Overlaps.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using PhysicsQuery = PlatformTest;

TEST_F(PhysicsQuery, RaysMeetEachShapeExactly) {
    struct Case {
        const char* collider;
        Vec3 origin;
        Vec3 direction;
        // Empty when the ray must miss; the normal is then not looked at.
        std::optional<float> distance;
        Vec3 normal = -kForward;
    };
    const float root2 = std::sqrt(2.f);
    // The first direction has length 30, yet the distance is in world units: from z -5 to the face
    // at -1 is 4. The turned box is met 0.1 beside its corner at z -sqrt(2), hence 5.1 - sqrt(2).
    // The sphere of radius 1 is met at x 0.6, where z is -0.8, hence 4.2. Past the shoulder, the
    // ray runs 0.60 from the centre of a cap of radius 0.5.
    const std::vector<Case> cases{
        {R"({"scale": [40, 1, 2], "BoxCollider": {}})", {19, 0, -5}, {0, 0, 30}, 4.f},
        {R"({"rotation": [0, 45, 0], "BoxCollider": {"size": [2, 2, 2]}})",
         {0.1f, 0, -5},
         kForward,
         5.1f - root2,
         Vec3{1, 0, -1} / root2},
        {R"({"scale": 2, "SphereCollider": {}})", {0.6f, 0, -5}, kForward, 4.2f, {0.6f, 0, -0.8f}},
        {R"({"CapsuleCollider": {"center": [0, 1, 0]}})", {0, 0.62f, -5}, kForward, 4.5f},
        {R"({"CapsuleCollider": {}})", {0, 5, 0}, kDown, 4.f, kUp},
        {R"({"CapsuleCollider": {}})", {0.45f, 0.9f, -5}, kForward, std::nullopt}, // past the shoulder
        {R"({"BoxCollider": {}})", {0, 0, 0.2f}, kForward, std::nullopt},          // from inside
        {R"({"CapsuleCollider": {}})", {0, 0.9f, 0}, kDown, std::nullopt},
        {R"({"BoxCollider": {}})", {0, 0, -5}, -kForward, std::nullopt},
        {R"({"BoxCollider": {}})", {0, 0, -5}, Vec3{0.f}, std::nullopt},
        {R"({"scale": 0, "BoxCollider": {}})", {0, 0, -5}, kForward, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.collider);
        const Ref<Node> node = Spawn(each.collider);
        const auto hit = Physics::Raycast(each.origin, each.direction);
        // Ends the test on a mismatch, so the expected distance is set wherever it is read below.
        ASSERT_EQ(hit.has_value(), each.distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *each.distance, 1e-4f);
            EXPECT_LT(Distance(hit->normal, each.normal), 1e-4f);
        }
        node->DestroyNow();
    }
}

TEST_F(PhysicsQuery, RaysRespectMasksTriggersAndLength) {
    // Spawned out of order of distance, so the sorted result of RaycastAll cannot come from the
    // order of creation.
    Spawn(R"({"position": [0, 0, 6], "layer": "Wall", "BoxCollider": {}})");
    Spawn(R"({"position": [0, 0, 2], "layer": "Glass", "BoxCollider": {"isTrigger": true}})");
    Spawn(R"({"position": [0, 0, 4], "layer": "Enemy", "BoxCollider": {}})");

    // Each face lies 0.5 before its box's centre: glass at 1.5, enemy at 3.5, wall at 5.5.
    // Triggers count unless they are told to be ignored.
    EXPECT_EQ(Physics::Raycast({}, kForward)->distance, 1.5f);
    EXPECT_EQ(Physics::Raycast({}, kForward, 10.f, LayerMask::All(), Triggers::Ignore)->distance, 3.5f);
    EXPECT_EQ(Physics::Raycast({}, kForward, 10.f, LayerMask::Named({"Wall"}))->distance, 5.5f);
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 5.4f}, LayerMask::Named({"Wall"})));

    const std::vector<RaycastHit> all = Physics::RaycastAll({}, kForward);
    ASSERT_EQ(all.size(), 3U);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &RaycastHit::distance));
}

TEST_F(PhysicsQuery, SeesChangesWithinTheSameFrame) {
    const Ref<Node> parent = Spawn(R"({"children": [{"layer": "Player", "SphereCollider": {}}]})");
    const auto isThere = [] { return Physics::CheckSphere({5, 0, 0}, 0.1f, LayerMask::Named({"Player"})); };
    EXPECT_FALSE(isThere());
    // The parent moves, but the collider belongs to its child, so the change has to reach down the
    // tree.
    parent->SetPosition({5, 0, 0});
    EXPECT_TRUE(isThere());
    parent->SetActive(false);
    EXPECT_FALSE(isThere());
    parent->SetActive(true);
    EXPECT_TRUE(isThere());
    parent->Child(0).SetLayer(Layer::Named("InvisiblePlayer"));
    EXPECT_FALSE(isThere());
}

TEST_F(PhysicsQuery, AColliderOutOfReachTouchesNothingUntilItComesBack) {
    std::vector<Ref<Node>> crates; // enough for the index to rebalance its tree
    for (int i = 0; i < 40; ++i) {
        crates.push_back(Spawn(R"({"BoxCollider": {}})"));
        crates.back()->SetPosition({2.f * static_cast<float>(i), 0, 0});
    }
    const Ref<Node> stray = crates[3];
    const auto warnings = [&] {
        return std::ranges::count_if(Logged(), [](const LogEntry& entry) {
            return entry.level == LogLevel::Warning && entry.message.find("reaches beyond") != std::string::npos;
        });
    };
    // Two rounds send the crate far away and two blow it up where it stands, at x 6.
    for (const auto& [place, scale] : std::vector<std::pair<Vec3, float>>{
             {{1e20f, 0, 1e20f}, 1.f}, {{6, 0, 0}, 1e30f}, {{6, 0, 0}, 2e5f}, {{6, 0, 1e6f}, 1.f}}) {
        SCOPED_TRACE(testing::Message() << place.z << " " << scale);
        stray->SetPosition(place);
        stray->SetLocalScale(scale);
        // The neighbours end at x 4.5 and begin at 7.5, so in the rounds at x 6 only the stray
        // could touch this sphere.
        EXPECT_FALSE(Physics::CheckSphere(place, 1.f));
        EXPECT_EQ(Physics::RaycastAll({-1, 0, 0}, kRight, 100.f).size(), 39U);
        EXPECT_EQ(Physics::Raycast({-1, 0, 0}, kRight, 100.f)->collider->GetNode().Position().x, 0.f);
        stray->SetPosition({6, 0, 0});
        stray->SetLocalScale(1.f);
        EXPECT_TRUE(Physics::CheckSphere({6, 0, 0}, 0.1f));
    }
    // One warning for each excursion, however many queries it sees; coming back makes the next one
    // count anew.
    EXPECT_EQ(warnings(), 4);
}

TEST(Shapes, OverlapByTheirTrueOutlinesAndNotTheirBounds) {
    const Shape diamond = Shape::Box({}, Euler(0, 45, 0), Vec3{1.f});
    const Quat lying = Euler(0, 0, 90);
    // The diamond's faces lie 1 out along the diagonals. The sphere's centre is 1.2 * sqrt(2) =
    // 1.70 out, 0.70 from the face, so radius 0.6 misses and 0.75 touches. The small box's nearest
    // edge is 1.13 out and misses, or 0.85 and overlaps. The capsule passes the corner at z 1.414:
    // at 1.6 its axis is 0.19 away, within its radius of 0.2, at 1.7 it is 0.29.
    const std::vector<std::pair<Shape, bool>> cases{
        {Shape::Sphere({1.2f, 0, 1.2f}, 0.6f), false},
        {Shape::Sphere({1.2f, 0, 1.2f}, 0.75f), true},
        {Shape::Box({1.3f, 0, 1.3f}, kNoRotation, Vec3{0.5f}), false},
        {Shape::Box({1.1f, 0, 1.1f}, kNoRotation, Vec3{0.5f}), true},
        {Shape::Capsule({3, 0, 1.6f}, lying, 0.2f, 5.f), true},
        {Shape::Capsule({3, 0, 1.7f}, lying, 0.2f, 5.f), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The answer must not depend on which shape comes first.
        EXPECT_EQ(Overlaps(diamond, cases[i].first), cases[i].second) << i;
        EXPECT_EQ(Overlaps(cases[i].first, diamond), cases[i].second) << i;
    }
}

} // namespace
} // namespace quietus
