/*
 * Checks models built from short JSON descriptions, then the arithmetic of cameras and the timing
 * of particle effects. The model tests spawn a renderer through SpawnModel and look at its mesh,
 * bounds or materials, or at the error that a bad description raises. The camera and particle
 * tests use the plain platform fixture and compare results with values that can be worked out by
 * hand.
 */
#include "platform/content/Content.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/geometry/Model.h"
#include "platform/time/Time.h"
#include "support/PlatformTest.h"

#include <fmt/core.h>

namespace quietus {
namespace {

// Right only for a closed mesh whose triangles all face outward.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0.f;
    const auto corner = [&](size_t index) {
        // Moving all corners alike leaves a closed mesh's volume unchanged but alters that of an
        // open one. Without the shift, a hole in a plane through the origin would add nothing and
        // go unnoticed.
        return mesh.Vertices()[mesh.Indices()[index]].position + Vec3(1.f, 2.f, 3.f);
    };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Sums the signed tetrahedra between the origin and the triangles, so a triangle facing
        // inward subtracts its share.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6.f;
    }
    return volume;
}

class Models : public PlatformTest {
protected:
    Ref<MeshRenderer> SpawnModel(const std::string& model, const std::string& children = "[]") {
        return Spawn(R"({"MeshRenderer": {"model": )" + model + R"(}, "children": )" + children + "}")
            ->GetComponent<MeshRenderer>();
    }
};

TEST_F(Models, EveryShapeIsClosedAndFacesOutward) {
    // The volumes follow from the plain formulas. A bevel of 5 on a box of 2 is cut to half its
    // side, leaving a ball of radius 1. The capsule is 5 long, from 3 and 4. Four sides make the
    // cylinder a square prism of base 2 and height 2. The last box is doubled in x, in z and by
    // the repeat, giving 8.
    const std::vector<std::pair<std::string, float>> volumes{
        {R"({"box": [1, 2, 3]})", 6.f},
        {R"({"box": 2, "bevel": 5})", 4.f / 3.f * kPi},
        {R"({"sphere": [1, 2, 1]})", 8.f / 3.f * kPi},
        {R"({"dome": 1})", 2.f / 3.f * kPi},
        {R"({"capsule": [1], "to": [3, 0, 4]})", (5.f + 4.f / 3.f) * kPi},
        {R"({"cylinder": [1, 2], "sides": 4})", 4.f},
        {R"({"cone": [1, 3]})", kPi},
        {R"({"torus": [2, 0.5]})", kPi * kPi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "height": 1})", 3.f},
        {R"({"box": 1, "at": [2, 0, 2], "mirror": "xz", "repeat": 2, "step": [0, 2, 0]})", 8.f},
    };
    for (const auto& [model, volume] : volumes) {
        // Dividing by the expected volume makes the tolerance a tenth of any size, which leaves
        // room for flat facets on round shapes. An inside-out mesh would give about -1.
        EXPECT_NEAR(EnclosedVolume(SpawnModel(model)->GetModel()->Meshes(Detail::Fine)[0]) / volume, 1.f, 0.1f)
            << model;
    }
}

TEST_F(Models, MirroredPiecesFollowTheOppositeBone) {
    const Ref<MeshRenderer> body =
        SpawnModel(R"({"box": 1, "on": 0, "bone": "ArmR", "mirror": "x"})", R"([{"name": "ArmL"}, {"name": "ArmR"}])");
    body->GetNode().Find("ArmL")->SetPosition({-5.f, 0.f, 0.f});
    // ArmR stays at 0 and its box spans -0.5 to 0.5, while the mirrored box follows ArmL to -5.
    // Had both stayed on ArmR, the minimum would be -0.5.
    EXPECT_LT(Distance(body->WorldBounds().min, Vec3(-5.5f, 0.f, -0.5f)), 1e-4f);
    EXPECT_LT(Distance(body->WorldBounds().max, Vec3(0.5f, 1.f, 0.5f)), 1e-4f);
}

// A shape of that many points along an arc.
std::string ModelOfPoints(const char* shape, int points) {
    std::string list;
    for (int i = 0; i < points; ++i) {
        // Even 257 points end at 2.56 radians, short of a full turn, so no point repeats.
        list += fmt::format("{}[{}, {}]", i == 0 ? "" : ", ", std::cos(i * 0.01f), std::sin(i * 0.01f));
    }
    return fmt::format(R"({{"{}": [{}]}})", shape, list);
}

