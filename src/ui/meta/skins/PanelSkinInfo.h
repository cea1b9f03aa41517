#pragma once

#include "ui/meta/skins/SkinInfoPanel.h"

namespace quietus {

class CanvasGroup;

// The skin details of the menu. They also lead the first upgrade by the finger, and offer a free pack after each later
// one.
class PanelSkinInfo final : public SkinInfoPanel {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void ClosePanel() override;

private:
    SkinListPanel& SkinList() const override;
    void OnUpgraded() override;

    void OfferFreePack();
    void UpgradeInTutorial();
    void ExitInTutorial();

    Ref<CanvasGroup> _touches;
    Ref<Node> _upgradeFingerPoint;
    Ref<Image> _upgradeTutorialImage;
    Ref<Node> _exitFingerPoint;
    Ref<Image> _exitTutorialImage;
};

} // namespace quietus
