/*
 * Passes each request on to all the cones of one character, so that the caller need not know how
 * many there are. The two `IsSee` queries answer yes as soon as one cone does, and the setters
 * give every cone the same value. With no cones nothing is seen, the angle is 0 and the setters do
 * nothing, which is also the state that `Destroy` leaves behind.
 */
#include "characters/vision/FieldOfViewRadiusesResolver.h"

#include "characters/vision/FieldOfView.h"

#include <algorithm>

namespace quietus {

bool FieldOfViewRadiusesResolver::IsSeeCharacter(const AbstractCharacter& character) const {
    return std::ranges::any_of(_views, [&](const Ref<FieldOfView>& view) { return view->IsSee(character); });
}

bool FieldOfViewRadiusesResolver::IsSeeForSlowmoHelper() const {
    return std::ranges::any_of(_views, [](const Ref<FieldOfView>& view) { return view->IsSeeForSlowmoHelper(); });
}

// The cone scales its angle by how far it sees: a 90-degree cone at a blind value of 0.5 gives 45.
float FieldOfViewRadiusesResolver::GetViewAngle() const {
    return _views.empty() ? 0.f : _views.front()->GetViewAngle();
}

void FieldOfViewRadiusesResolver::SetActiveViews(bool value) {
    for (const Ref<FieldOfView>& view : _views) {
        view->GetNode().SetActive(value);
    }
}

void FieldOfViewRadiusesResolver::SetAggro(bool value) {
    for (const Ref<FieldOfView>& view : _views) {
        view->SetAggro(value);
    }
}

void FieldOfViewRadiusesResolver::SetAngle(float angle) {
    for (const Ref<FieldOfView>& view : _views) {
        view->SetAngle(angle);
    }
}

void FieldOfViewRadiusesResolver::SetBlind(bool value) {
    for (const Ref<FieldOfView>& view : _views) {
        view->SetBlind(value);
    }
}

void FieldOfViewRadiusesResolver::SetOffsetActive(bool value) {
    for (const Ref<FieldOfView>& view : _views) {
        view->SetOffsetActive(value);
    }
}

void FieldOfViewRadiusesResolver::AttackViewToHeadForward(float speed) {
    for (const Ref<FieldOfView>& view : _views) {
        view->AttackViewToHeadForward(speed);
    }
}

void FieldOfViewRadiusesResolver::AttackViewToBodyForward() {
    for (const Ref<FieldOfView>& view : _views) {
        view->AttackViewToBodyForward();
    }
}

void FieldOfViewRadiusesResolver::Destroy() {
    // The list is emptied before the first cone goes, so a call that comes back here meanwhile
    // finds no cones, and a second `Destroy` does nothing.
    for (const Ref<FieldOfView>& view : std::exchange(_views, {})) {
        if (view) {
            view->GetNode().SetActive(false);
            view->GetNode().Destroy();
        }
    }
}

} // namespace quietus
