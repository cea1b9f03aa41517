#pragma once

#include "economy/EconomyEnums.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "platform/content/Template.h"

namespace quietus {

class Skin;
class Sprite;

// How a skin looks at one stage of its upgrades.
class SkinData final : public UpgradableSettings {
public:
    UpgradableType Type = UpgradableType::Agent;
    Ref<Sprite> SkinPanelIcon;
    Ref<Sprite> SkinSwitcherIcon;
    Ref<Sprite> PuzzleIcon;
    Template<Skin> SkinPrefab;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
