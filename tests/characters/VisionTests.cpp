/*
 * Checks what guards and cameras see by putting the player or a body on worked-out spots and
 * letting game time pass. Sight is refreshed by scans, so a test waits after a move before it
 * expects something new to be seen. Guards are asked directly through IsSeePlayer, while cameras
 * are judged by the alarm they raise.
 */
#include "characters/YardTest.h"
#include "characters/registry/EnemyCamera.h"
#include "characters/vision/FieldOfView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/geometry/Mesh.h"

namespace quietus {
namespace {

class Vision : public YardTest {
protected:
    static FieldOfView& Cone() { return *Guard().Views().Views().at(0); }

    // Long enough for any cone near the player to scan.
    void Scan() { RunSeconds(0.3f); }
};

TEST_F(Vision, ReachesOnlyWhatIsInRangeInFrontAndInTheOpen) {
    PlayYard(R"({"kind": "Guard", "at": [4, 7, 90], "set": {"overrideViewRadius": 6, "overrideViewAngle": 90}})");
    Guard().SetActionsBlock(true);
    Guard().SetAttackable(false);
    struct Spot {
        const char* what;
        float x, z;
        bool isSeen;
    };
    // The guard at [4, 7] looks along +x, 45 degrees to either side and 6 far, and the numbers
    // hold only while it stays so. [7, 5] is 3.6 away at 34 degrees. Each unseen spot breaks just
    // one limit: the line to [8, 8] meets the wall at z = 7.5, [10.5, 4] is 7.2 away, [5, 4] lies
    // at 72 degrees and [2, 7] at 180. Both seen spots are followed by an unseen one, so the flag
    // must also drop again.
    for (const Spot& spot : {Spot{"in the open", 7, 5, true}, Spot{"behind the wall", 8, 8, false},
                             Spot{"a shoulder past its corner", 8, 5.8f, true}, Spot{"too far", 10.5f, 4, false},
                             Spot{"to the side", 5, 4, false}, Spot{"behind", 2, 7, false}}) {
        Game().Place(spot.x, spot.z);
        Scan();
        EXPECT_EQ(Guard().IsSeePlayer(), spot.isSeen) << spot.what;
    }
}

TEST_F(Vision, FanStopsAtTheWallAndRunsOnPastItsCorner) {
    PlayYard(R"({"kind": "Guard", "at": [4, 7, 90]})");
    RunFrames(2);
    const MeshRenderer& fan = *Cone().GetComponentInChildren<MeshRenderer>();
    float farthest = 0.f;
    for (const MeshVertex& vertex : fan.GetMesh()->Vertices()) {
        // The mesh holds positions local to the fan's node, while the wall's bounds are in world
        // coordinates.
        const Vec3 point = fan.GetNode().TransformPoint(vertex.position);
        EXPECT_FALSE(point.x > 5.6f && point.z > 6.52f) << "inside or behind the wall: " << point.x << ", " << point.z;
        farthest = std::max(farthest, DistanceTo(Guard(), point.x, point.z));
    }
    // Some of the fan must still reach the full range past the corner. This also fails a fan
    // without vertices, which would pass the loop unchecked.
    EXPECT_NEAR(farthest, GuardData().ViewRange, 0.1f);
}

TEST_F(Vision, IsLostAtOnceInAHidingPlaceAndSoonInTheDark) {
    PlayYard(R"({"kind": "Guard", "at": [3, 8, 180]})");
    Guard().SetActionsBlock(true);
    Game().Place(3, 4);
    Scan();
    ASSERT_TRUE(Guard().IsSeePlayer());
    ASSERT_TRUE(Guard().IsSeeInSlowmoHelper());

    // It is the guard that enters here, not the player. Two places overlap, and leaving the smoke
    // must not restore sight while the grass still holds. Sight goes without a scan in between,
    // but comes back only with the next one.
    Guard().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    Guard().SetEnteredToHidePlace(true, HidePlaceType::Smoke);
    EXPECT_FALSE(Guard().IsSeePlayer());
    EXPECT_FALSE(Guard().IsSeeInSlowmoHelper());
    Guard().SetEnteredToHidePlace(false, HidePlaceType::Smoke);
    Scan();
    EXPECT_FALSE(Guard().IsSeePlayer()) << "it is still in the grass";
    Guard().SetEnteredToHidePlace(false, HidePlaceType::Grass);
    Scan();
    EXPECT_TRUE(Guard().IsSeePlayer());

    Enemies().SetBlindEveryone(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(Guard().IsSeePlayer());
}

TEST_F(Vision, CalmGuardsSlowDownWhileABodyIsDraggedPastACone) {
    PlayYard(R"({"kind": "Guard", "at": [4, 5, 180]}, {"kind": "Guard", "path": [[1, 11], [11, 11]]})");
    Game().Place(1.5f, 4); // beside the cone, inside its zone
    // Lets 0.2 s pass before it measures, so that a change made just before can take effect. The
    // result is a share of the normal patrol speed, 1 meaning no slowdown.
    const auto patrolSpeed = [&] {
        RunSeconds(0.2f);
        return Guard(1).GetMovementMagnitude() / GuardData().PatrolSpeed;
    };
    EXPECT_NEAR(patrolSpeed(), 1.f, 0.02f);
    Player().SetIsDragging(true);
    EXPECT_NEAR(patrolSpeed(), Settings().SlowmoHelperSettings.SlowmoHelperPowerMultiplier, 0.02f);
    // Guard 0 is alarmed but guard 1 is measured: one alarmed guard ends the slowdown for the
    // other as well.
    Guard().SetAlarmed(true);
    EXPECT_NEAR(patrolSpeed(), 1.f, 0.02f);
}

class SecurityCamera : public YardTest {
protected:
    // The camera's field of view sits at the spot it watches, away from the camera itself, so its
    // position tells where the camera is looking.
    static FieldOfView& Spot() { return *Find<EnemyCamera>().GetComponentInChildren<FieldOfView>(); }
};

TEST_F(SecurityCamera, SweepsItsPathThereAndBack) {
    PlayYard(R"({"kind": "Camera", "at": [6, 8], "path": [[3, 5], [8, 5], [8, 3]]})");
    // The points are awaited in turn, which makes their order part of the check: to the path's far
    // end, back to its start and off again, with 4 s for each leg.
    for (const Vec2& point : {Vec2(8, 5), Vec2(8, 3), Vec2(8, 5), Vec2(3, 5), Vec2(8, 5)}) {
        ASSERT_TRUE(RunUntil([&] { return DistanceTo(Spot(), point.x, point.y) < 0.35f; }, 4.f));
    }
}

TEST_F(SecurityCamera, WithoutAPathStaysPutAndReportsOnlyAPlayerInPlainSight) {
    PlayYard(R"({"kind": "Camera", "at": [6, 7, 180]}, {"kind": "Guard", "at": [10, 8]})");
    // Without a path the spot lies 2.5 ahead of the camera: from [6, 7], turned by 180 degrees,
    // that is [6, 4.5]. The player is then placed 0.8 from it.
    EXPECT_LT(DistanceTo(Spot(), 6, 4.5f), 0.01f);
    Player().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    Game().Place(5.2f, 4.5f);
    RunSeconds(0.6f);
    EXPECT_FALSE(Enemies().Alarm().IsAlarmTriggered());

    Player().SetEnteredToHidePlace(false, HidePlaceType::Grass);
    RunSeconds(0.3f);
    EXPECT_TRUE(Enemies().Alarm().IsAlarmTriggered());
    EXPECT_TRUE(Guard().IsAlarmed());
}

TEST_F(SecurityCamera, ReportsEvenAHiddenBody) {
    PlayYard(
        R"({"kind": "Camera", "at": [6, 7, 180]}, {"kind": "Guard", "at": [6.8, 4.5, 90]}, {"kind": "Guard", "at": [10, 8]})");
    // A living guard 0.8 from the spot raises nothing, so the alarm below can only come from its
    // body.
    RunSeconds(0.6f);
    EXPECT_FALSE(Enemies().Alarm().IsAlarmTriggered());
    Guard().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    Slay(Guard());
    // Guard 1 starts about 4.7 away, so coming within 1.1 shows that it was sent to the body.
    EXPECT_TRUE(RunUntil([] { return DistanceTo(Guard(1), 6.8f, 4.5f) < 1.1f; }, 3.f));
    EXPECT_TRUE(Enemies().Alarm().IsAlarmTriggered());
}

} // namespace
} // namespace quietus
