/*
 * Adds the component types of the box, abilities and skin screens to the registry that the caller
 * passes in.
 */
#include "ui/meta/MetaScreenTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/meta/abilities/AbilitiesPanel.h"
#include "ui/meta/abilities/Slot.h"
#include "ui/meta/boxes/BoxScreenTypes.h"
#include "ui/meta/skins/CollectionBar.h"
#include "ui/meta/skins/GameplayPanelSkinInfo.h"
#include "ui/meta/skins/GameplayPanelSkins.h"
#include "ui/meta/skins/PanelSkinInfo.h"
#include "ui/meta/skins/PanelSkins.h"
#include "ui/meta/skins/SkinCard.h"
#include "ui/meta/skins/SkinPreview.h"
#include "ui/meta/skins/SkinStatsView.h"

namespace quietus {

void RegisterMetaScreenTypes(TypeRegistry& types) {
    // Box types have a registration function of their own, so a new one belongs there, and a new
    // abilities or skins type in the calls below.
    RegisterBoxScreenTypes(types);
    types.Add<AbilitiesPanel, Slot>();
    types.Add<PanelSkins, GameplayPanelSkins, SkinCard, CollectionBar>();
    types.Add<PanelSkinInfo, GameplayPanelSkinInfo, SkinPreview, SkinStatsView>();
}

} // namespace quietus
