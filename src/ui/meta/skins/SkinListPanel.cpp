/*
 * Builds one card for each product of the skin store and passes the panel's showing, hiding and
 * frames on to them. A press on a card comes back through its signal to OnCardPressedForSelect,
 * which the derived panel implements. CreateAndFillSkinCards has to run first; until then the card
 * list is empty, so the other methods have no cards to act on and HasUpgrade is false.
 */
#include "ui/meta/skins/SkinListPanel.h"

#include "economy/store/StoreExtension.h"
#include "platform/content/Describe.h"
#include "ui/meta/skins/SkinCard.h"
#include "ui/meta/skins/SkinSessions.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr const char* kListSession = "SkinPanel";

} // namespace

void SkinListPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _skinCard, _cardsLayout, _movingViewport);
}

// Appends to _cards without clearing it, so a second call would show each skin twice.
void SkinListPanel::CreateAndFillSkinCards() {
    for (const Ref<Product>& product : StoreExtension::SkinStore().Products()) {
        const Ref<SkinCard> card = _skinCard.Instantiate(_cardsLayout);
        card->OnPressedForSelect.Connect(this, &SkinListPanel::OnCardPressedForSelect);
        // The hook runs before Init, so an override receives a card that has not been given its
        // product yet.
        OnCardCreated(*card);
        card->Init(product);
        _cards.push_back(card);
    }
}

void SkinListPanel::RefreshIcons() {
    std::ranges::for_each(_cards, &SkinCard::RefreshIcon);
}

bool SkinListPanel::HasUpgrade() const {
    return std::ranges::any_of(_cards, [](const Ref<SkinCard>& card) {
        // The same conditions that light the pings on a card. Missing money counts as no upgrade
        // here, even if diamonds could cover it.
        return (card->HasCardsUpgrade() && card->HasUpgradeMoney()) || card->HasPuzzlesUpgrade();
    });
}

void SkinListPanel::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    std::ranges::for_each(_cards, &SkinCard::Enable);
    ReportSkinSession(kListSession, apps::SessionStatue::Started);
}

void SkinListPanel::Hide(bool horizontalSwitch, int direction) {
    Panel::Hide(horizontalSwitch, direction);
    std::ranges::for_each(_cards, &SkinCard::Disable);
    ReportSkinSession(kListSession, apps::SessionStatue::Completed);
}

// A list that is sliding away is still drawn, but a card must not open over the screen that replaces it.
void SkinListPanel::OnFrame() {
    if (IsVisible()) {
        std::ranges::for_each(_cards, &SkinCard::Tick);
    }
}

void SkinListPanel::OnDisable() {
    // Undoes any scrolling, so the list is back at its origin when it is next enabled.
    _movingViewport->SetLocalPosition(Vec3(0.f));
}

} // namespace quietus