TEST_F(Models, AuthoringMistakesAreReported) {
    for (const char* model : {"{}", R"({"box": 1, "sphere": 1})", R"({"pieces": [{"cone": [1]}]})",
                              R"({"box": 1, "to": 1})", R"({"box": 1, "mirror": "w"})"}) {
        EXPECT_THROW(SpawnModel(model), ContentError) << model;
    }
    // Repeats, rings and mirrors multiply, also through nested pieces: 64 * 64 * 2 is 8192. The
    // last row makes only 255 * 16 = 4080 shapes, so it passes that limit and meets the one on
    // triangles.
    for (const auto& [model, complaint] : std::vector<std::pair<std::string, std::string>>{
             {R"({"box": 1, "mirror": "xzx"})", "each at most once"},
             {ModelOfPoints("extrude", 257), "at most 256 points"},
             {ModelOfPoints("lathe", 257), "at most 256 points"},
             {R"({"box": 1, "repeat": 64, "around": 64, "mirror": "x"})", "at most 4096 shapes, not 8192"},
             {R"({"repeat": 256, "pieces": [{"box": 1, "around": 256}]})", "at most 4096 shapes, not 65536"},
             {fmt::format(R"({{"repeat": 255, "around": 16, "sides": 256, "pieces": [{}]}})",
                          ModelOfPoints("lathe", 256)),
              "at most 1000000 triangles at its finest, not "},
         }) {
        EXPECT_THAT([&] { SpawnModel(model); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)))
            << model.substr(0, 60);
    }
    // These sit exactly on the limits, the last with 32 * 64 * 2 = 4096 shapes.
    for (const std::string& largest : {ModelOfPoints("extrude", 256), ModelOfPoints("lathe", 256),
                                       std::string(R"({"box": 1, "repeat": 32, "around": 64, "mirror": "x"})")}) {
        EXPECT_NO_THROW(SpawnModel(largest)) << largest.substr(0, 60);
    }
    // A model that includes itself must end in an error and not in endless loading.
    AddContent("Endless", R"({"type": "Model", "include": "Endless"})");
    EXPECT_THROW(Content::Load<Model>("Endless"), ContentError);

    EXPECT_THAT([&] { SpawnModel(R"({"box": 1, "bone": "Tail"})"); },
                testing::ThrowsMessage<ContentError>(
                    testing::HasSubstr(R"(needs a node named "Tail" below it, a bone of its model)")));
}

TEST_F(Models, RecolouringOneSlotLeavesOtherSlotsAndRenderersAlone) {
    const std::string twoSlots = R"({"pieces": [{"box": 1}, {"sphere": 1, "slot": 1}]})";
    const Ref<MeshRenderer> hurt = SpawnModel(twoSlots);
    const Ref<Material> own = hurt->OwnMaterial(0);
    own->SetColor("_BaseColor", Color::Black());

    EXPECT_EQ(own, &hurt->OwnMaterial(0));
    EXPECT_EQ(hurt->SharedMaterial(0).Tint(), Color::Black());
    EXPECT_EQ(hurt->SharedMaterial(1).Tint(), Color::White());
    // A new renderer of the same description is still white, so the colour went to a material of
    // hurt's own and not to one they share.
    EXPECT_EQ(SpawnModel(twoSlots)->SharedMaterial(0).Tint(), Color::White());
    EXPECT_THROW(own->SetFloat("_Misspelt", 1.f), std::invalid_argument);
}

using Cameras = PlatformTest;

TEST_F(Cameras, ScreenAndWorldPointsAgree) {
    Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {}})");
    // This camera draws to a picture, and must not become the main one though it is spawned later.
    Spawn(R"({"Camera": {"pictureSize": 200}})");
    const Camera& camera = *Camera::Main();

    // The camera looks straight at the origin, which therefore falls in the middle of the screen,
    // at a depth of the square root of 10 * 10 + 10 * 10.
    EXPECT_LT(Distance(camera.WorldToScreenPoint(Vec3(0.f)), Vec3(270.f, 480.f, std::sqrt(200.f))), 0.01f);
    const Vec3 farRight(2.f, 0.f, 3.f);
    const Vec3 onScreen = camera.WorldToScreenPoint(farRight);
    EXPECT_GT(onScreen.x, 270.f);
    EXPECT_GT(onScreen.y, 480.f);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), farRight), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, farRight)), farRight), 1e-3f);
}

using Particles = PlatformTest;

TEST_F(Particles, AnEffectRemovesItselfAfterItsLastPartAndLeavesTheGamesDiceAlone) {
    // A copy taken before the effect starts: if particles drew from the shared source, the two
    // would differ at the end.
    RandomGenerator untouched = Random::Source();
    const Ref<Node> effect = Spawn(R"({"ParticleSystem": {"selfDestroy": true, "duration": 0, "burst": 5, "life": 0.2},
        "children": [{"ParticleSystem": {"delay": 0.5, "duration": 0, "burst": 1, "life": 0.5}}]})");
    RunFrames();
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), 5);
    // The child's particle appears at 0.5 and lives 0.5, so the effect must outlast 0.9 seconds
    // and be gone by 1.1, though the parent's own particles end at 0.2.
    RunSeconds(0.9f);
    EXPECT_TRUE(effect);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Source().NextBits(), untouched.NextBits());
}

TEST_F(Particles, PlayAndStopReachTheWholeEffectAndPauseHoldsIt) {
    const Ref<Node> effect = Spawn(R"({"ParticleSystem": {"autoPlay": false},
        "children": [{"ParticleSystem": {"loop": true, "rate": 20, "life": 2}}]})");
    const Ref<ParticleSystem> part = effect->Child(0).GetComponent<ParticleSystem>();
    RunSeconds(0.5f);
    EXPECT_EQ(part->ParticleCount(), 0);

    effect->GetComponent<ParticleSystem>()->Play();
    // At 20 a second this gives 30.4, so 30 particles, clear of the moment when the thirtieth
    // appears. None has yet reached its life of 2.
    RunSeconds(1.52f);
    effect->GetComponent<ParticleSystem>()->Stop();
    Time::SetScale(0.f);
    // Longer than a particle's life, so the count holds only if the zero time scale stops their
    // ageing.
    RunSeconds(3.f);
    EXPECT_EQ(part->ParticleCount(), 30);
    Time::SetScale(1.f);
    RunSeconds(2.1f);
    EXPECT_FALSE(part->IsPlaying());
}

} // namespace
} // namespace quietus
