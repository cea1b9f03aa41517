/*
 * Pins down the conventions and edge cases of the math helpers: which way rotations turn, what
 * inputs without a direction or duration yield, and how smooth curves and eases stay.
 */
#include "platform/math/Curve.h"
#include "platform/math/Ease.h"
#include "platform/math/Math.h"
#include "platform/object/EnumNames.h"

#include <gtest/gtest.h>

namespace quietus {
namespace {

TEST(Rotations, AgreeOnALeftHandedSpace) {
    EXPECT_LT(Distance(Euler(0.f, 90.f, 0.f) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90.f, 0.f, 0.f) * kForward, kDown), 1e-5f);
    EXPECT_LT(Angle(LookRotation(DirectionOfYaw(130.f)), Euler(0.f, 130.f, 0.f)), 1e-3f);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.f, 1e-3f);
    // At a pitch of 90 yaw and roll turn about the same axis, so many angles describe one
    // rotation. The last case expects the answer without roll.
    for (const Vec3& angles : {Vec3(10.f, 200.f, 330.f), Vec3(300.f, 0.f, 45.f), Vec3(90.f, 70.f, 0.f)}) {
        EXPECT_LT(Distance(ToEuler(Euler(angles)), angles), 0.05f);
    }
}

TEST(Maths, NothingDegenerateYieldsNaN) {
    Vec3 velocity;
    // A vector this short counts as having no direction and gives zero, not a unit vector made of
    // rounding noise.
    EXPECT_EQ(Normalized(Vec3(1e-6f)), Vec3());
    EXPECT_EQ(MoveTowards(kUp, kUp, 0.f), kUp);
    EXPECT_EQ(SmoothDamp(kUp, Vec3(), velocity, 0.f, 0.f), kUp);
    EXPECT_EQ(LookRotation({}), kNoRotation);
    EXPECT_EQ(RotateTowards(kNoRotation, kNoRotation, 0.f), kNoRotation);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Curves, ClampOutsideTheirKeysAndNeverOvershoot) {
    // The steep climb to 0.9 followed by a nearly flat stretch is where an ordinary smooth spline
    // would bulge above 1.
    const Curve curve({{0.f, 0.f}, {0.1f, 0.9f}, {1.f, 1.f}, {2.f, 0.5f}}, Curve::Shape::Smooth);
    EXPECT_EQ(curve.Evaluate(-1.f), 0.f);
    EXPECT_EQ(curve.Evaluate(9.f), 0.5f);
    for (int i = 0; i <= 200; ++i) {
        EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100.f), 1.f);
    }
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000.f;
            // Neighbouring samples are 0.001 apart, so a slope of up to 30 passes but a step does
            // not.
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03f) << EnumName(ease) << " at " << t;
        }
    }
}

} // namespace
} // namespace quietus
