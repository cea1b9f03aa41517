/*
 * Fills a single entry of the possible rewards with ready-made texts and a sprite; it formats
 * nothing itself, so the caller decides how the amount reads.
 */
#include "ui/meta/slots/ChestRewardPossibilityIcon.h"

#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace quietus {

void ChestRewardPossibilityIcon::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _name, _possibility, _icon);
}

void ChestRewardPossibilityIcon::Init(std::string name, std::string possibility, const Ref<Sprite>& icon) {
    _name->SetText(std::move(name));
    _possibility->SetText(std::move(possibility));
    _icon->SetSprite(icon);
}

} // namespace quietus
