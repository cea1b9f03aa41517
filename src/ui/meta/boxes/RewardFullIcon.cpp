/*
 * Fills a reward card with its name, picture and count, the count going through ShortCount before
 * it is shown.
 */
#include "ui/meta/boxes/RewardFullIcon.h"

#include "economy/wallets/ShortCount.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace quietus {

void RewardFullIcon::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _rewardName, _icon, _counter);
}

void RewardFullIcon::Init(std::string name, const Ref<Sprite>& picture, int amount) {
    _rewardName->SetText(std::move(name));
    _icon->SetSprite(picture);
    _counter->SetText(ShortCount(amount));
}

} // namespace quietus
