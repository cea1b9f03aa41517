/*
 * Eases each element towards a height set by how many visible ones come before it.
 */
#include "player/overhead/PlayerDynamicOverheadPanel.h"

#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kOffsetBetweenElements = 0.4f;
constexpr float kChangePositionsSpeed = 5.f; // per second

} // namespace

void PlayerDynamicOverheadPanel::LateUpdate() {
    // Starting at -1 puts the first visible element at 0: visible, hidden, visible gives heights
    // of 0, 0 and 0.4.
    float slot = -1.f;
    for (auto& [id, element] : _elements) {
        slot += element.IsCurrentlyShowing ? 1.f : 0.f;
        element.Offset =
            Lerp(element.Offset, kUp * (kOffsetBetweenElements * slot), kChangePositionsSpeed * Time::DeltaTime());
    }
}

Vec3 PlayerDynamicOverheadPanel::GetPosFor(int id) const {
    // The id has to be registered, as at() throws otherwise.
    return _defaultPoint->Position() + kUp * _defaultOffset + _elements.at(id).Offset;
}

} // namespace quietus
