/*
 * Fills in a mission's card and lets the panel that owns it darken and fade it.
 */
#include "ui/meta/contracts/ContractElement.h"

#include "economy/wallets/ShortCount.h"
#include "platform/content/Describe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace quietus {

void ContractElement::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Background, Mission, MoneyAmount, Icon, CanvasGroup);
}

void ContractElement::SetValues(const Ref<Sprite>& sprite, int currentMission, int moneyAmount) {
    Icon->SetSprite(sprite);
    // The number is printed as given, so the caller turns a zero-based mission into a one-based
    // one.
    Mission->SetText(fmt::format("MISSION {}", currentMission));
    MoneyAmount->SetText(ShortCount(moneyAmount));
}

void ContractElement::SetBlackness(float percentage) {
    // Alpha is left alone. A white background given 0.25 ends at 0.75 in each colour channel.
    Background->SetTint(Background->Tint() - Color{percentage, percentage, percentage, 0.f});
}

void ContractElement::SetAlpha(float alpha) {
    CanvasGroup->SetAlpha(alpha);
}

} // namespace quietus
