/*
 * Passes calls on to the canvases it has been given and answers where reward icons should fly. The
 * canvases arrive one by one through the setters, and a Trigger or Call method needs its own
 * canvas set beforehand. Calls meant for the whole interface go through LiveCanvases instead, and
 * so work with whichever canvases exist. The table of points is separate: Init builds it from the
 * container's canvases, not from the stored references.
 */
#include "ui/screens/canvases/CanvasesInterlayer.h"

#include "core/container/DIContainer.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kCardsFlightDelay = 0.5f; // seconds
constexpr float kBoxesFlightDelay = 1.f;

} // namespace

void CanvasesInterlayer::Init() {
    const MetaCanvas& meta = *DIContainer::AsSingle<MetaCanvas>();
    const MenuCanvas& menu = *DIContainer::AsSingle<MenuCanvas>();
    const auto at = [](RewardableType type, const Ref<Node>& point, float delay) {
        // The position is copied now, so it stays usable after the point itself is gone, but it
        // does not follow a point that moves later; calling Init again refreshes it.
        return RewardPointData{type, point, point->Position(), delay};
    };
    using enum RewardableType;
    _points = {
        at(Money, meta.GetMoneyPoint(), 0.f),
        at(Diamonds, meta.GetDiamondsPoint(), 0.f),
        at(Card, menu.GetCardsPoint(), kCardsFlightDelay),
        at(BoxSlotSmall, menu.GetSmallBoxPoint(), kBoxesFlightDelay),
        at(BoxSlotBig, menu.GetBigBoxPoint(), kBoxesFlightDelay),
        at(BoxNinja, menu.GetBigBoxPoint(), kBoxesFlightDelay),
        at(OftenPieces, menu.GetCardsPoint(), kCardsFlightDelay),
        at(RarePieces, menu.GetCardsPoint(), kCardsFlightDelay),
        at(LegendaryPieces, menu.GetCardsPoint(), kCardsFlightDelay),
    };
}

// A kind missing from the table, or any kind before Init, gives the default entry: a null point, a
// zero position and no delay.
RewardPointData CanvasesInterlayer::Find(RewardableType type) const {
    const auto found = std::ranges::find(_points, type, &RewardPointData::Type);
    return found == _points.end() ? RewardPointData{} : *found;
}

void CanvasesInterlayer::TriggerMenuCanvas(const Configs& configs) {
    _menuCanvas->Init(configs);
}

void CanvasesInterlayer::TriggerMetaCanvas(const Configs& configs) {
    _metaCanvas->Init(configs);
}

void CanvasesInterlayer::TriggerGameplayCanvas() {
    _gameplayCanvas->Init();
}

void CanvasesInterlayer::CallWin() {
    _gameplayCanvas->LevelCompleted();
}

void CanvasesInterlayer::CallLose() {
    _gameplayCanvas->LevelFailed();
}

// Leaves out canvases that were not set or have gone with their scene, so the loops below need no
// null checks.
std::vector<Ref<GameCanvas>> CanvasesInterlayer::LiveCanvases() const {
    std::vector<Ref<GameCanvas>> canvases{_menuCanvas, _gameplayCanvas, _metaCanvas};
    std::erase_if(canvases, [](const Ref<GameCanvas>& canvas) { return !canvas; });
    return canvases;
}

void CanvasesInterlayer::HideAllPanels() {
    for (const Ref<GameCanvas>& canvas : LiveCanvases()) {
        canvas->HideAllPanels();
    }
}

void CanvasesInterlayer::TotalUIDeactivation() {
    for (const Ref<GameCanvas>& canvas : LiveCanvases()) {
        canvas->GetNode().SetActive(false);
    }
}

} // namespace quietus
