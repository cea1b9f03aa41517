#pragma once

#include "ui/meta/skins/SkinInfoPanel.h"

namespace quietus {

class GameplayPanelSkins;

// The skin details before a level. They lie over the skin shop, which closing them uncovers.
class GameplayPanelSkinInfo final : public SkinInfoPanel {
public:
    void Describe(FieldVisitor& fields) override;

    void ClosePanel() override { Hide(); }

private:
    SkinListPanel& SkinList() const override;

    Ref<GameplayPanelSkins> _gameplayPanelSkins;
};

} // namespace quietus
