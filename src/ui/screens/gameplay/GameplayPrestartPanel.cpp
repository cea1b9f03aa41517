/*
 * Turns a press of the skin shop button into the panel's own signal, so listeners need not know
 * the button; the base class calls come first.
 */
#include "ui/screens/gameplay/GameplayPrestartPanel.h"

#include "platform/content/Describe.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void GameplayPrestartPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _skinShopButton);
}

void GameplayPrestartPanel::OnCreate() {
    Panel::OnCreate();
    _skinShopButton->AddListener({this, [this] { OnSkinShopButtonPressed.Raise(); }});
}

} // namespace quietus
