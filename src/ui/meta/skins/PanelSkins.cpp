/*
 * Passes on what its cards report: a ping request is raised again with its tab index, and a press
 * plays a sound and opens that skin's details.
 */
#include "ui/meta/skins/PanelSkins.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "ui/meta/skins/SkinCard.h"
#include "ui/screens/canvases/MenuCanvas.h"

namespace quietus {

void PanelSkins::OnCardCreated(SkinCard& card) {
    card.OnTriggerButtonPing.Connect(this, &PanelSkins::TriggerButtonPing);
}

void PanelSkins::OnCardPressedForSelect(const Ref<Product>& product) {
    DIContainer::AsSingle<IAudioManager>()->PlaySound("ButtonPop");
    DIContainer::AsSingle<MenuCanvas>()->SetActiveSkinInfoPanel(product, true);
}

} // namespace quietus
