/*
 * Checks the furniture of a level: glass that blocks the way until it breaks, props the player can
 * shove, mirrored nodes that get mended, grass that changes with distance and shadows with widened
 * bounds. Each test builds its own small level from text and then reads positions, paths or node
 * states. What counts as blocked is asked of navigation for walking and of a linecast for sight,
 * as a pane may stop one and not the other.
 */
#include "flow/config/ProjectilesContainer.h"
#include "level/authoring/NegativeScaleFixer.h"
#include "level/authoring/Shadows.h"
#include "level/explosions/ExplosionUtils.h"
#include "level/hiding/GrassChunk.h"
#include "level/projectiles/ProjectilesFactory.h"
#include "level/props/Glass.h"
#include "level/props/PhysicalObject.h"
#include "objects/ObjectTest.h"
#include "platform/content/Content.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace quietus {
namespace {

using Props = ObjectTest;

// Tells which way a pane was scattered, as fragments pushed one way shift the mean. The pane needs
// at least one fragment, since the sum is divided by their number.
float MeanFragmentX(const Glass& pane) {
    const Node& fragments = *pane.GetNode().Find("Fragments");
    float sum = 0.f;
    for (const Ref<Node>& fragment : fragments.Children()) {
        sum += fragment->Position().x;
    }
    return sum / static_cast<float>(fragments.ChildCount());
}

TEST_F(Props, GlassBlocksTheWayUntilAShotOrABlastScattersIt) {
    Play(R"({"plan": ["###########", "#P..=...%.#", "###########"], "legend": {"%": "FrostedGlass"}})");
    // The clear pane is at x = 4 and the frosted one at x = 8, so x > 5 tells them apart whatever
    // order they are found in.
    const Ref<Glass> frosted = Find<Glass>(Find<Glass>(0).Position().x > 5.f ? 0 : 1);
    const Ref<Glass> clear = Find<Glass>(Find<Glass>(0).Position().x > 5.f ? 1 : 0);
    // Looks along the corridor from x = 2. The line to 6 passes the clear pane alone, the one to 9
    // passes both, so the frosted pane is what hides.
    const auto isHidden = [](float x) {
        return Physics::Linecast({2, 0.5f, 1}, {x, 0.5f, 1}, LayerMask::Of(Layer::Named("SightBlocker"))).has_value();
    };
    EXPECT_FALSE(CanWalk({1, 1}, {6, 1}));
    EXPECT_FALSE(isHidden(6));
    EXPECT_TRUE(isHidden(9));

    // Fired from x = 5.5 to the left, so the fragments of the pane at 4 have to end up below 3.7.
    ProjectilesFactory(*Content::Load<ProjectilesContainer>("configs/Projectiles"))
        .Spawn(ProjectileTypes::Straight, {5.5f, 0.6f, 1}, -kRight, 1.f, {}, false);
    RunSeconds(1.f);
    EXPECT_TRUE(CanWalk({1, 1}, {6, 1}));
    EXPECT_LT(MeanFragmentX(*clear), 3.7f);

    // Goes off to the left of the frosted pane, whose fragments must therefore fly to the right,
    // past 8.3.
    Service<ExplosionUtils>().Explode({7, 0, 1}, 1.5f, 0.f, {}, false, ExplosionType::Default,
                                      ExplosionDamageType::DefaultDamageToEveryone);
    EXPECT_TRUE(CanWalk({1, 1}, {9, 1}));
    EXPECT_FALSE(isHidden(9));
    RunSeconds(1.f);
    EXPECT_GT(MeanFragmentX(*frosted), 8.3f);
    EXPECT_TRUE(RunUntil([&] { return !clear && !frosted; }, 5.f));
}

TEST_F(Props, AreShovedByTheWalkingPlayerAloneAndStayInsideTheWalls) {
    for (const char* kind : {"Crate", "LooseCone", "Ball"}) {
        SCOPED_TRACE(kind);
        PlayWithBlindGuards(
            fmt::format(R"({{"plan": ["##########", "#.......G#", "#P..A....#", "#........#", "##########"],
            "things": [{{"kind": "{}", "at": "A"}}, {{"kind": "Guard", "at": "G"}}]}})",
                        kind));
        const PhysicalObject& prop = Find<PhysicalObject>();
        // The guard is set down 0.2 units from the prop, practically inside it, and still must not
        // push it.
        Put(Guard(), 3.8f, 2);
        RunSeconds(0.5f);
        EXPECT_LT(HorizontalDistance(prop.Position(), {4, 0, 2}), 0.05f);
        Guard().GetNode().Destroy();

