/*
 * Replaces, places and films the preview scenes. Each creation destroys the last scene of its
 * kind, builds the new one at its fixed spot and points the picture at the camera inside it. The
 * picture should therefore be set beforehand; without one, the scene is built but not shown.
 */
#include "ui/meta/preview/ScenesPreviewCreator.h"

#include "platform/object/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "ui/meta/preview/OpenBoxScene.h"
#include "ui/meta/preview/SkinScene.h"

namespace quietus {
namespace {

// One value fills all three axes, so the two kinds stand 2000 units apart on each and can exist
// together.
constexpr Vec3 kBoxScenePosition{-1000.f};
constexpr Vec3 kSkinScenePosition{1000.f};
constexpr float kBoxScenePitch = -40.f; // degrees

// At once, so that a scene on its way out is neither drawn beside the next nor raises another event.
void DestroyPreview(const Ref<Node>& scene) {
    if (scene) {
        scene->DestroyNow();
    }
}

} // namespace

Ref<OpenBoxScene> ScenesPreviewCreator::CreateOpenBoxScene(const Template<OpenBoxScene>& scene,
                                                           const Template<WorldBoxController>& box,
                                                           Callback<> onBoxShowedReward) {
    DestroyPreview(_boxOpenScene);
    const Ref<OpenBoxScene> created = scene.Instantiate(kBoxScenePosition, Euler(kBoxScenePitch, 0.f, 0.f));
    _boxOpenScene = created->GetNode();
    // Connected before there is a box, so no reward event can come too early to be heard.
    created->OnBoxShowedReward.Connect(std::move(onBoxShowedReward));
    created->CreateBox(box);
    ShowInPicture(*_boxOpenScene);
    return created;
}

Ref<Skin> ScenesPreviewCreator::CreateSkinScene(const Template<SkinScene>& scene, const Template<Skin>& skin) {
    DestroyPreview(_createdSkinScene);
    const Ref<SkinScene> created = scene.Instantiate(kSkinScenePosition);
    _createdSkinScene = created->GetNode();
    ShowInPicture(*_createdSkinScene);
    return created->ShowSkin(_createdSkinScene, skin);
}

void ScenesPreviewCreator::DestroyScene() {
    DestroyPreview(_createdSkinScene);
    DestroyPreview(_boxOpenScene);
}

void ScenesPreviewCreator::ShowInPicture(Node& scene) const {
    if (_picture) {
        _picture->SetCamera(scene.GetComponentInChildren<Camera>());
        // The scene has to survive a load when its picture does, or the picture would be left with
        // a camera that is gone.
        if (Scenes::IsKeptAcrossLoads(_picture->GetNode())) {
            Scenes::KeepAcrossLoads(scene);
        }
    }
}

} // namespace quietus
