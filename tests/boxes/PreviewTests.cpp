/*
 * Checks the scenes that ScenesPreviewCreator builds to show boxes and skins inside the interface.
 * It creates them twice to see that the old ones are replaced, and reloads the level to see which
 * survive. Ownership is watched through Refs, which turn false when their object is destroyed.
 */
#include "platform/object/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "player/skin/Skin.h"
#include "support/game/GameplayTest.h"
#include "ui/meta/boxes/WorldBoxController.h"
#include "ui/meta/preview/OpenBoxScene.h"
#include "ui/meta/preview/ScenesPreviewCreator.h"
#include "ui/meta/preview/SkinScene.h"

namespace quietus {
namespace {

using Previews = GameplayTest;

TEST_F(Previews, AScreenKeepsOneSceneOfEachKindAndTheGameKeepsItsCamera) {
    Launch({.level = 2});
    // Taken before any preview exists, since the studios must not take over as the main camera.
    const Ref<Camera> gameCamera = Camera::Main();
    ScenesPreviewCreator creator;
    Ref<Skin> skin;
    // The second pass asks for both kinds again. Two scenes of a kind afterwards would mean that
    // the first was not removed.
    for (int i = 0; i < 2; ++i) {
        creator.CreateOpenBoxScene(Template<OpenBoxScene>("boxes/Studios:BoxScene"),
                                   Template<WorldBoxController>("boxes/Chests:BoxKing"), {});
        skin = creator.CreateSkinScene(Template<SkinScene>("boxes/Studios:SkinScene"),
                                       Template<Skin>("player/skins:Agent"));
    }
    RunSeconds(1.f);
    EXPECT_EQ(Scenes::FindAll<OpenBoxScene>().size(), 1U);
    EXPECT_EQ(Scenes::FindAll<SkinScene>().size(), 1U);
    // The skin is set far away from the level on all three axes, so the two do not mix.
    EXPECT_EQ(skin->Position(), Vec3(1000.f));
    EXPECT_EQ(Camera::Main(), gameCamera);

    creator.DestroyScene();
    EXPECT_FALSE(skin);
    EXPECT_TRUE(Scenes::FindAll<OpenBoxScene>().empty());
}

TEST_F(Previews, ASceneGoesOnToTheNextSceneOnlyWithThePictureThatShowsIt) {
    Launch({.level = 2});
    const Ref<Node> lastingScreen = Node::Create("Lasting");
    // This screen outlives the load while "Passing" does not, and that is the one difference
    // between the two creators.
    Scenes::KeepAcrossLoads(*lastingScreen);
    ScenesPreviewCreator lasting;
    ScenesPreviewCreator passing;
    lasting.SetPicture(lastingScreen->AddComponent<RawImage>());
    passing.SetPicture(Node::Create("Passing")->AddComponent<RawImage>());
    const Template<OpenBoxScene> scene("boxes/Studios:BoxScene");
    const Template<WorldBoxController> box("boxes/Chests:BoxKing");
    const Ref<OpenBoxScene> kept = lasting.CreateOpenBoxScene(scene, box, {});
    const Ref<OpenBoxScene> dropped = passing.CreateOpenBoxScene(scene, box, {});

    Scenes::Load(Scenes::ActiveName());
    // Gives the load time to finish before the Refs are looked at.
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // A scene that has survived a load must still go when its creator is told to destroy it.
    lasting.DestroyScene();
    EXPECT_TRUE(Scenes::FindAll<OpenBoxScene>(Search::IncludeInactive).empty());
    // Kept across loads, the node would not go with its scene, so the test removes it itself.
    lastingScreen->DestroyNow();
}

} // namespace
} // namespace quietus