        Game().Run("stick 1 0\n wait 1");
        EXPECT_GT(prop.Position().x, 5.f);
        // The stick is still held, so the player keeps shoving the prop toward the far wall.
        RunSeconds(3.f);
        // The inner faces of the walls: they stand at 0 and 9 in x and at 0 and 4 in z, and each
        // takes half a unit.
        EXPECT_TRUE(Bounds({0.5f, -0.2f, 0.5f}, {8.5f, 1.5f, 3.5f}).Contains(prop.Position()));
    }
}

TEST_F(Props, MirroredNodesAreFoundAndMendedByAFixerThatNeverPlays) {
    Play(R"({"plan": ["####", "#P.#", "####"], "NegativeScaleFixer": {}})");
    EXPECT_FALSE(Scenes::FindFirst<NegativeScaleFixer>());

    Content::Add("Mirrored", Json::Parse(R"({"active": false, "NegativeScaleFixer": {}, "children": [
        {"name": "Plain", "children": [{"name": "Flipped", "active": false, "scale": [-1, 2, -3]}]}]})"));
    Game().Run("scales print Mirrored");
    // The flipped node is reported although it is inactive. Both sides go through the JSON writer,
    // so spacing does not matter.
    EXPECT_EQ(Game().Printed().back().Dump(), Json::Parse(R"({"mirrored": ["Flipped"]})").Dump());

    // The template's root is inactive, unlike the level above, and here the fixer is still there
    // to be called by hand.
    const NegativeScaleFixer& fixer = *Template<NegativeScaleFixer>("Mirrored").Instantiate();
    fixer.Fix();
    EXPECT_EQ(fixer.GetNode().Find("Plain/Flipped")->LocalScale(), Vec3(1, 2, 3));
}

TEST_F(Props, GrassWithAFarLookShowsItsBladesOnlyWhileThePlayerIsNear) {
    Play(R"({"plan": ["#########", "#P.....A#", "#########"], "things": [{"kind": "Grass", "at": "A",
        "set": {"isReplaceGrassChunk": true, "farGrassView": "Far", "triggerViewCatcher": "View"},
        "children": [{"name": "Far"}, {"name": "View", "layer": "Trigger", "GrassChunkTriggerCatcher": {},
                                       "BoxCollider": {"isTrigger": true, "size": [5, 2, 5]}}]}]})");
    const Node& grass = Find<GrassChunk>().GetNode();
    // The view box is 5 wide around x = 7 and so begins at 4.5: the player is outside at 1, inside
    // at 5 and outside again at 2.
    for (const auto& [x, isNear] : {std::pair{1.f, false}, std::pair{5.f, true}, std::pair{2.f, false}}) {
        Visit(x, 1);
        EXPECT_EQ(grass.Find("Clump")->IsActive(), isNear) << x;
        EXPECT_EQ(grass.Find("Far")->IsActive(), !isNear) << x;
    }
}

TEST_F(Props, AShadowKeepsItsWidenedBounds) {
    Play(R"({"plan": ["#####", "#P.A#", "#####"], "things": [{"kind": "Grass", "at": "A", "children": [
        {"name": "Shade", "MeshRenderer": {"model": {"pieces": [{"box": [1, 1, 1]}]}},
         "ShadowSetUp": {}, "PlanarShadow": {"planeHeight": 0.5}}]}]})");
    // The box is 1 wide, so 1.3 means that the widening has lasted although the node also carries
    // a PlanarShadow.
    EXPECT_NEAR(Find<ShadowSetUp>().GetComponent<MeshRenderer>()->WorldBounds().Size().x, 1.3f, 0.01f);
}

} // namespace
} // namespace quietus
