/*
 * Steps the physics and checks which contacts listeners hear and how bodies move. In the trigger
 * tests a ContactLog writes one mark per call, and Step advances the world once and hands over the
 * marks the zone's log has gathered since the last time. The body tests run whole frames over a
 * floor and judge positions and velocities instead.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

// Writes '+' for an enter, '=' for a stay, '-' for an exit and '!' for a collision.
class ContactLog final : public Component, public ContactListener {
public:
    std::string heard;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        heard += '+';
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { heard += '='; }
    void OnTriggerExit(Collider&) override { heard += '-'; }
    void OnCollisionEnter(const Collision&) override { heard += '!'; }
};

class TriggerVolume : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Both nodes stand at the origin, so they overlap from the first step on.
        zone = Spawn(R"({"layer": "Trigger", "BoxCollider": {"isTrigger": true}})");
        walker = Spawn(R"({"layer": "Player", "CapsuleCollider": {}})");
        log = zone->AddComponent<ContactLog>();
    }

    std::string Step() {
        Physics::Step(Time::PhysicsStep());
        return std::exchange(log->heard, {});
    }

    Ref<Node> zone;
    Ref<Node> walker;
    Ref<ContactLog> log;
};

TEST_F(TriggerVolume, TellsBothSidesOfEnterStayAndExit) {
    const Ref<ContactLog> walkerLog = walker->AddComponent<ContactLog>();
    EXPECT_EQ(Step(), "+=");
    EXPECT_EQ(Step(), "=");
    // The box ends at 0.5 on both axes and the capsule has radius 0.5. From the box's edge to the
    // capsule's axis it is 0.4 * sqrt(2), about 0.57, so the outlines part, while the capsule's
    // bounds still begin at 0.4.
    walker->SetPosition({0.9f, 0, 0.9f}); // only the bounds still overlap
    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(Step(), "");
    zone->SetLocalScale(2.f);
    EXPECT_EQ(Step(), "+=");
    // This log is never emptied, so it holds the marks of all five steps in a row.
    EXPECT_EQ(walkerLog->heard, "+==-+=");
}

TEST_F(TriggerVolume, ReportsNoExitWhenEitherSideIsDisabledOrDestroyed) {
    Step();
    // Switching a collider off forgets the pair without an exit, so switching it on again brings a
    // new enter.
    zone->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Step(), "");
    zone->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Step(), "+=");
    walker->SetActive(false);
    walker->SetActive(true);
    EXPECT_EQ(Step(), "+=");
    walker->DestroyNow();
    // Marks heard during these frames would still be in the log, so the empty string covers them
    // too.
    RunFrames(3);
    EXPECT_EQ(Step(), "");
}

TEST_F(TriggerVolume, FollowsTheLayerMatrixWithoutASecondEnter) {
    Step();
    // The pair is remembered while the layers may still meet, so only stays follow. Bullet may not
    // meet the zone, and unlike disabling, that change does bring an exit.
    walker->GetComponent<Collider>()->SetTrigger(true);
    EXPECT_EQ(Step(), "=");
    walker->SetLayer(Layer::Named("InvisiblePlayer"));
    EXPECT_EQ(Step(), "=");
    walker->SetLayer(Layer::Named("Bullet"));
    EXPECT_EQ(Step(), "-");
}

TEST_F(TriggerVolume, SurvivesAListenerThatDestroysWhatEntered) {
    Spawn(R"({"layer": "Enemy", "CapsuleCollider": {}})");
    // Walker and enemy are each destroyed inside their own enter call. The second is still
    // reported after the first is gone, and neither gets a stay.
    log->onEnter = [](Collider& other) { other.GetNode().DestroyNow(); };
    EXPECT_EQ(Step(), "++");
}

class Bodies : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Centred at y -1 and 2 high, so its top is at y 0.
        floor = Spawn(R"({"layer": "Ground", "position": [0, -1, 0], "BoxCollider": {"size": [40, 2, 40]}})");
    }

    Ref<Node> floor;
};

TEST_F(Bodies, LandSleepAndFallAgainWhenTheFloorGoes) {
    // The box belongs to a child and its underside is level with the node, so the node rests at y
    // 0. The collision still reaches the log on the body's node.
    const Ref<Node> drop = Spawn(R"({"layer": "Debris", "position": [0, 2, 0], "RigidBody": {},
                                     "children": [{"BoxCollider": {"center": [0, 0.5, 0]}}]})");
    const Ref<ContactLog> log = drop->AddComponent<ContactLog>();
    RunSeconds(4.f);
    EXPECT_NEAR(drop->Position().y, 0.f, 0.02f);
    EXPECT_EQ(log->heard, "!");

    const auto restingVersion = drop->TransformVersion();
    RunSeconds(0.2f);
    EXPECT_EQ(drop->TransformVersion(), restingVersion);

    // The sleeping body has to wake when its support vanishes, or it would hang in the air.
    floor->DestroyNow();
    RunSeconds(1.f);
    EXPECT_LT(drop->Position().y, -3.f);
}

TEST_F(Bodies, TakeEachForceModeByItsOwnRule) {
    // A push of 100 on mass 10 with a step of 0.02 seconds: Force gives 100 / 10 * 0.02 = 0.2,
    // Acceleration leaves out the mass, Impulse the time, and VelocityChange both. Later steps
    // must not repeat the push.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.2f},
                                      {ForceMode::Acceleration, 2.f},
                                      {ForceMode::Impulse, 10.f},
                                      {ForceMode::VelocityChange, 100.f}}) {
        const auto body = Spawn(R"({"RigidBody": {"mass": 10, "useGravity": false}})")->GetComponent<RigidBody>();
        body->AddForce(kRight * 100.f, mode);
        RunFrames(6);
        EXPECT_NEAR(body->Velocity().x, speed, 1e-3f);
    }
}

TEST_F(Bodies, ObeyTheirNodeAndStandStillWhileKinematic) {
    const Ref<Node> ball =
        Spawn(R"({"layer": "Debris", "position": [0, 0.5, 0], "RigidBody": {}, "SphereCollider": {}})");
    RunSeconds(3.f);
    // The ball has come to rest by now; moving its node must carry the body along and set it
    // falling again.
    ball->SetPosition({5, 3, 0});
    RunSeconds(0.3f);
    EXPECT_NEAR(ball->Position().x, 5.f, 1e-3f);
    EXPECT_LT(ball->Position().y, 2.8f);

    ball->GetComponent<RigidBody>()->SetKinematic(true);
    const Vec3 frozenAt = ball->Position();
    RunSeconds(0.3f);
    EXPECT_EQ(ball->Position(), frozenAt);
}

TEST_F(Bodies, AreShovedByACharacterThatIsMovedByItsTransform) {
    const Ref<Node> crate =
        Spawn(R"({"layer": "Prop", "position": [2, 0.5, 0], "RigidBody": {"staysUpright": true}, "BoxCollider": {}})");
    const Ref<Node> player = Spawn(R"({"layer": "Player", "CapsuleCollider": {"center": [0, 1, 0]}})");
    RunSeconds(3.f);
    for (int frame = 0; frame < 60; ++frame) {
        player->Translate(kRight * 3.f * kFrameSeconds);
        RunFrames();
    }
    // The crate began at x 2, so it must have been pushed more than 1.5 units.
    EXPECT_GT(crate->Position().x, 3.5f);
}

} // namespace
} // namespace quietus
