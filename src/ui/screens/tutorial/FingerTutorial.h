#pragma once

#include "platform/content/Template.h"
#include "platform/object/Callback.h"

namespace quietus {

class Image;

// Guides the player from one button to the next. The meta canvas's blocker covers the screen, and above it a finger
// points at an unseen catcher that lies exactly over the one button to press. The blocker stays on between the steps of
// a chain, until `DeactivateTutorial`, or until whoever set the last step is gone. A popup that opens meanwhile is not
// covered: the finger makes way for it, and comes back once it has closed.
class FingerTutorial {
public:
    static void Init(Template<> fingerPrefab);

    // The finger appears after the delay, in real seconds, and replaces the one shown. A tap runs the callback. The
    // step holds the screen for the callback's owner, or for the button when the callback has none.
    static void ActivateTutorial(const Ref<Image>& buttonImage, const Ref<Node>& fingerPoint,
                                 Callback<> callbackAfterPress, float startDelay = 0.f);
    // The same, but the callback runs as soon as the touch goes down.
    static void ActivatePointerDownTutorial(const Ref<Image>& buttonImage, const Ref<Node>& fingerPoint,
                                            Callback<> callbackAfterPress, float startDelay = 0.f);
    // Also cancels a step that is still waiting out its delay.
    static void DeactivateTutorial();
    static bool IsTutorialActive();
    // Keeps the catcher and the finger over a button that moves.
    static void Update();

    // The menu's two tutorials run on the first visit: open the box, then upgrade the skin.
    static bool IsTurnOnBoxesTutorial();
    static bool IsTurnOnUpgradeTutorial();
    static bool IsCurrentlyInMenuTutorial();
    static bool IsExitFromSkinsPanelTutorial();
    static bool IsExitFromBoxesPanelTutorial();
    static void SetBoxesTutorialComplete();
    static void SetUpgradeTutorialComplete();

    static void TrackSkinUpgradeTutorial(int step);
    static void TrackThrowTutorial(int step);
};

} // namespace quietus
