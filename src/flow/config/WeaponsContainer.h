#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Template.h"

#include <string>

namespace quietus {

class WeaponController;

// One weapon, of an enemy or of a skin.
class WeaponsContainer final : public Asset {
public:
    Template<WeaponController> WeaponPrefab;
    std::string WeaponLayerName; // the animation layer that holds its poses
    std::string AudioName;       // played with each shot or blow
    bool IsDoubled = false;      // a skin holds one in each hand

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
