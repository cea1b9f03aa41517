/*
 * Gives the shared skin details panel its list through SkinList(), and describes the base fields
 * before its own.
 */
#include "ui/meta/skins/GameplayPanelSkinInfo.h"

#include "platform/content/Describe.h"
#include "ui/meta/skins/GameplayPanelSkins.h"

namespace quietus {

void GameplayPanelSkinInfo::Describe(FieldVisitor& fields) {
    SkinInfoPanel::Describe(fields);
    DESCRIBE(fields, _gameplayPanelSkins);
}

SkinListPanel& GameplayPanelSkinInfo::SkinList() const {
    return *_gameplayPanelSkins;
}

} // namespace quietus
