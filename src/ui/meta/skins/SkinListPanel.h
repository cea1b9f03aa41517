#pragma once

#include "platform/content/Template.h"
#include "ui/screens/panels/Panel.h"

#include <vector>

namespace quietus {

class Product;
class SkinCard;

// The collection: a scrolling list with a card for each skin. The menu and the screen before a level each have one.
class SkinListPanel : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    // Once a scene.
    void CreateAndFillSkinCards();
    void RefreshIcons();
    // Whether some skin can be upgraded or unlocked now.
    bool HasUpgrade() const;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

protected:
    virtual void OnCardCreated(SkinCard& /*card*/) {}
    virtual void OnCardPressedForSelect(const Ref<Product>& product) = 0;

private:
    void OnFrame() override;
    void OnDisable() override;

    Template<SkinCard> _skinCard;
    Ref<Node> _cardsLayout;
    Ref<Node> _movingViewport;

    std::vector<Ref<SkinCard>> _cards; // in store order
};

} // namespace quietus
