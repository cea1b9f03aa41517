#pragma once

#include "economy/slots/BoxesInterlayer.h"
#include "platform/object/Component.h"
#include "ui/meta/slots/SecondTicker.h"

#include <vector>

// The home screen's row of timed box slots, one for each kind of box. It refreshes them once a second, and starts the
// boxes tutorial on the first visit to the menu.
namespace quietus {

class BoxSlot;
class BoxSlotGroup;
class Image;
class Sprite;

struct SlotsData {
    quietus::BoxType BoxType = quietus::BoxType::None;
    Ref<Sprite> Icon;
    Ref<BoxSlot> Slot;
    Ref<BoxSlotGroup> Data; // bound by the row's `Init`

    void Describe(FieldVisitor& fields);
};

class BoxesPanel final : public Component, public IBoxesPanel {
public:
    void Describe(FieldVisitor& fields) override;

    // Once for each menu scene. Throws when two slots are of one kind.
    void Init();

    // These two pass over a kind that has no slot.
    void UpdateBoxSlotAmount(BoxType type) override;
    void UpdateBoxSlotTimer(BoxType type) override;
    void UpdateAllSlots();
    // Whether some box is ready to open.
    bool GetBoxesPingActivation() const;

private:
    void OnFrame() override;
    void Refresh();
    const SlotsData* BoundSlotOf(BoxType type) const;
    void OpenTutorialBox();

    std::vector<SlotsData> _slots;
    Ref<Node> _boxTutorialFingerPosition;
    Ref<Image> _tutorialImage;

    SecondTicker _updateTimer;
};

} // namespace quietus
