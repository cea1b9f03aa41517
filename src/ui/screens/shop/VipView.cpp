/*
 * Shows the VIP offer with the diamonds it grants: a config value of 500 reads "500 DIAMONDS". VIP
 * status is read only in Init, so a change shows at the next call.
 */
#include "ui/screens/shop/VipView.h"

#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "platform/ui/Text.h"
#include "services/ads/ADSManager.h"

#include <fmt/core.h>

namespace quietus {

void VipView::Describe(FieldVisitor& fields) {
    ClosableOffer::Describe(fields);
    DESCRIBE(fields, _diamondsText);
}

void VipView::Init(const InAppsConfigs& inAppsConfigs) {
    GetNode().SetActive(!apps::ADSManager::IsVip());
    _diamondsText->SetText(fmt::format("{} DIAMONDS", inAppsConfigs.DiamondsForVip));
}

} // namespace quietus
