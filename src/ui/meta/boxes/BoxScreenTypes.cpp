/*
 * Registers the component types behind the box, slot, contract and preview screens in a single
 * call.
 */
#include "ui/meta/boxes/BoxScreenTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/meta/boxes/BoxOpenPanel.h"
#include "ui/meta/boxes/LevelBoxRewardsPanel.h"
#include "ui/meta/boxes/RewardFullIcon.h"
#include "ui/meta/boxes/RewardsSpinPanel.h"
#include "ui/meta/boxes/WorldBoxController.h"
#include "ui/meta/boxes/WorldBoxParticle.h"
#include "ui/meta/contracts/ContractElement.h"
#include "ui/meta/contracts/ContractsPanel.h"
#include "ui/meta/preview/OpenBoxScene.h"
#include "ui/meta/preview/SkinRotationField.h"
#include "ui/meta/preview/SkinScene.h"
#include "ui/meta/slots/BoxInfoPanel.h"
#include "ui/meta/slots/BoxSlot.h"
#include "ui/meta/slots/BoxesPanel.h"
#include "ui/meta/slots/ChestRewardPossibilityIcon.h"

namespace quietus {

void RegisterBoxScreenTypes(TypeRegistry& types) {
    types.Add<WorldBoxController, WorldBoxParticle>();
    // BoxRewardsPanel, the base of the first two, is left out because its ClosePanel is pure
    // virtual and it cannot be instantiated; a new concrete panel derived from it needs its own
    // entry in this list.
    types.Add<BoxOpenPanel, LevelBoxRewardsPanel, RewardFullIcon, RewardsSpinPanel>();
    types.Add<BoxesPanel, BoxSlot, BoxInfoPanel, ChestRewardPossibilityIcon>();
    types.Add<ContractsPanel, ContractElement>();
    types.Add<OpenBoxScene, SkinScene, SkinRotationField>();
}

} // namespace quietus
