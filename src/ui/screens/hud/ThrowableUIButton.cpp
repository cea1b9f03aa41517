/*
 * Fills one button of the bar from its throwable's data and shows how many are in stock. The stock
 * is a currency in the wallets, found through the throwable's type, so UpdateCount has to be
 * called again when that currency changes.
 */
#include "ui/screens/hud/ThrowableUIButton.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/throwables/ThrowableData.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void ThrowableUIButton::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _buttonWrapper, _background, _icon, _counter);
}

void ThrowableUIButton::Init(const AbstractThrowableData& tData) {
    // The data and type come first, as SetSelection reads its backgrounds from the one and
    // UpdateCount finds its currency by the other.
    _data = tData;
    Type = tData.Type;
    GetNode().SetName(EnumName(Type));
    SetSelection(false);
    _icon->SetSprite(tData.Icon);
    _buttonWrapper->AddListener({this, &ThrowableUIButton::RaiseOnPressedEvent});
    UpdateCount();
}

void ThrowableUIButton::SetSelection(bool value) {
    _background->SetSprite(value ? _data->UIHighlightedBackground : _data->UIBackground);
}

void ThrowableUIButton::UpdateCount() {
    const CurrencyType stock = RewardsExtentions::ThrowableToCurrency(Type);
    _counter->SetText(std::to_string(DIContainer::AsSingle<CurrencyInterlayer>()->GetCurrencyAmount(stock)));
}

} // namespace quietus
