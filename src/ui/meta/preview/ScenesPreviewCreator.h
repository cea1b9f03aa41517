#pragma once

#include "platform/content/Template.h"
#include "platform/object/Callback.h"

// Builds the small 3D scenes that screens show as pictures, far from each other and from any level. A screen keeps one
// of these, which holds at most one scene of each kind: making another destroys the last. A scene lasts as long as the
// picture that shows it: where that outlives scene loads, so does the scene, until its screen destroys it.
namespace quietus {

class OpenBoxScene;
class RawImage;
class Skin;
class SkinScene;
class WorldBoxController;

class ScenesPreviewCreator {
public:
    // The image in which each new scene is shown.
    void SetPicture(const Ref<RawImage>& picture) { _picture = picture; }

    Ref<OpenBoxScene> CreateOpenBoxScene(const Template<OpenBoxScene>& scene, const Template<WorldBoxController>& box,
                                         Callback<> onBoxShowedReward);
    Ref<Skin> CreateSkinScene(const Template<SkinScene>& scene, const Template<Skin>& skin);
    void DestroyScene();

private:
    void ShowInPicture(Node& scene) const;

    Ref<RawImage> _picture;
    Ref<Node> _createdSkinScene;
    Ref<Node> _boxOpenScene;
};

} // namespace quietus
