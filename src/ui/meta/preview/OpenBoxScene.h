#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"

// The root of the studio in which a box is opened.
namespace quietus {

class WorldBoxController;

class OpenBoxScene final : public Component {
public:
    Signal<> OnBoxShowedReward;

    Ref<WorldBoxController> CreateBox(const Template<WorldBoxController>& box);

    // These are the box's own.
    void PlayLongOpenAnimation();
    void PlayQuickOpenAnimation();
    void ScaleDownAnimation();
    void SetActiveBoxJitter(bool isActive);

private:
    Ref<WorldBoxController> _createdWorldBox;
};

} // namespace quietus
