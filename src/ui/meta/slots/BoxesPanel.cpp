/*
 * Binds each slot of the row to its group of boxes and keeps the slots in step with those groups.
 * Init must come first, since Refresh passes the texts on only for slots that have a group. After
 * that a ticker drives Refresh, and single kinds can also be updated by type through the
 * IBoxesPanel interface. On the tutorial run, Init also hands the finger tutorial a callback that
 * opens one fixed kind of box.
 */
#include "ui/meta/slots/BoxesPanel.h"

#include "core/container/DIContainer.h"
#include "economy/slots/BoxSlotView.h"
#include "flow/progress/GameStates.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/meta/slots/BoxSlot.h"
#include "ui/screens/tutorial/FingerTutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quietus {
namespace {

constexpr BoxType kTutorialBox = BoxType::BoxNinja;
constexpr float kTutorialDelay = 0.3f; // seconds
constexpr int kOpenBoxTutorialStep = 1;

} // namespace

void SlotsData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, BoxType, Icon, Slot);
    fields.MustName(BoxType);
}

// Data is filled in by Init, so SlotsData does not describe it.
void BoxesPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _slots, _boxTutorialFingerPosition, _tutorialImage);
    fields.NoKindTwice(_slots, [](const SlotsData& slot) { return slot.BoxType; });
}

void BoxesPanel::Init() {
    for (SlotsData& slot : _slots) {
        // Slots are bound in order, so a bound slot found here means an earlier one has this kind.
        // For two BoxNinja slots, the first finds itself still unbound and passes, and the second
        // finds the first and throws. A second Init on the same row would throw for the same
        // reason.
        if (BoundSlotOf(slot.BoxType)) {
            throw std::logic_error(fmt::format("The row has two slots for {}", EnumName(slot.BoxType)));
        }
        slot.Data = DIContainer::AsSingle<IBoxSlot>()->GroupOf(slot.BoxType);
        slot.Slot->Init(slot.Icon, slot.Data);
    }
    // The row is handed over only after the loop, when updates by type can find their bound slots.
    DIContainer::AsSingle<BoxesInterlayer>()->Init(this);
    _updateTimer.Restart();
    Refresh();

    if (FingerTutorial::IsTurnOnBoxesTutorial()) {
        FingerTutorial::ActivateTutorial(_tutorialImage, _boxTutorialFingerPosition,
                                         {this, &BoxesPanel::OpenTutorialBox}, kTutorialDelay);
    }
}

void BoxesPanel::OnFrame() {
    if (_updateTimer.Tick()) {
        Refresh();
    }
}

void BoxesPanel::Refresh() {
    for (const SlotsData& slot : _slots) {
        UpdateBoxSlotAmount(slot.BoxType);
        UpdateBoxSlotTimer(slot.BoxType);
    }
    UpdateAllSlots();
}

void BoxesPanel::UpdateBoxSlotAmount(BoxType type) {
    if (const SlotsData* slot = BoundSlotOf(type)) {
        slot->Slot->UpdateBoxSlotAmount(slot->Data->BoxesCollected());
    }
}

void BoxesPanel::UpdateBoxSlotTimer(BoxType type) {
    if (const SlotsData* slot = BoundSlotOf(type)) {
        slot->Slot->UpdateBoxSlotTimer(slot->Data->RemainingTimeToString());
    }
}

void BoxesPanel::UpdateAllSlots() {
    for (const SlotsData& slot : _slots) {
        slot.Slot->UpdateButtons();
    }
}

bool BoxesPanel::GetBoxesPingActivation() const {
    return std::ranges::any_of(_slots, [](const SlotsData& slot) { return slot.Data && slot.Data->BoxReadyToOpen(); });
}

// Null both for a kind without a slot and for a slot not yet bound, so callers need one check. The
// pointer leads into _slots and holds only while that vector is unchanged.
const SlotsData* BoxesPanel::BoundSlotOf(BoxType type) const {
    const auto slot = std::ranges::find(_slots, type, &SlotsData::BoxType);
    return slot != _slots.end() && slot->Data ? &*slot : nullptr;
}

// The progress is recorded before the box opens, and it is recorded even when the row has no slot
// for the tutorial's kind.
void BoxesPanel::OpenTutorialBox() {
    FingerTutorial::TrackSkinUpgradeTutorial(kOpenBoxTutorialStep);
    FingerTutorial::SetBoxesTutorialComplete();
    GameStates::Get().IsSameAsBoxesTutorialSession = true;
    FingerTutorial::DeactivateTutorial();
    if (const SlotsData* slot = BoundSlotOf(kTutorialBox)) {
        slot->Slot->OpenBoxInfo();
    }
}

} // namespace quietus
