/*
 * Spawns small worlds from JSON and checks what the main camera does in them. One test casts the
 * middle of the screen onto axis planes, one picks a collider near the far limit, and one switches
 * a rig between tagged virtual cameras. The switching test runs frames before it reads the
 * camera's position.
 */
#include "core/CoreTypes.h"
#include "core/cameras/VirtualCamerasManager.h"
#include "core/raycasts/CrossRay.h"
#include "core/raycasts/RaycastHits.h"
#include "platform/render/Camera.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

class CoreCameraTest : public PlatformTest {
protected:
    static constexpr Vec2 kMiddle{270.f, 480.f};

    GameDefinition Game() const override { return {.registerTypes = RegisterCoreTypes}; }
};

TEST_F(CoreCameraTest, ACrossRayMeetsOnlyAPlaneThatLiesAhead) {
    // Pitched 45 degrees down, the middle ray drops one unit per unit forward: from (0, 10, -9) it
    // meets z = -4 at height 5, and y = 2 at z = -1.
    const Ref<Node> eye = Spawn(R"({"position": [0, 10, -9], "rotation": [45, 0, 0], "Camera": {}})");
    Vec3 point;
    EXPECT_TRUE(CrossRay(Camera::Main(), NormalAxis::Vertical, 4.f).ThrowRaycast(kMiddle, point));
    EXPECT_LT(Distance(point, Vec3(0, 5, -4)), 0.01f);

    CrossRay floor(Camera::Main(), NormalAxis::Horizontal, 2.f);
    floor.ThrowRaycast(kMiddle);
    for (const float pitch : {0.f, -30.f}) {
        // Pitch 0 runs parallel to the floor plane and -30 looks up, so the plane is not ahead.
        eye->SetEulerAngles({pitch, 0.f, 0.f});
        EXPECT_FALSE(floor.ThrowRaycast(kMiddle, point)) << pitch;
        EXPECT_EQ(point, Vec3());
    }
    // A miss zeroes the out argument, but Point() still holds the last hit.
    EXPECT_LT(Distance(floor.Point(), Vec3(0, 2, -1)), 0.01f);
}

TEST_F(CoreCameraTest, PickingEndsAtThreeHundredUnits) {
    Spawn(R"({"Camera": {}})");
    const Ref<Node> box = Spawn(R"({"position": [0, 0, 299], "BoxCollider": {}})");
    EXPECT_EQ(RaycastHits::GetColliderHitedRaycast(*Camera::Main(), kMiddle, LayerMask::All()), box);
    // The box's centre goes from 299 to 302, past the limit.
    box->Translate({0.f, 0.f, 3.f});
    EXPECT_FALSE(RaycastHits::GetColliderHitedRaycast(*Camera::Main(), kMiddle, LayerMask::All()));
}

TEST_F(CoreCameraTest, SwitchingHandsTheScreenToTheFirstViewWithThatTag) {
    const Ref<Node> rig = Spawn(R"({"VirtualCamerasManager": {"m_CamerasViews": [
            {"m_Tag": "Wide", "m_VirtualCamera": "A"}, {"m_Tag": "Close", "m_VirtualCamera": "B"},
            {"m_Tag": "Close", "m_VirtualCamera": "A"}]},
        "children": [{"Camera": {}}, {"name": "A", "VirtualCamera": {}},
                     {"name": "B", "active": false, "VirtualCamera": {"followOffset": [0, 5, 0]}}]})");
    const auto views = rig->GetComponent<VirtualCamerasManager>();
    views->Inject();

    EXPECT_TRUE(views->SwitchTo("Close"));
    // The target at (3, 0, 0) plus B's follow offset (0, 5, 0) gives the expected (3, 5, 0).
    EXPECT_TRUE(views->SetFollow(Spawn(R"({"position": [3, 0, 0]})")));
    RunFrames();
    EXPECT_FALSE(rig->Find("A")->IsActive());
    EXPECT_EQ(Camera::Main()->Position(), Vec3(3, 5, 0));

    // An unknown tag does not keep the old view: B goes off and no view is current.
    EXPECT_FALSE(views->SwitchTo("Unknown"));
    EXPECT_FALSE(rig->Find("B")->IsActive() || views->GetCurrentCameraView() || views->SetLookAt(rig));
}

} // namespace
} // namespace quietus
